#include <QApplication>
#include <QFileInfo>
#include <cstdlib>

#include "app/CLinkPanelApp.h"
#include "platform/FontConfiguration.h"
#include "platform/Notifications.h"
#include "platform/Process.h"
#include "platform/Translations.h"
#include "platform/TrayIcon.h"
#include "platform/WaylandFrames.h"
#include "platform/WindowActivation.h"

int main(int argc, char** argv) {
    // Before the application object, which takes the X startup id out of the environment.
    linkpanel::KeepLaunchTokens();
    QApplication application(argc, argv);
    // Before the first window, at which Qt decides who draws its frame.
    linkpanel::PreferCompositorFrames();
    // Needed only once the main window is placed, after the tray icon is added.
    linkpanel::LoadFontConfigurationAhead();
    // Answered while the main window is made, before the tray icon is added.
    linkpanel::AskTrayHostAhead();
    application.setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName());
    // Before the first text is made: every window, box and tooltip is in this language.
    linkpanel::InstallTranslations(linkpanel::RequestedLanguages(std::getenv),
                                   linkpanel::TranslationsDirectory());
    application.setQuitOnLastWindowClosed(false);
    linkpanel::ApplyNotificationOptions(QApplication::arguments());
    linkpanel::CLinkPanelApp app;
    app.InitInstance();
    // The workers still run and hold the record; ending at once spares them torn-down
    // globals. The window is gone and took the tray icon with it.
    linkpanel::ExitProcess(0);
}
