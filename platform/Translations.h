// The user's language, as the session's environment names it, and the translations of the
// program and of Qt itself for it.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace linkpanel {

// The languages the user asks for, most wanted first, read as gettext reads them: LC_ALL,
// else LC_MESSAGES, else LANG names the locale; unless that is C or POSIX, the
// colon-separated list in LANGUAGE comes before it. Each without its encoding and modifier
// ("de_DE.UTF-8@euro" gives "de_DE"). Empty when nothing is asked for: English.
std::vector<std::string> RequestedLanguages(
    const std::function<const char*(const char*)>& environment);

// The program's translations: share/linkpanel/translations beside the program's folder (so
// /usr/share/… for /usr/bin/linkpanel, and the build tree's own for an uninstalled build),
// else the folder they are installed in.
QString TranslationsDirectory();

// Installs, for the first requested language the program is translated into, the program's
// translation and Qt's own (standard buttons, context menus), and lays windows out right to
// left for a language written so. A request for English, or for none, installs nothing.
// Returns the translation's language ("de", "pt_BR"), or "" for English.
QString InstallTranslations(const std::vector<std::string>& languages, const QString& directory);

}  // namespace linkpanel
