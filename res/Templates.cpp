/*
 * Holds the program's five dialog layouts, its one-entry string table and its tray menu as
 * constant data, and hands them out by id. Each dialog lists its controls with kind, English text,
 * picture id, position and size in dialog units, and style bits. The dialog's context string is
 * the translation context of its texts, so every QT_TRANSLATE_NOOP context inside a template must
 * equal that template's second field. FindDialogTemplate scans the list that AllDialogTemplates
 * builds over the templates below. LoadStringResource and TrayMenuTemplate return English texts,
 * which the caller translates in STRING_CONTEXT and MENU_CONTEXT.
 */
#include "res/Templates.h"

#include <QtGlobal>

#include "res/Ids.h"

namespace linkpanel {

namespace {

using K = ControlKind;
// ID_STATIC is shared by many controls in each dialog, so it names none of them uniquely; only
// controls given their own IDC_ or ID constant can be told apart by id.
constexpr int S = ID_STATIC;
// Short aliases keep each control entry on one or two lines; they are bit flags and combine with
// |, as in L | HD for a left-aligned label that is both hidden and disabled.
constexpr unsigned HID = STYLE_HIDDEN;
constexpr unsigned HD = STYLE_HIDDEN | STYLE_DISABLED;
constexpr unsigned SUNK = STYLE_SUNKEN;
constexpr unsigned L = STYLE_LEFT;

// The About box: icon 128 at top left, two left-aligned labels beside it, the default OK button
// and logo bitmap 170. No frame is given, so it keeps the FRAME_PLAIN member default.
const DialogTemplate ABOUT{
    IDD_ABOUT,
    "AboutDialog",
    QT_TRANSLATE_NOOP("AboutDialog", "About LinkPanel"),
    235,
    92,
    "MS Sans Serif",
    8,
    {
        {S, K::Icon, "", 128, 10, 8, 20, 20, 0},
        {S, K::Label,
         //: The version number stays as it is.
         QT_TRANSLATE_NOOP("AboutDialog", "LinkPanel Version 1.6.4.1"), 0, 40, 14, 119, 8, L},
        {S, K::Label, QT_TRANSLATE_NOOP("AboutDialog", "(C) LinkPanel developers"), 0, 40, 25, 108,
         8, L},
        {IDOK, K::DefaultPushButton, QT_TRANSLATE_NOOP("AboutDialog", "OK"), 0, 92, 71, 50, 14, 0},
        {S, K::Bitmap, "", 170, 159, 7, 69, 28, SUNK},
    }};

// The main window, framed as an application window. Its "Unknown" labels are not wrapped in
// QT_TRANSLATE_NOOP, so lupdate never collects them. The two link icons 145 sit between the PC,
// router and ISP icons (131, 142, 132), all along y 39 to 43. The local-address label and the
// AutoRun check box are hidden.
const DialogTemplate MAIN{
    IDD_MAIN,
    "MainWindow",
    QT_TRANSLATE_NOOP("MainWindow", "Wavecastor 6851 Control Utility"),
    281,
    222,
    "MS Sans Serif",
    8,
    {
        {IDC_OPTIONS, K::PushButton, QT_TRANSLATE_NOOP("MainWindow", "Options"), 0, 164, 205, 73,
         14, 0},
        {S, K::Label, QT_TRANSLATE_NOOP("MainWindow", "Connection Status"), 0, 13, 23, 63, 14, L},
        {S, K::Label, QT_TRANSLATE_NOOP("MainWindow", "PC"), 0, 44, 71, 14, 9, L},
        {S, K::Label, QT_TRANSLATE_NOOP("MainWindow", "ISP"), 0, 224, 71, 30, 14, L},
        {S, K::Label, QT_TRANSLATE_NOOP("MainWindow", "Router"), 0, 131, 71, 30, 11, L},
        {S, K::Label, QT_TRANSLATE_NOOP("MainWindow", "Name:"), 0, 29, 121, 65, 8, L},
        {S, K::Label, QT_TRANSLATE_NOOP("MainWindow", "Network name:"), 0, 29, 137, 69, 8, L},
        {S, K::Label, QT_TRANSLATE_NOOP("MainWindow", "Channel:"), 0, 29, 150, 70, 8, L},
        {S, K::Label, QT_TRANSLATE_NOOP("MainWindow", "WEP Encryption:"), 0, 29, 165, 70, 8, L},
        {S, K::Label, QT_TRANSLATE_NOOP("MainWindow", "IP Address:"), 0, 30, 180, 70, 8, L},
        {S, K::GroupBox, QT_TRANSLATE_NOOP("MainWindow", "Router Information"), 0, 7, 89, 267, 111,
         0},
        {IDC_ROUTER_NAME, K::Label, "Unknown", 0, 104, 120, 155, 8, L},
        {IDC_NETWORK_NAME, K::Label, "Unknown", 0, 104, 135, 153, 8, L},
        {IDC_CHANNEL, K::Label, "Unknown", 0, 104, 150, 157, 8, L},
        {IDC_WEP_STATE, K::Label, "Unknown", 0, 104, 165, 157, 8, L},
        {IDC_ROUTER_ADDRESS, K::Label, "Unknown", 0, 104, 180, 129, 8, L},
        {IDC_LOCAL_ADDRESS, K::Label, "Unknown", 0, 79, 23, 92, 8, L | HID},
        {IDC_AUTORUN, K::CheckBox, "AutoRun", 0, 7, 207, 8, 12, HID},
        {IDC_ISP_PICTURE, K::Icon, "", 132, 218, 41, 20, 20, 0},
        {IDC_ROUTER_PICTURE, K::Icon, "", 142, 129, 39, 20, 20, 0},
        {IDC_LINK_ROUTER_ISP, K::Icon, "", 145, 175, 43, 20, 20, 0},
        {IDC_PC_PICTURE, K::Icon, "", 131, 37, 41, 20, 20, 0},
        {IDC_LINK_PC_ROUTER, K::Icon, "", 145, 85, 43, 20, 20, 0},
        {S, K::Label, QT_TRANSLATE_NOOP("MainWindow", "Connection Type:"), 0, 29, 105, 71, 8, L},
        {IDC_CONNECTION_TYPE, K::Label, "Unknown", 0, 103, 105, 161, 8, L},
        {IDC_TIPS, K::PushButton, QT_TRANSLATE_NOOP("MainWindow", "TroubleShooting Tips"), 0, 44,
         205, 73, 14, 0},
        {S, K::Bitmap, "", 170, 205, 7, 69, 28, SUNK},
    },
    FRAME_APP_WINDOW};

// The settings dialog, in the System font at 10 points, with a minimize box. Its visible part is
// the two password edits, the SSID edit, the channel drop-down list and two buttons. The controls
// along y = 2 are hidden and disabled and overlap one another; their English texts are not marked
// for translation, so they never appear in a translation file.
const DialogTemplate SETTINGS{
    IDD_SETTINGS,
    "SettingsDialog",
    QT_TRANSLATE_NOOP("SettingsDialog", "Settings"),
    213,
    126,
    "System",
    10,
    {
        {IDC_NEW_PASSWORD, K::PasswordEdit, "", 0, 85, 45, 119, 12, 0},
        {IDC_RETYPE_PASSWORD, K::PasswordEdit, "", 0, 85, 61, 119, 12, 0},
        {IDC_SSID, K::Edit, "", 0, 85, 77, 119, 12, 0},
        {IDC_CHANNEL_LIST, K::DropDownList, "", 0, 85, 92, 27, 51, 0},
        {IDC_SAVE_RESTART, K::PushButton, QT_TRANSLATE_NOOP("SettingsDialog", "Save / Restart"), 0,
         12, 111, 68, 11, 0},
        {IDC_LAUNCH_WEB, K::PushButton,
         QT_TRANSLATE_NOOP("SettingsDialog", "Launch WEB Configuration"), 0, 90, 111, 114, 11, 0},
        {S, K::Label, "Connection Type:", 0, 24, 2, 57, 8, L | HD},
        {S, K::Label, "User Name:", 0, 82, 2, 40, 8, L | HD},
        {S, K::Label, QT_TRANSLATE_NOOP("SettingsDialog", "New Password:"), 0, 5, 48, 71, 9, L},
        {S, K::Label, "WAN IP Address:", 0, 67, 2, 11, 12, L | HD},
        {S, K::Label, QT_TRANSLATE_NOOP("SettingsDialog", "SSID:"), 0, 5, 80, 19, 8, L},
        {S, K::Label, "WEP Key:", 0, 72, 2, 34, 8, L | HD},
        {S, K::Label, QT_TRANSLATE_NOOP("SettingsDialog", "Channel:"), 0, 5, 95, 38, 8, L},
        {IDC_UNKNOWN_TEXT, K::Label, "Unknown", 0, 29, 2, 90, 8, L | HD},
        {IDC_HIDDEN_EDIT, K::Edit, "", 0, 117, 2, 11, 12, HD},
        {IDC_WAN_ADDRESS, K::IpAddress, "", 0, 113, 2, 10, 11, HD},
        {IDC_WEP_DISABLE, K::RadioButton, "Disable", 0, 114, 76, 49, 10, HD},
        {IDC_WEP_ENABLE, K::RadioButton, "Enable", 0, 114, 75, 60, 13, HD},
        {S, K::Label, QT_TRANSLATE_NOOP("SettingsDialog", "ReType New Password:"), 0, 5, 64, 78, 9,
         L},
        {S, K::Icon, "", 149, 16, 24, 20, 20, 0},
        {S, K::Label,
         QT_TRANSLATE_NOOP("SettingsDialog", "Please input data that you want to modify."), 0, 42,
         30, 148, 8, L},
        {S, K::Bitmap, "", 170, 154, 5, 52, 20, SUNK},
    },
    FRAME_MINIMIZE_BOX};

// Asks for the old password. OK is the default button but carries IDC_CONFIRM, not IDOK, while
// Cancel uses IDCANCEL, so the OK press answers to IDC_CONFIRM.
const DialogTemplate PASSWORD{
    IDD_PASSWORD,
    "PasswordDialog",
    QT_TRANSLATE_NOOP("PasswordDialog", "Input Password"),
    166,
    62,
    "System",
    10,
    {
        {IDC_CONFIRM, K::DefaultPushButton, QT_TRANSLATE_NOOP("PasswordDialog", "OK"), 0, 28, 44,
         51, 11, 0},
        {IDCANCEL, K::PushButton, QT_TRANSLATE_NOOP("PasswordDialog", "Cancel"), 0, 91, 44, 50, 11,
         0},
        {IDC_OLD_PASSWORD, K::PasswordEdit, "", 0, 83, 16, 76, 14, 0},
        {S, K::Label, QT_TRANSLATE_NOOP("PasswordDialog", "Input Old Password:"), 0, 14, 19, 67, 8,
         L},
    }};

// Troubleshooting tips, one label per printed line. Lines within a tip are 8 units apart (y 27,
// 35, 43), a new tip starts 10 units down (53), and leading spaces indent the continuation lines.
// Each label's width is fitted to its English line, and icon 160 heads each of the two sections.
const DialogTemplate TIPS{
    IDD_TIPS,
    "TipsDialog",
    QT_TRANSLATE_NOOP("TipsDialog", "TroubleShooting Tips"),
    284,
    251,
    "System",
    10,
    {
        {S, K::Icon, "", 160, 13, 9, 20, 20, 0},
        //: Each line of the tips is a label of its own, one line high. A sentence that runs
        //: over several lines may be translated across them in any way that reads well, as
        //: long as each line stays one line.
        {S, K::Label,
         QT_TRANSLATE_NOOP("TipsDialog",
                           " Tips to recover from not being connected to the router."),
         0, 35, 14, 184, 8, L | STYLE_NO_WRAP},
        {S, K::Label,
         QT_TRANSLATE_NOOP("TipsDialog",
                           "1. Check the LAN (Ethernet) cable and make sure you have inserted"),
         0, 35, 27, 219, 8, L},
        {S, K::Label,
         QT_TRANSLATE_NOOP("TipsDialog",
                           "    it correctly in the router. Please refer to the Quick Start Guide"),
         0, 35, 35, 206, 8, L},
        {S, K::Label,
         QT_TRANSLATE_NOOP("TipsDialog",
                           "    documentation that came with the router, for reference."),
         0, 35, 43, 185, 8, L},
        {S, K::Label,
         QT_TRANSLATE_NOOP(
             "TipsDialog",
             "2. Make sure your web browser is not configured to access the Internet"),
         0, 35, 53, 230, 8, L},
        {S, K::Label,
         QT_TRANSLATE_NOOP(
             "TipsDialog",
             "    via a proxy server. To do this in Internet Explorer, click Tools, click "),
         0, 35, 61, 228, 8, L},
        {S, K::Label,
         QT_TRANSLATE_NOOP(
             "TipsDialog",
             "    Internet Options. Click the Connections tab. Click the LAN Settings"),
         0, 35, 69, 221, 8, L},
        {S, K::Label,
         QT_TRANSLATE_NOOP("TipsDialog", "    button. Make sure all boxes are unchecked."), 0, 35,
         77, 150, 8, L},
        {S, K::Label,
         QT_TRANSLATE_NOOP(
             "TipsDialog",
             "3. Unplug the power cable from the rear of the router. Wait 5 seconds."),
         0, 35, 87, 226, 8, L},
        {S, K::Label, QT_TRANSLATE_NOOP("TipsDialog", "    Plug the power cable back in."), 0, 35,
         95, 104, 8, L},
        {S, K::Label,
         QT_TRANSLATE_NOOP(
             "TipsDialog",
             "4. If you are connected by a wireless network, then make sure that you"),
         0, 35, 105, 229, 8, L},
        {S, K::Label,
         QT_TRANSLATE_NOOP("TipsDialog",
                           "    have the same SSID (network name) on your computer and the Tavo"),
         0, 36, 113, 226, 8, L},
        {S, K::Label,
         QT_TRANSLATE_NOOP("TipsDialog",
                           "    Wavecastor 6851 Broadband Router. The default SSID(network name)"),
         0, 35, 121, 232, 8, L},
        {S, K::Label,
         QT_TRANSLATE_NOOP("TipsDialog", "     is wireless (the name is case sensitive)."), 0, 34,
         129, 142, 8, L},
        {S, K::Icon, "", 160, 13, 147, 20, 20, 0},
        {S, K::Label,
         QT_TRANSLATE_NOOP("TipsDialog", "Tips to recover from not being connected to Internet."),
         0, 38, 151, 170, 8, L},
        {S, K::Label,
         QT_TRANSLATE_NOOP("TipsDialog",
                           "1. Check the connection between the router and the cable/DSL "),
         0, 35, 164, 203, 8, L},
        {S, K::Label,
         QT_TRANSLATE_NOOP("TipsDialog", "    modem to make sure it is properly connected."), 0, 35,
         172, 157, 8, L},
        {S, K::Label,
         QT_TRANSLATE_NOOP("TipsDialog",
                           "2. Double-check the information you entered in the cable/DSL"),
         0, 35, 182, 199, 8, L},
        {S, K::Label, QT_TRANSLATE_NOOP("TipsDialog", "    settings."), 0, 35, 190, 37, 8, L},
        {S, K::Label,
         QT_TRANSLATE_NOOP("TipsDialog",
                           "3. Unplug the power cable from the rear of the cable/DSL modem."),
         0, 35, 200, 212, 8, L},
        {S, K::Label,
         QT_TRANSLATE_NOOP("TipsDialog", "    Wait 5 seconds. Plug the power cable back in."), 0,
         35, 208, 158, 8, L},
        {IDOK, K::DefaultPushButton, QT_TRANSLATE_NOOP("TipsDialog", "OK"), 0, 111, 229, 61, 13, 0},
        {S, K::Bitmap, "", 170, 225, 7, 52, 19, SUNK},
    }};

}  // namespace

// Built on the first call, in the order About, main, settings, password, tips. The pointers refer
// to the namespace-scope templates above, which live for the whole run, so callers may keep them.
const std::vector<const DialogTemplate*>& AllDialogTemplates() {
    static const std::vector<const DialogTemplate*> all{&ABOUT, &MAIN, &SETTINGS, &PASSWORD, &TIPS};
    return all;
}

// A linear scan over the five templates that returns the first one with a matching id. For
// example, 155 returns &TIPS, while an id no template has, such as 0, falls through to nullptr.
const DialogTemplate* FindDialogTemplate(int id) {
    for (const DialogTemplate* t : AllDialogTemplates()) {
        if (t->id == id) {
            return t;
        }
    }
    return nullptr;
}

// Only IDS_ABOUTBOX (101) has a string; any other id gets the empty literal. Both results are
// string literals with static storage, so the returned pointer stays valid. The context here must
// stay equal to STRING_CONTEXT, or the run-time lookup misses the translation.
const char* LoadStringResource(int id) {
    return id == IDS_ABOUTBOX ? QT_TRANSLATE_NOOP("MainWindow", "&About LinkPanel...") : "";
}

// Menu 165, built once on the first call. An item with id 0 and empty text is a separator, so the
// list reads Open, separator, Exit, separator. Its context must stay equal to MENU_CONTEXT.
const MenuTemplate& TrayMenuTemplate() {
    static const MenuTemplate menu{165,
                                   {{ID_TRAY_OPEN, QT_TRANSLATE_NOOP("TrayMenu", "Open")},
                                    {0, ""},
                                    {ID_TRAY_EXIT, QT_TRANSLATE_NOOP("TrayMenu", "Exit")},
                                    {0, ""}}};
    return menu;
}

}  // namespace linkpanel
