// The font configuration, loaded ahead in the time the other core would spend idle.
#pragma once

namespace linkpanel {

// Starts loading the font configuration (some 5 ms of parsing files) on a thread of its own
// that runs only when a core has nothing else to run. Called once the toolkit has started.
void LoadFontConfigurationAhead();

// Makes sure the font configuration is loaded, as the first font metrics need it: waits for
// the load ahead, whose thread the waiting frees a core for, but not for long, since busier
// threads may hold it back; then loads it here.
void EnsureFontConfiguration();

}  // namespace linkpanel
