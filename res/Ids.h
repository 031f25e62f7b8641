// Resource ids by name: the dialogs, each dialog's controls, the tray menu's commands and
// the mouse messages the tray reports. The numbers are the resources' own; everything else
// names them.
#pragma once

namespace linkpanel {

enum DialogId : int {
    IDD_ABOUT = 100,
    IDD_MAIN = 102,
    IDD_SETTINGS = 129,
    IDD_PASSWORD = 154,
    IDD_TIPS = 155,
};

// The main window, dialog 102.
enum MainWindowControl : int {
    IDC_OPTIONS = 1000,
    IDC_ROUTER_NAME = 1005,
    IDC_NETWORK_NAME = 1006,
    IDC_CHANNEL = 1007,
    IDC_WEP_STATE = 1008,
    IDC_ROUTER_ADDRESS = 1009,
    IDC_LOCAL_ADDRESS = 1012,  // hidden
    IDC_AUTORUN = 1027,        // hidden
    IDC_LINK_ROUTER_ISP = 1030,
    IDC_LINK_PC_ROUTER = 1031,
    IDC_ROUTER_PICTURE = 1032,
    IDC_ISP_PICTURE = 1033,
    IDC_PC_PICTURE = 1034,
    IDC_CONNECTION_TYPE = 1047,
    IDC_TIPS = 1053,
};

// The settings dialog, 129.
enum SettingsControl : int {
    IDC_SAVE_RESTART = 1011,
    IDC_UNKNOWN_TEXT = 1013,  // hidden, disabled
    IDC_HIDDEN_EDIT = 1014,   // hidden, disabled
    IDC_NEW_PASSWORD = 1015,
    IDC_SSID = 1016,
    IDC_RETYPE_PASSWORD = 1017,
    IDC_WAN_ADDRESS = 1020,  // hidden, disabled
    IDC_WEP_DISABLE = 1021,  // hidden, disabled
    IDC_WEP_ENABLE = 1022,   // hidden, disabled
    IDC_LAUNCH_WEB = 1024,
    IDC_CHANNEL_LIST = 1049,
};

// The password confirmation, 154.
enum PasswordControl : int {
    IDC_OLD_PASSWORD = 1051,
    IDC_CONFIRM = 1052,
};

// The tray menu, 165.
enum TrayCommand : int {
    ID_TRAY_OPEN = 32782,
    ID_TRAY_EXIT = 32786,
};

// The mouse messages the tray icon reports to the main window.
enum MouseMessage : int {
    MOUSE_LEFT_DOWN = 513,  // reported by no tray here; the window ignores it
    MOUSE_LEFT_DOUBLE_CLICK = 515,
    MOUSE_RIGHT_DOWN = 516,
};

}  // namespace linkpanel
