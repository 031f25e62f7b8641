// Bringing a window to the front on behalf of a launch: the token a launcher hands a program
// it starts (XDG_ACTIVATION_TOKEN on Wayland, DESKTOP_STARTUP_ID on X) is what lets the
// desktop give the window the focus, and on X what ends the launch's busy pointer.
#pragma once

#include <QString>

class QWindow;

namespace linkpanel {

// Keeps both tokens as the environment gives them, before the application object is made:
// Qt takes DESKTOP_STARTUP_ID out of it when it connects to the X server.
void KeepLaunchTokens();

// The token the launcher gave this copy, for the platform it runs on; empty when none.
QString LaunchToken();

// Asks the desktop to activate `window` on behalf of the launch that `token` stands for (an
// empty token asks as the program itself); on X the launch's startup notification also
// ends. A window just shown from hidden is activated once it is on screen: a compositor takes
// no activation for a surface without content. One already shown is activated at once, even
// out of sight (on another workspace), where it may never be exposed until activated.
void ActivateWindow(QWindow* window, const QString& token, bool justShown);

}  // namespace linkpanel
