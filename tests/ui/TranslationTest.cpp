// The dialogs in every language the program is translated into, as the program installs
// the translations: every text a dialog shows is whole, measured by what is drawn; the
// tooltip stays within its byte limit on a whole character; right-to-left languages mirror.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Translations.h"
#include "res/Ids.h"
#include "res/Templates.h"
#include "state/Constants.h"
#include "state/Tooltip.h"
#include "state/Utf8.h"
#include "ui/CAboutDlg.h"
#include "ui/CLinkPanelDlg.h"
#include "ui/CPasswordDlg.h"
#include "ui/CSettingsDlg.h"
#include "ui/CTipsDlg.h"
#include "ui/StateTexts.h"
#include "ui/TextCoding.h"

using namespace linkpanel;

namespace {

const std::vector<std::string> LANGUAGES = {"de", "fr", "es", "pl", "pt_BR", "zh_CN", "ar"};

constexpr int INK_CHANGE = 96;  // of 255

// The pixels a control's text puts on screen: those that differ between the control drawn
// as it is and drawn with its text in no colour, laid out the same.
int TextInk(QWidget* w) {
    const QImage with = w->grab().toImage();
    const QPalette own = w->palette();
    QPalette clear = own;
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        clear.setColor(role, Qt::transparent);
    }
    w->setPalette(clear);
    const QImage without = w->grab().toImage();
    w->setPalette(own);
    // A pixel counts when the text darkens it clearly; the faint edge of a letter's
    // smoothing, which a row less or more leaves, does not.
    int ink = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            const int change =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
            ink += change >= INK_CHANGE ? 1 : 0;
        }
    }
    return ink;
}

// The text a label (not a picture), a button or a group box shows.
QString TextOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull()) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        return button->text();
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        return box->title();
    }
    return {};
}

// A push button's text, as the style draws it, with the pixels it puts within the button's
// outline and all it puts anywhere: the style draws the text over a gradient that depends
// on the button's height, so the button is not drawn again at another size.
std::pair<int, int> ButtonInk(QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.features =
        button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // Room around the button for all of its text, however long.
    const int around =
        button->fontMetrics().horizontalAdvance(option.text) + button->fontMetrics().height();
    QImage image(button->size() + QSize(2 * around, 2 * around), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(button->font());
        painter.translate(around, around);
        // The style cuts the text at the rectangle it is given: given one as much larger on
        // every side, it draws all of the text, in the same place.
        option.rect = contents.adjusted(-around, -around, around, around);
        button->style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, button);
    }
    // Inside the button's one-pixel outline.
    const QRect inside = QRect(QPoint(around, around), button->size()).adjusted(1, 1, -1, -1);
    int within = 0, all = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) >= INK_CHANGE) {
                ++all;
                within += inside.contains(x, y) ? 1 : 0;
            }
        }
    }
    return {within, all};
}

// The controls whose text is cut: each drawn at its size and again three times as large; a
// text that shows more of itself in the larger control was cut in its own. A button's text
// is cut when any of it falls outside the button's frame. Named by their text.
std::vector<std::string> CutTexts(QWidget& dialog) {
    std::vector<std::string> cut;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w->isHidden()) {
            continue;
        }
        const QString text = TextOf(w);
        if (text.isEmpty()) {
            continue;
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            const auto [within, all] = ButtonInk(button);
            if (within < all) {
                cut.push_back(text.toStdString() + " (" + std::to_string(within) + " of " +
                              std::to_string(all) + " pixels)");
            }
            continue;
        }
        const QRect own = w->geometry();
        const int shown = TextInk(w);
        w->setGeometry(QRect(own.topLeft(), own.size() * 3));
        const int whole = TextInk(w);
        w->setGeometry(own);
        if (shown < whole) {
            cut.push_back(text.toStdString() + " (" + std::to_string(shown) + " of " +
                          std::to_string(whole) + " pixels)");
        }
    }
    return cut;
}

std::string Describe(QWidget* w) {
    return std::string(w->metaObject()->className()) + " \"" + TextOf(w).toStdString() + '"';
}

// Pairs of shown controls that overlap, by their place among the dialog's children; a group
// box and what it holds do not count.
std::set<std::pair<int, int>> Overlaps(QWidget& dialog) {
    const auto children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::set<std::pair<int, int>> out;
    for (int i = 0; i < children.size(); ++i) {
        for (int j = i + 1; j < children.size(); ++j) {
            const QRect a = children[i]->geometry(), b = children[j]->geometry();
            if (!children[i]->isHidden() && !children[j]->isHidden() && a.intersects(b) &&
                !a.contains(b) && !b.contains(a)) {
                out.insert({i, j});
            }
        }
    }
    return out;
}

// The overlaps of a translated dialog that the English one does not have.
std::vector<std::string> NewOverlaps(QWidget& dialog,
                                     const std::set<std::pair<int, int>>& english) {
    const auto children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::vector<std::string> out;
    for (const auto& [i, j] : Overlaps(dialog)) {
        if (english.count({i, j}) == 0) {
            out.push_back(Describe(children[i]) + " over " + Describe(children[j]));
        }
    }
    return out;
}

struct Dialogs {
    // The main window without its start-up: no guard, no workers, no tray host.
    CLinkPanelDlg main{false};
    CAboutDlg about;
    CSettingsDlg settings;
    CPasswordDlg password;
    CTipsDlg tips;
    std::vector<std::pair<const char*, CDialog*>> all() {
        return {{"main", &main},
                {"about", &about},
                {"settings", &settings},
                {"password", &password},
                {"tips", &tips}};
    }
};

// The screenshot of one dialog, kept as a test artefact in $SHOTS.
void KeepShot(CDialog& dialog, const std::string& language, const char* name) {
    const QByteArray shots = qgetenv("SHOTS");
    if (shots.isEmpty()) {
        return;
    }
    QDir().mkpath(QString::fromUtf8(shots));
    dialog.grab().save(QString::fromUtf8(shots) +
                       QStringLiteral("/%1-%2.png")
                           .arg(QString::fromStdString(language), QString::fromLatin1(name)));
}

// Each test installs its language as the program does and takes it away at the end.
class Translated : public ::testing::Test {
protected:
    void TearDown() override {
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        SetTooltipWords({});
    }
    static QString Install(const std::string& language) {
        return InstallTranslations({language}, QStringLiteral(LINKPANEL_QM_DIR));
    }
};

}  // namespace

// Without a translation every dialog keeps the template's own geometry: nothing grows.
TEST_F(Translated, EnglishKeepsTheTemplatesGeometry) {
    EXPECT_EQ(Install("en_GB").toStdString(), "");
    Dialogs dialogs;
    for (const auto& [name, dialog] : dialogs.all()) {
        SCOPED_TRACE(name);
        dialog->LayOut();
        EXPECT_TRUE(dialog->TextStretch().none());
        EXPECT_EQ(CutTexts(*dialog), std::vector<std::string>{});
        const DialogTemplate& t = dialog->Template();
        const BaseUnits& u = dialog->Units();
        EXPECT_EQ(dialog->size(), DialogUnitsToPixels(u, 0, 0, t.width, t.height).size());
        for (const ControlTemplate& c : t.controls) {
            QWidget* w = c.id == ID_STATIC ? nullptr : dialog->GetDlgItem(c.id);
            if (w != nullptr && c.kind != ControlKind::DropDownList) {
                EXPECT_EQ(w->geometry(), DialogUnitsToPixels(u, c.x, c.y, c.width, c.height))
                    << c.id;
            }
        }
        // The static texts too, found by their text.
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            for (const ControlTemplate& c : t.controls) {
                if (c.id == ID_STATIC && c.kind == ControlKind::Label &&
                    label->text() == QString::fromLatin1(c.text)) {
                    EXPECT_EQ(label->geometry(),
                              DialogUnitsToPixels(u, c.x, c.y, c.width, c.height))
                        << c.text;
                }
            }
        }
    }
}

// In each language every dialog shows every text whole, in the test's fonts (Liberation
// Sans, with Noto Sans Arabic UI and WenQuanYi Micro Hei for what it lacks), no control over
// another, the whole dialog on the screen. The main window also holds each of the record's
// texts it can be given (WEP state, connection type).
TEST_F(Translated, EveryDialogShowsEveryTextWhole) {
    std::map<std::string, std::set<std::pair<int, int>>> english;
    {
        Dialogs dialogs;
        for (const auto& [name, dialog] : dialogs.all()) {
            dialog->LayOut();
            english[name] = Overlaps(*dialog);
        }
    }
    for (const std::string& language : LANGUAGES) {
        SCOPED_TRACE(language);
        ASSERT_EQ(Install(language).toStdString(), language);
        Dialogs dialogs;
        for (const auto& [name, dialog] : dialogs.all()) {
            SCOPED_TRACE(name);
            dialog->LayOut();
            EXPECT_EQ(CutTexts(*dialog), std::vector<std::string>{});
            EXPECT_EQ(NewOverlaps(*dialog, english[name]), std::vector<std::string>{});
            EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().size().boundedTo(
                            dialog->size()) == dialog->size());
            KeepShot(*dialog, language, name);
        }
        auto& fields = dialogs.main.fields();
        for (const char* wep : {TEXT_WEP_DISABLED, TEXT_WEP_ENABLED}) {
            for (const char* type : {TEXT_TYPE_IP, TEXT_TYPE_PPPOE, TEXT_TYPE_DYNAMIC}) {
                fields.wepState = wep;
                fields.connectionType = type;
                dialogs.main.UpdateData(false);
                EXPECT_EQ(CutTexts(dialogs.main), std::vector<std::string>{}) << wep << type;
            }
        }
        KeepShot(dialogs.main, language, "main-filled");
        TearDown();
    }
}

// A translation too long for any stretch the screen allows is found cut: the check above
// is no formality. The fixture's German "Options" is some forty words long.
TEST_F(Translated, TheCheckFindsATranslationTooLongForTheScreen) {
    auto* overlong = new QTranslator(qApp);
    ASSERT_TRUE(overlong->load(QStringLiteral(OVERLONG_QM)));
    QCoreApplication::installTranslator(overlong);
    CLinkPanelDlg window(false);
    window.LayOut();
    const std::vector<std::string> cut = CutTexts(window);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut.front().rfind("Optionen, ", 0), 0u) << cut.front();
    EXPECT_LE(window.width(), QGuiApplication::primaryScreen()->availableGeometry().width());
}

// The languages asked for, read from the environment as gettext reads it.
TEST(Languages, AreReadAsGettextReadsThem) {
    struct Row {
        std::map<std::string, std::string> environment;
        std::vector<std::string> languages;
    };
    const Row rows[] = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        // The plain C locale ignores LANGUAGE; C.UTF-8 does not.
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, {}},
        {{{"LC_ALL", "POSIX"}, {"LANGUAGE", "de"}, {"LANG", "fr_FR"}}, {}},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {"de"}},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:de"}}, {"fr", "de", "en_US"}},
        // LC_ALL before LC_MESSAGES before LANG.
        {{{"LC_ALL", "pl_PL.UTF-8"}, {"LC_MESSAGES", "es_ES"}, {"LANG", "de_DE"}}, {"pl_PL"}},
        {{{"LC_MESSAGES", "pt_BR.UTF-8"}, {"LANG", "de_DE"}}, {"pt_BR"}},
        {{{"LANG", "ar_EG.UTF-8@latn"}, {"LANGUAGE", ":zh_CN::C"}}, {"zh_CN", "ar_EG"}},
    };
    for (const Row& row : rows) {
        const auto lookup = [&row](const char* name) -> const char* {
            const auto it = row.environment.find(name);
            return it == row.environment.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(RequestedLanguages(lookup), row.languages);
    }
}

// The first language asked for that has a translation wins; English asked for first keeps
// the program's own texts; a country without a translation of its own takes its language's.
// Qt's own texts come in the same language, and Arabic turns the layout right to left.
TEST_F(Translated, TheFirstLanguageWithATranslationIsInstalled) {
    struct Row {
        std::vector<std::string> asked;
        const char* installed;
        const char* open;   // the tray menu's "Open"
        bool qtTranslated;  // Qt's own standard buttons in the same language
        Qt::LayoutDirection direction;
    };
    const Row rows[] = {
        {{"en_US", "de"}, "", "Open", false, Qt::LeftToRight},
        {{"pt_PT", "de_AT"}, "de", "Öffnen", true, Qt::LeftToRight},
        {{"zh_TW"}, "", "Open", false, Qt::LeftToRight},
        {{"pt_BR"}, "pt_BR", "Abrir", true, Qt::LeftToRight},
        {{"zh_CN"}, "zh_CN", "打开", true, Qt::LeftToRight},
        {{"ar_EG"}, "ar", "فتح", true, Qt::RightToLeft},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.installed);
        EXPECT_EQ(InstallTranslations(row.asked, QStringLiteral(LINKPANEL_QM_DIR)),
                  QString::fromUtf8(row.installed));
        EXPECT_EQ(QCoreApplication::translate(MENU_CONTEXT, "Open"), QString::fromUtf8(row.open));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel") != "Cancel",
                  row.qtTranslated);
        EXPECT_EQ(QGuiApplication::layoutDirection(), row.direction);
        TearDown();
    }
}

// In every language the tooltip stays within 63 bytes, cut on a whole character, with the
// status words whole and, connected, the start of the network name; a network name in an
// older 8-bit encoding still shows as its letters beside words that are not ASCII.
TEST_F(Translated, TheTooltipFitsItsLimitInEveryLanguage) {
    for (const std::string& language : LANGUAGES) {
        SCOPED_TRACE(language);
        ASSERT_EQ(Install(language).toStdString(), language);
        const TooltipWords words = TranslatedTooltipWords();
        const QString connected = ShownStateText(TEXT_CONNECTED);
        const QString notConnected = ShownStateText(TEXT_NOT_CONNECTED);
        struct Row {
            const char* router;
            const char* isp;
            std::string name;
            QString shownName;  // what of the name must show
        };
        const Row rows[] = {
            {TEXT_CONNECTED, TEXT_CONNECTED, "wireless", QStringLiteral("wire")},
            {TEXT_CONNECTED, TEXT_NOT_CONNECTED, "NULL", QString()},
            {TEXT_NOT_CONNECTED, TEXT_NOT_CONNECTED, "NULL", QString()},
            {TEXT_CONNECTED, TEXT_CONNECTED, "caf\xE9", QString::fromUtf8("caf\u00e9")},
            {TEXT_CONNECTED, TEXT_CONNECTED, std::string(40, 'x'), QStringLiteral("xxxx")},
        };
        for (const Row& row : rows) {
            LinkState s;
            s.routerStatus = row.router;
            s.ispStatus = row.isp;
            s.tooltipNetworkName = row.name;
            for (const bool initial : {true, false}) {
                const std::string tip = CutTooltip(ComposeTooltip(s, words, initial));
                EXPECT_LE(tip.size(), TOOLTIP_LIMIT);
                const QString shown = ShownText(tip);
                const auto word = [&](std::string_view status) {
                    return status == TEXT_CONNECTED ? connected : notConnected;
                };
                EXPECT_TRUE(shown.contains(word(row.router))) << tip;
                EXPECT_TRUE(shown.contains(word(row.isp))) << tip;
                EXPECT_TRUE(shown.contains(row.shownName)) << tip;
                EXPECT_FALSE(shown.contains(QChar::ReplacementCharacter)) << tip;
            }
        }
        TearDown();
    }
}
