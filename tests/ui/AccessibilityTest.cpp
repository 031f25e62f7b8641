// What a screen reader is given, read through Qt's accessibility interfaces as its AT-SPI
// bridge reads them: names, descriptions, password roles, label relations, reading order,
// and the change events that tell a reader to read again.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "res/Ids.h"
#include "ui/CLinkPanelDlg.h"

using namespace linkpanel;

namespace {

QAccessibleInterface* Of(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}
QString Name(QWidget* w) {
    return Of(w)->text(QAccessible::Name);
}
QString Description(QWidget* w) {
    return Of(w)->text(QAccessible::Description);
}

}  // namespace

// Every edit and the channel list of the settings and password dialogs has the label before
// it pointing to it (labelled-by) and is named by it. A password box stays one and gives
// readers nothing of its text; the SSID box and the channel list give their values whole
// (Qt 6.4 alone cut a line edit's text runs short by a character and gave the list no text).
TEST(Accessibility, FieldsAreNamedByTheirLabelsAndGiveTheirValues) {
    struct Row {
        int dialog, id;
        const char* name;
        const char* value;  // what the field holds, as readers get it; nullptr: nothing
        bool password;
    };
    for (const Row r :
         {Row{IDD_SETTINGS, IDC_NEW_PASSWORD, "New Password:", nullptr, true},
          Row{IDD_SETTINGS, IDC_RETYPE_PASSWORD, "ReType New Password:", nullptr, true},
          Row{IDD_SETTINGS, IDC_SSID, "SSID:", "wireless", false},
          Row{IDD_SETTINGS, IDC_CHANNEL_LIST, "Channel:", "6", false},
          Row{IDD_PASSWORD, IDC_OLD_PASSWORD, "Input Old Password:", nullptr, true}}) {
        SCOPED_TRACE(r.name);
        CDialog dialog(r.dialog);
        QWidget* control = dialog.GetDlgItem(r.id);
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            list->addItems({"1", "6"});
            list->setCurrentIndex(1);
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->setText(r.password ? QStringLiteral("739264") : QString::fromLatin1(r.value));
        }
        EXPECT_EQ(Name(control), r.name);
        EXPECT_EQ(Of(control)->state().passwordEdit, r.password);
        const auto labels = Of(control)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first->text(QAccessible::Name), r.name);
        QAccessibleTextInterface* text = Of(control)->textInterface();
        if (r.value == nullptr) {
            EXPECT_EQ(text, nullptr);
            EXPECT_EQ(Of(control)->text(QAccessible::Value), "");
            continue;
        }
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), r.value);
        int start = -1, end = -1;
        text->attributes(1, &start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, text->characterCount()) << "a text run short of the whole value";
    }
}

// The window's fields: the pictures named, each link a field named by its state, each
// router value a field named by its value and labelled by the text before it. Tab reaches
// them after the buttons, in the order of the screen; the mouse never focuses them. The
// window's description says them all, each value after its label, as they change.
TEST(Accessibility, MainWindowFieldsAndTheirSummary) {
    CLinkPanelDlg dlg(false);
    dlg.UpdateData(false);
    EXPECT_EQ(Name(dlg.GetDlgItem(IDC_PC_PICTURE)), "PC");
    EXPECT_EQ(Name(dlg.GetDlgItem(IDC_ROUTER_PICTURE)), "Router");
    EXPECT_EQ(Name(dlg.GetDlgItem(IDC_ISP_PICTURE)), "ISP");
    EXPECT_EQ(Of(dlg.GetDlgItem(IDC_ISP_PICTURE))->role(), QAccessible::Graphic);
    int logos = 0;
    for (QLabel* l : dlg.findChildren<QLabel*>()) {
        logos += !l->pixmap().isNull() || Name(l) == "Logo";
    }
    EXPECT_EQ(logos, 1) << "the logo bitmap is named";
    dlg.SetLinkPicture(LinkPicture::PcRouter, false);  // as the start-up clears them
    dlg.SetLinkPicture(LinkPicture::RouterIsp, false);
    EXPECT_EQ(Description(&dlg),
              "PC to router link: not connected. "
              "Router to Internet link: not connected.");

    struct Link {
        LinkPicture which;
        const char* name;
    };
    for (const Link link : {Link{LinkPicture::PcRouter, "PC to router link"},
                            Link{LinkPicture::RouterIsp, "Router to Internet link"}}) {
        SCOPED_TRACE(link.name);
        QWidget* control = dlg.GetDlgItem(static_cast<int>(link.which));
        for (const bool shown : {false, true, true, false, true}) {
            dlg.SetLinkPicture(link.which, shown);
            EXPECT_EQ(Name(control),
                      QString::fromLatin1(link.name) + (shown ? ": connected" : ": not connected"));
        }
    }

    LinkState s;
    s.routerName = "Wavecastor";
    s.networkName = "wireless";
    s.channel = "6";
    s.wepState = "Enabled";
    s.routerAddress = "192.168.2.1";
    s.connectionType = "PPPoE";
    dlg.PushFrom(s);
    EXPECT_EQ(Description(&dlg),
              "PC to router link: connected. Router to Internet link: connected. "
              "Connection Type: PPPoE. Name: Wavecastor. Network name: wireless. Channel: 6. "
              "WEP Encryption: Enabled. IP Address: 192.168.2.1.");

    const std::vector<std::pair<int, QString>> values = {
        {IDC_CONNECTION_TYPE, "Connection Type:"}, {IDC_ROUTER_NAME, "Name:"},
        {IDC_NETWORK_NAME, "Network name:"},       {IDC_CHANNEL, "Channel:"},
        {IDC_WEP_STATE, "WEP Encryption:"},        {IDC_ROUTER_ADDRESS, "IP Address:"}};
    for (const auto& [id, label] : values) {
        SCOPED_TRACE(label.toStdString());
        QWidget* value = dlg.GetDlgItem(id);
        EXPECT_EQ(Name(value), qobject_cast<QLabel*>(value)->text());
        const auto labels = Of(value)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first->text(QAccessible::Name), label);
    }

    std::vector<int> tabOrder;
    QWidget* w = dlg.GetDlgItem(IDC_OPTIONS);
    do {
        for (const auto& [id, _] : std::vector<std::pair<int, int>>{{IDC_OPTIONS, 0},
                                                                    {IDC_TIPS, 0},
                                                                    {IDC_LINK_PC_ROUTER, 0},
                                                                    {IDC_LINK_ROUTER_ISP, 0},
                                                                    {IDC_CONNECTION_TYPE, 0},
                                                                    {IDC_ROUTER_NAME, 0},
                                                                    {IDC_NETWORK_NAME, 0},
                                                                    {IDC_CHANNEL, 0},
                                                                    {IDC_WEP_STATE, 0},
                                                                    {IDC_ROUTER_ADDRESS, 0}}) {
            if (dlg.GetDlgItem(id) == w) {
                tabOrder.push_back(id);
            }
        }
        EXPECT_FALSE(w->focusPolicy() & Qt::ClickFocus && tabOrder.size() > 2)
            << "a field the mouse focuses";
        w = w->nextInFocusChain();
    } while (w != dlg.GetDlgItem(IDC_OPTIONS) && tabOrder.size() < 20);
    EXPECT_EQ(tabOrder,
              (std::vector<int>{IDC_OPTIONS, IDC_TIPS, IDC_LINK_PC_ROUTER, IDC_LINK_ROUTER_ISP,
                                IDC_CONNECTION_TYPE, IDC_ROUTER_NAME, IDC_NETWORK_NAME, IDC_CHANNEL,
                                IDC_WEP_STATE, IDC_ROUTER_ADDRESS}));
}

namespace {

// Lets the window's timers run for a while.
void RunFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

struct Posted {
    QList<int> links;
    QString summary, body;
    bool connected;
};

}  // namespace

// Link changes are told after the first connection: both links lost at once make one bubble
// while no window of the program has the focus; with the focus in the window, the window says
// it itself and posts none; turned off, nothing is told.
TEST(Accessibility, LinkChangesAreToldOnceTheFirstConnectionIsIn) {
    struct Case {
        const char* name;
        bool shown, wanted;
        int bubbles;
        bool said;
    };
    for (const Case c :
         {Case{"hidden", false, true, 1, false}, Case{"focused", true, true, 0, true},
          Case{"turned off", false, false, 0, false}}) {
        SCOPED_TRACE(c.name);
        CLinkPanelDlg dlg(false);
        std::vector<Posted> posted;
        dlg.postNotification = [&](const QList<int>& links, const QString& summary,
                                   const QString& body, bool connected) {
            posted.push_back({links, summary, body, connected});
        };
        dlg.notificationsWanted = c.wanted;
        if (c.shown) {
            dlg.show();
            dlg.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        }
        // Start-up: cleared, the router found, its first status in; none of it is news.
        for (const auto& [which, shown] : {std::pair{LinkPicture::RouterIsp, false},
                                           {LinkPicture::PcRouter, false},
                                           {LinkPicture::PcRouter, true},
                                           {LinkPicture::RouterIsp, true}}) {
            dlg.SetLinkPicture(which, shown);
        }
        RunFor(2 * CLinkPanelDlg::ANNOUNCE_GATHER_MS);
        EXPECT_TRUE(posted.empty()) << "start-up was told";
        // The router goes silent: both links go in a row.
        dlg.SetLinkPicture(LinkPicture::RouterIsp, false);
        dlg.SetLinkPicture(LinkPicture::PcRouter, false);
        RunFor(2 * CLinkPanelDlg::ANNOUNCE_GATHER_MS);
        ASSERT_EQ(static_cast<int>(posted.size()), c.bubbles);
        if (c.bubbles == 1) {
            EXPECT_EQ(posted[0].links, (QList<int>{IDC_LINK_PC_ROUTER, IDC_LINK_ROUTER_ISP}));
            EXPECT_EQ(posted[0].summary, "PC to router link: not connected");
            EXPECT_EQ(posted[0].body, "Router to Internet link: not connected");
            EXPECT_FALSE(posted[0].connected);
        }
        QWidget* said = nullptr;
        for (QWidget* w : dlg.findChildren<QWidget*>()) {
            if (Of(w)->role() == QAccessible::Notification && w->isVisible()) {
                said = w;
            }
        }
        EXPECT_EQ(said != nullptr, c.said);
        if (said != nullptr) {
            EXPECT_EQ(Name(said),
                      "PC to router link: not connected Router to Internet link: not connected");
        }
    }
}
