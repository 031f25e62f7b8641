// Opens the router's web pages in the user's default browser.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QObject;

namespace linkpanel {

// Starts `launcher URL` (no shell) for "http://" + routerAddress and returns at once; if
// the launcher cannot start or exits non-zero, calls failed on this thread, unless owner
// (the launch's parent) is gone by then.
void LaunchWebConfiguration(QObject* owner, const std::string& routerAddress,
                            std::function<void()> failed,
                            const QString& launcher = QStringLiteral("xdg-open"));

}  // namespace linkpanel
