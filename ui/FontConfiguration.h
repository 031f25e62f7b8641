// The font configuration, loaded ahead on another core.
#pragma once

namespace linkpanel {

// Starts loading the font configuration (some 5 ms of parsing files) on another thread.
// Called once the toolkit has started: during its start the other core serves the X
// server, and a load beside it made the start 3 ms longer.
void LoadFontConfigurationAhead();

// Waits for that load, if one was started; the first font metrics need it.
void WaitForFontConfiguration();

}  // namespace linkpanel
