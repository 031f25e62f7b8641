/*
 * Tests the dialog layer: dialog units turned into pixels through base units taken from the dialog
 * font, the resource templates of every dialog and of the tray menu, control placement once a
 * CDialog is built or first shown, whether fixed texts fit their boxes, the exchange between
 * controls and members, keys in a modal run, and the Fusion group box frame. The message-box tests
 * arm AnswerNextBox before the call that opens the box, so its zero-delay timer fires inside the
 * box's own loop.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

#include "BoxWatcher.h"
#include "res/Pictures.h"
#include "res/Templates.h"
#include "ui/CDialog.h"

using namespace linkpanel;

TEST(DialogUnits, ConvertWithRoundingOfTheBaseUnits) {
    // x: 4 units per average character width, y: 8 units per line height, rounded.
    const BaseUnits units{6, 13};
    // x 10*6/4=15, y 8*13/8=13, width 20*6/4=30, height 20*13/8=32.5, rounded up to 33.
    EXPECT_EQ(DialogUnitsToPixels(units, 10, 8, 20, 20), QRect(15, 13, 30, 33));
    // 281*6/4=421.5 rounds to 422 and 222*13/8=360.75 to 361, so halves round up.
    EXPECT_EQ(DialogUnitsToPixels(units, 281, 222, 0, 0).topLeft(), QPoint(422, 361));
}

TEST(DialogUnits, BaseWidthIsTheAverageOfTheFiftyTwoLetters) {
    const QFont font = DialogFont("MS Sans Serif", 8);
    const int total = QFontMetrics(font).horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const BaseUnits units = DialogBaseUnits(font);
    // Adding 26 before dividing by 52 rounds to the nearest: a total of 337 gives 6, one of 338
    // gives 7.
    EXPECT_EQ(units.x, (total + 26) / 52);
    EXPECT_EQ(units.y, QFontMetrics(font).height());
}

TEST(Templates, EveryDialogAndTheTrayMenu) {
    struct Case {
        int id;
        const char* caption;
        int width, height, controls;
    } cases[] = {{IDD_ABOUT, "About LinkPanel", 235, 92, 5},
                 {IDD_MAIN, "Wavecastor 6851 Control Utility", 281, 222, 27},
                 {IDD_SETTINGS, "Settings", 213, 126, 22},
                 {IDD_PASSWORD, "Input Password", 166, 62, 4},
                 {IDD_TIPS, "TroubleShooting Tips", 284, 251, 25}};
    for (const Case& c : cases) {
        const DialogTemplate* t = FindDialogTemplate(c.id);
        ASSERT_NE(t, nullptr) << c.id;
        EXPECT_STREQ(t->caption, c.caption);
        EXPECT_EQ(t->width, c.width) << c.id;
        EXPECT_EQ(t->height, c.height) << c.id;
        EXPECT_EQ(static_cast<int>(t->controls.size()), c.controls) << c.id;
    }
    // An id with no template gives null, not a fallback dialog.
    EXPECT_EQ(FindDialogTemplate(101), nullptr);
    EXPECT_STREQ(LoadStringResource(IDS_ABOUTBOX), "&About LinkPanel...");
    const MenuTemplate& menu = TrayMenuTemplate();
    ASSERT_EQ(menu.items.size(), 4u);
    EXPECT_EQ(menu.items[0].id, ID_TRAY_OPEN);
    EXPECT_STREQ(menu.items[0].text, "Open");
    // Entries 1 and 3 are checked only for their id of 0.
    EXPECT_EQ(menu.items[1].id, 0);
    EXPECT_EQ(menu.items[2].id, ID_TRAY_EXIT);
    EXPECT_STREQ(menu.items[2].text, "Exit");
    EXPECT_EQ(menu.items[3].id, 0);
}

TEST(Templates, ControlsArePlacedFromDialogUnits) {
    CDialog dialog(IDD_MAIN);
    const BaseUnits& u = dialog.Units();
    // With the origin at 0,0, only the converted size is compared with the dialog's.
    EXPECT_EQ(dialog.size(), DialogUnitsToPixels(u, 0, 0, 281, 222).size());
    struct Case {
        int id, x, y, w, h;
        const char* text;
    } cases[] = {{IDC_OPTIONS, 164, 205, 73, 14, "Options"},
                 {IDC_TIPS, 44, 205, 73, 14, "TroubleShooting Tips"},
                 {IDC_CONNECTION_TYPE, 103, 105, 161, 8, "Unknown"},
                 {IDC_ROUTER_NAME, 104, 120, 155, 8, "Unknown"}};
    for (const Case& c : cases) {
        QWidget* w = dialog.GetDlgItem(c.id);
        ASSERT_NE(w, nullptr) << c.id;
        EXPECT_EQ(w->geometry(), DialogUnitsToPixels(u, c.x, c.y, c.w, c.h)) << c.id;
    }
    // These two start hidden, while the router name is on show.
    EXPECT_TRUE(dialog.GetDlgItem(IDC_LOCAL_ADDRESS)->isHidden());
    EXPECT_TRUE(dialog.GetDlgItem(IDC_AUTORUN)->isHidden());
    EXPECT_FALSE(dialog.GetDlgItem(IDC_ROUTER_NAME)->isHidden());
}

// A dialog is placed at its first showing, however it is shown: the main window shows
// itself without asking for its units first.
TEST(Templates, FirstShowingPlacesTheDialog) {
    for (int id : {IDD_MAIN, IDD_SETTINGS}) {
        CDialog dialog(id);
        dialog.show();
        const DialogTemplate& t = dialog.Template();
        const BaseUnits units = DialogBaseUnits(DialogFont(t.fontFace, t.fontPoints));
        EXPECT_EQ(dialog.size(), DialogUnitsToPixels(units, 0, 0, t.width, t.height).size()) << id;
        for (const ControlTemplate& c : t.controls) {
            // Controls with ID_STATIC, and bitmaps, are skipped here; the logo bitmap is checked
            // after the loop against its picture's size.
            if (c.id == ID_STATIC || c.kind == ControlKind::Bitmap) {
                continue;
            }
            QWidget* w = dialog.GetDlgItem(c.id);
            const QRect box = DialogUnitsToPixels(units, c.x, c.y, c.width, c.height);
            EXPECT_EQ(w->pos(), box.topLeft()) << id << " " << c.id;
            if (c.kind == ControlKind::DropDownList) {
                // A drop-down list takes its height from its size hint rather than from the
                // template box, so only its position and height are checked.
                EXPECT_EQ(w->height(), w->sizeHint().height()) << id << " " << c.id;
            } else {
                EXPECT_EQ(w->size(), box.size()) << id << " " << c.id;
            }
        }
    }
    // The logo keeps its own size inside its sunken edge.
    CDialog window(IDD_MAIN);
    window.show();
    const auto labels = window.findChildren<QLabel*>();
    const auto logo =
        std::find_if(labels.begin(), labels.end(), [](QLabel* l) { return !l->pixmap().isNull(); });
    ASSERT_NE(logo, labels.end());
    // The frame width is counted on both sides, hence doubled.
    const int frame = 2 * (*logo)->frameWidth();
    EXPECT_EQ((*logo)->size(), QSize(LOGO_WIDTH + frame, LOGO_HEIGHT + frame));
}

// Every fixed text, in its dialog's font, inside its box once the box is in pixels.
TEST(Templates, EveryFixedTextFitsItsBox) {
    for (const DialogTemplate* t : AllDialogTemplates()) {
        const QFont font = DialogFont(t->fontFace, t->fontPoints);
        const QFontMetrics metrics(font);
        const BaseUnits units = DialogBaseUnits(font);
        for (const ControlTemplate& c : t->controls) {
            // '&' only marks the mnemonic and is not drawn, so "&About LinkPanel..." is measured
            // as "About LinkPanel...".
            const QString text = QString::fromLatin1(c.text).remove(QLatin1Char('&'));
            // Hidden controls and controls without text have nothing on screen to fit.
            if (text.isEmpty() || (c.styles & STYLE_HIDDEN)) {
                continue;
            }
            const QRect box = DialogUnitsToPixels(units, c.x, c.y, c.width, c.height);
            int room = box.width();
            if (c.kind == ControlKind::PushButton || c.kind == ControlKind::DefaultPushButton) {
                // Button and group box titles are drawn inside a margin, so the room is narrower
                // than the box.
                room -= 4;  // the button's frame
            } else if (c.kind == ControlKind::GroupBox) {
                room -= 16;  // title inset
            }
            EXPECT_LE(metrics.horizontalAdvance(text), room) << t->id << " \"" << c.text << "\"";
            EXPECT_LE(metrics.height(), box.height()) << t->id << " \"" << c.text << "\"";
        }
    }
}

namespace {
// The settings dialog's SSID exchange in miniature: the hidden text, the SSID (at most
// 32) and the hidden edit.
class ExchangeDialog : public CDialog {
public:
    ExchangeDialog() : CDialog(IDD_SETTINGS) {}
    // Distinct starting values show which members an exchange overwrote and which it left alone.
    std::string hidden = "a", ssid = "b", after = "c";
    using CDialog::OnInitDialog;

protected:
    void DoDataExchange(DataExchange& dx) override {
        dx.Text(IDC_UNKNOWN_TEXT, hidden);
        // 32 is the longest SSID accepted; 33 characters make the pull fail.
        dx.Text(IDC_SSID, ssid, 32);
        dx.Text(IDC_HIDDEN_EDIT, after);
    }
};
}  // namespace

TEST(DataExchange, PushThenPullRoundTrips) {
    ExchangeDialog d;
    d.hidden = "x";
    // The single byte 0xE9 is shown in the edit as "é" and comes back as the same four bytes, so
    // both directions go through Latin-1.
    d.ssid = std::string("caf\xe9", 4);
    d.after = "z";
    // false pushes members into the controls; true pulls the controls back into the members.
    d.UpdateData(false);
    EXPECT_EQ(qobject_cast<QLabel*>(d.GetDlgItem(IDC_UNKNOWN_TEXT))->text(), "x");
    EXPECT_EQ(qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_SSID))->text(),
              QString::fromUtf8("caf\u00e9"));
    // Clearing first proves the value comes back from the edit and is not simply left over.
    d.ssid.clear();
    EXPECT_TRUE(d.UpdateData(true));
    EXPECT_EQ(d.ssid, std::string("caf\xe9", 4));
}

TEST(DataExchange, TooLongTextStopsTheExchangeWithTheMessage) {
    ExchangeDialog d;
    d.show();
    auto* ssidBox = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_SSID));
    auto* afterBox = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_HIDDEN_EDIT));
    ssidBox->setText(QString(33, QLatin1Char('s')));
    afterBox->setText("new");
    SeenBox seen;
    // The warning box runs modally inside UpdateData, so it must be armed before the call.
    AnswerNextBox(seen);
    EXPECT_FALSE(d.UpdateData(true));
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.text, "Please enter no more than 32 characters.");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.caption, QCoreApplication::applicationName());
    // The exchange stops at the failing field: the SSID keeps "b" and the field after it is never
    // read.
    EXPECT_EQ(d.ssid, "b");
    EXPECT_EQ(d.after, "c");  // after the failed field: untouched
    // The too-long text is left selected so it can be retyped.
    EXPECT_EQ(ssidBox->selectedText(), QString(33, QLatin1Char('s')));

    // At exactly 32 characters the pull succeeds and reaches the next field.
    ssidBox->setText(QString(32, QLatin1Char('s')));
    EXPECT_TRUE(d.UpdateData(true));
    EXPECT_EQ(d.after, "new");
}

TEST(Dialog, EscapeCancelsAndOkEnds) {
    struct Case {
        int key;
        int code;
    } cases[] = {{Qt::Key_Escape, IDCANCEL}, {Qt::Key_Return, IDOK}};
    for (const Case& c : cases) {
        CDialog about(IDD_ABOUT);
        // The key is posted through a zero-delay timer so it arrives once DoModal's loop runs.
        QTimer::singleShot(0, [&about, &c] {
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
            QApplication::sendEvent(&about, &press);
        });
        EXPECT_EQ(about.DoModal(), c.code);
    }
}

// The main window's group box draws its frame itself when the style is Fusion; it must look
// exactly as the style's own drawing, with and without a title.
TEST(Dialog, GroupBoxFrameLooksAsTheStyleDrawsIt) {
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0) {
        GTEST_SKIP() << "the frame is the style's own";
    }
    CDialog window(IDD_MAIN);
    // LayOut places the controls as the first showing would, without putting the window on screen.
    window.LayOut();  // as at its first showing
    auto* box = window.findChild<GroupBox*>();
    ASSERT_NE(box, nullptr);
    // The empty title checks the frame drawn without a title gap.
    for (const QString& title : {box->title(), QString()}) {
        box->setTitle(title);
        const QImage ours = box->grab().toImage();
        // A plain QGroupBox at the same geometry is the style's own drawing; the two grabs must
        // match pixel for pixel.
        QGroupBox plain(title, &window);
        plain.setGeometry(box->geometry());
        EXPECT_EQ(ours, plain.grab().toImage()) << "title \"" << title.toStdString() << '"';
    }
}
