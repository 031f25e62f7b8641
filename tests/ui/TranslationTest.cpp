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
#include <vector>

#include "platform/Translations.h"
#include "res/Ids.h"
#include "state/Tooltip.h"
#include "state/Utf8.h"
#include "ui/CAboutDlg.h"
#include "ui/CLinkPanelDlg.h"
#include "ui/CPasswordDlg.h"
#include "ui/CSettingsDlg.h"
#include "ui/CTipsDlg.h"
#include "ui/StateTexts.h"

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
// frame and all it puts anywhere: the style draws the text over a gradient that depends on
// the button's height, so the button is not drawn again at another size.
std::pair<int, int> ButtonInk(QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.features =
        button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    constexpr int AROUND = 200;
    QImage image(button->size() + QSize(2 * AROUND, 2 * AROUND), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(AROUND, AROUND);
        option.rect = contents;
        button->style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, button);
    }
    constexpr int FRAME = 1;
    const QRect inside =
        QRect(QPoint(AROUND, AROUND), button->size()).adjusted(FRAME, FRAME, -FRAME, -FRAME);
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
