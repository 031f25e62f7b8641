#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <string_view>

namespace linkpanel {

namespace {

// "de_DE.UTF-8@euro" to "de_DE".
std::string WithoutEncoding(std::string_view name) {
    return std::string(name.substr(0, name.find_first_of(".@")));
}

// The locale that speaks no language: C or POSIX, with an encoding or without ("C.UTF-8").
bool SpeaksNoLanguage(std::string_view name) {
    const std::string bare = WithoutEncoding(name);
    return bare.empty() || bare == "C" || bare == "POSIX";
}

// "pt_BR" then "pt": the language with its country first, then alone.
std::vector<QString> Candidates(const std::string& language) {
    std::vector<QString> out{QString::fromStdString(language)};
    const auto underscore = language.find('_');
    if (underscore != std::string::npos) {
        out.push_back(QString::fromStdString(language.substr(0, underscore)));
    }
    return out;
}

bool Install(const QString& name, const QString& directory) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, directory) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> RequestedLanguages(
    const std::function<const char*(const char*)>& environment) {
    const auto value = [&](const char* name) {
        const char* v = environment(name);
        return std::string(v != nullptr ? v : "");
    };
    std::string locale = value("LC_ALL");
    if (locale.empty()) {
        locale = value("LC_MESSAGES");
    }
    if (locale.empty()) {
        locale = value("LANG");
    }
    std::vector<std::string> out;
    // As gettext: the plain C locale (unset, "C" or "POSIX") ignores LANGUAGE; "C.UTF-8"
    // does not.
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return out;
    }
    const std::string list = value("LANGUAGE");
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos) {
            end = list.size();
        }
        const std::string_view entry(list.data() + start, end - start);
        if (!SpeaksNoLanguage(entry)) {
            out.push_back(WithoutEncoding(entry));
        }
        start = end + 1;
    }
    if (!SpeaksNoLanguage(locale)) {
        out.push_back(WithoutEncoding(locale));
    }
    return out;
}

QString TranslationsDirectory() {
    const QString beside = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                           QStringLiteral("/../share/linkpanel/translations"));
    if (QFileInfo(beside).isDir()) {
        return beside;
    }
    return QStringLiteral(LINKPANEL_TRANSLATIONS_DIR);
}

QString InstallTranslations(const std::vector<std::string>& languages, const QString& directory) {
    for (const std::string& language : languages) {
        if (language == "en" || language.rfind("en_", 0) == 0) {
            return {};  // the program's own texts
        }
        for (const QString& candidate : Candidates(language)) {
            const QString file = QStringLiteral("linkpanel_") + candidate;
            // Asked for by its own name: QTranslator would also take a shorter one's.
            if (!QFileInfo::exists(directory + u'/' + file + QStringLiteral(".qm")) ||
                !Install(file, directory)) {
                continue;
            }
            // Qt's texts of the same language, where Qt has them (with the country, or not).
            const QString qtDirectory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
            for (const QString& qt : Candidates(language)) {
                if (Install(QStringLiteral("qtbase_") + qt, qtDirectory)) {
                    break;
                }
            }
            if (QLocale(candidate).textDirection() == Qt::RightToLeft) {
                QGuiApplication::setLayoutDirection(Qt::RightToLeft);
            }
            return candidate;
        }
    }
    return {};
}

}  // namespace linkpanel
