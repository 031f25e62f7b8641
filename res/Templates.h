// Dialog templates, the string table and the tray menu, kept as data so that each table
// can be read against the dialog it describes, line by line.
#pragma once

#include <vector>

namespace linkpanel {

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    Label,
    GroupBox,
    Edit,
    PasswordEdit,
    CheckBox,
    RadioButton,
    DropDownList,
    IpAddress,
    Icon,    // resource = icon id
    Bitmap,  // resource = bitmap id; keeps the bitmap's own size
};

enum ControlStyle : unsigned {
    STYLE_NONE = 0,
    STYLE_HIDDEN = 1,
    STYLE_DISABLED = 2,
    STYLE_SUNKEN = 4,
    STYLE_LEFT = 8,
    STYLE_NO_WRAP = 16,
};

inline constexpr int ID_STATIC = -1;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* text;         // English source text, shown translated in the dialog's context
    int resource;             // picture id, 0 when none
    int x, y, width, height;  // dialog units
    unsigned styles;
};

// The frame beyond caption, system menu, close box and a fixed size, which every dialog has.
enum FrameStyle : unsigned {
    FRAME_PLAIN = 0,
    FRAME_MINIMIZE_BOX = 1,
    // An application window: a normal top-level window with a task-list entry of its own,
    // not a dialog that window managers group under another window or leave out.
    FRAME_APP_WINDOW = 2,
};

struct DialogTemplate {
    int id;
    const char* context;  // where its texts are found in a translation
    const char* caption;
    int width, height;  // dialog units
    const char* fontFace;
    int fontPoints;
    std::vector<ControlTemplate> controls;
    unsigned frame = FRAME_PLAIN;
};

// Templates 100 About, 102 main window, 129 settings, 154 password, 155 tips; nullptr else.
const DialogTemplate* FindDialogTemplate(int id);
const std::vector<const DialogTemplate*>& AllDialogTemplates();

inline constexpr int IDS_ABOUTBOX = 101;
// The string table, in English; "" for an id it does not hold. Translated in the
// context STRING_CONTEXT.
inline constexpr const char* STRING_CONTEXT = "MainWindow";
const char* LoadStringResource(int id);

struct MenuItemTemplate {
    int id;  // 0 for a separator
    const char* text;
};
// Menu texts are translated in the context MENU_CONTEXT.
inline constexpr const char* MENU_CONTEXT = "TrayMenu";
struct MenuTemplate {
    int id;
    std::vector<MenuItemTemplate> items;
};
// Menu 165: "Open", separator, "Exit", separator.
const MenuTemplate& TrayMenuTemplate();

}  // namespace linkpanel
