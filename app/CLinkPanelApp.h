// The application object: runs the main window modally, then lets the program end.
#pragma once

#include <functional>

namespace linkpanel {

class CLinkPanelDlg;

class CLinkPanelApp {
public:
    // Returns false: the program ends once the main window's modal run returns. By then no
    // worker can reach the windows or the desktop any more, and they are gone, the tray
    // icon with them.
    bool InitInstance();

    // For tests: the main window without its start-up sequence, and a hook that runs once
    // it is made and reachable through the desktop, just before its modal run.
    bool runStartup = true;
    std::function<void(CLinkPanelDlg&)> windowMade;
};

}  // namespace linkpanel
