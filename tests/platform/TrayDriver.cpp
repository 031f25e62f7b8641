// Drives TrayIcon alone, for the tray tests under a real X server: reads commands on stdin
// ("add TIP", "modify 128|175 TIP", "remove"; TIP may hold \n escapes) and prints what the
// icon reports by name ("notify MOUSE_LEFT_DOUBLE_CLICK", "command ID_TRAY_EXIT", "shown
// 0|1"). Menu "Exit" removes the icon and
// ends the process with code 0, as the program does.
#include <QApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/Process.h"
#include "platform/TrayIcon.h"

using linkpanel::TrayIcon;
using linkpanel::TrayPicture;

namespace {

// Turns each two-character \n into a real newline, so a multi-line tip fits on one command line.
QString Unescape(QString text) {
    return text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

void Say(const char* what, int value) {
    std::printf("%s %d\n", what, value);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Nothing here is a window that stays open. This keeps the loop running until ExitProcess ends
    // the program.
    app.setQuitOnLastWindowClosed(false);
    TrayIcon tray;
    QObject::connect(&tray, &TrayIcon::notify, [](int message) {
        // Any code other than the two named ones prints OTHER.
        std::printf("notify %s\n", message == linkpanel::MOUSE_LEFT_DOUBLE_CLICK
                                       ? "MOUSE_LEFT_DOUBLE_CLICK"
                                   : message == linkpanel::MOUSE_RIGHT_DOWN ? "MOUSE_RIGHT_DOWN"
                                                                            : "OTHER");
        std::fflush(stdout);
    });
    QObject::connect(&tray, &TrayIcon::command, [&tray](int id) {
        std::printf("command %s\n", id == linkpanel::ID_TRAY_OPEN   ? "ID_TRAY_OPEN"
                                    : id == linkpanel::ID_TRAY_EXIT ? "ID_TRAY_EXIT"
                                                                    : "OTHER");
        std::fflush(stdout);
        // The icon is taken out of the tray before the process ends.
        if (id == linkpanel::ID_TRAY_EXIT) {
            tray.Remove();
            linkpanel::ExitProcess(0);
        }
    });

    std::string pending;
    // Fires whenever stdin is readable. One read may hold part of a line or several lines, so
    // bytes gather in pending until a newline arrives.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[512];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        // At end of input or on error the notifier is turned off, so it stops firing. The loop
        // keeps going.
        if (n <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, static_cast<size_t>(n));
        // Each complete line is handled and then erased along with its newline. A trailing
        // fragment waits for the next read.
        for (size_t end; (end = pending.find('\n')) != std::string::npos;
             pending.erase(0, end + 1)) {
            const QString line = QString::fromStdString(pending.substr(0, end));
            const QString verb = line.section(u' ', 0, 0);
            if (verb == QLatin1String("add")) {
                // Everything after the first space is the tip, spaces included.
                tray.Add(Unescape(line.section(u' ', 1)));
            } else if (verb == QLatin1String("modify")) {
                // Any picture word other than "128" selects NotConnected.
                const auto picture = line.section(u' ', 1, 1) == QLatin1String("128")
                                         ? TrayPicture::Connected
                                         : TrayPicture::NotConnected;
                tray.Modify(picture, Unescape(line.section(u' ', 2)));
            } else if (verb == QLatin1String("remove")) {
                tray.Remove();
            }
            // The shown state is reported after every line, even one with an unknown verb.
            Say("shown", tray.IsShown() ? 1 : 0);
        }
    });
    return app.exec();
}
