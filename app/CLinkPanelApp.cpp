#include "app/CLinkPanelApp.h"

#include <memory>

#include "state/DesktopOps.h"
#include "state/LinkState.h"
#include "state/Tooltip.h"
#include "ui/CLinkPanelDlg.h"
#include "ui/CPasswordDlg.h"
#include "ui/CSettingsDlg.h"
#include "ui/CTipsDlg.h"
#include "ui/QtDesktop.h"
#include "ui/StateTexts.h"

namespace linkpanel {

bool CLinkPanelApp::InitInstance() {
    // The tooltip in the installed translation, before any worker composes one.
    SetTooltipWords(TranslatedTooltipWords());
    // The other dialogs are made at their first showing and kept, as a dialog object that
    // makes its window on DoModal would be: the main window and the tray icon are to be on
    // screen first. Until then the settings dialog is not open, so the core has nothing to
    // push into it or pull from it.
    std::unique_ptr<CTipsDlg> tips;
    std::unique_ptr<CPasswordDlg> password;
    std::unique_ptr<CSettingsDlg> settings;
    auto window = std::make_unique<CLinkPanelDlg>(runStartup);
    auto desktop = std::make_unique<QtDesktop>(window.get());
    // Each dialog is owned by the window it opens from, so that it blocks only that window's
    // family and never the PPPoE alert, which has no owner.
    window->TipsDialog = [&tips, &window] {
        if (!tips) {
            tips = std::make_unique<CTipsDlg>(window.get());
            TipsDialog() = tips.get();
        }
        tips->DoModal();
    };
    window->SettingsDialog = [&password, &settings, &desktop, &window] {
        if (!settings) {
            settings = std::make_unique<CSettingsDlg>(window.get());
            SettingsDialog() = settings.get();
            password = std::make_unique<CPasswordDlg>(settings.get());
            PasswordDialog() = password.get();
            desktop->SetSettingsDialog(settings.get());
        }
        settings->DoModal();
    };
    // Before any worker starts: every desktop operation of the core reaches this window.
    Link().Update([&desktop](LinkState& s) { s.mainWindow = desktop.get(); });
    if (windowMade) {
        windowMade(*window);
    }
    window->DoModal();

    // The workers run on. Once no call of theirs is under way in the desktop, the rest reach
    // the do-nothing desktop; only then do the desktop and the windows go, the desktop
    // first, since its queued work names the window. The window's end removes the tray icon.
    DetachMainWindow();
    desktop.reset();
    // The dialogs before the window that owns them, which would delete them a second time.
    TipsDialog() = nullptr;
    PasswordDialog() = nullptr;
    SettingsDialog() = nullptr;
    password.reset();
    settings.reset();
    tips.reset();
    window.reset();
    return false;
}

}  // namespace linkpanel
