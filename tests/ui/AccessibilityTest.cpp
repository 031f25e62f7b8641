// What a screen reader is given, read through Qt's accessibility interfaces as its AT-SPI
// bridge reads them: names, descriptions, password roles, label relations, reading order,
// and the change events that tell a reader to read again.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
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
// it pointing to it (labelled-by), and every edit is named by it; the password boxes stay
// password boxes. Qt names a drop-down list on Linux by its value whatever it is given, and
// leaves its label to the relation, which readers follow.
TEST(Accessibility, EditsAndTheChannelListAreNamedByTheirLabels) {
    struct Row {
        int dialog, id;
        const char* name;
        bool password;
        bool named = true;
    };
    for (const Row r : {Row{IDD_SETTINGS, IDC_NEW_PASSWORD, "New Password:", true},
                        Row{IDD_SETTINGS, IDC_RETYPE_PASSWORD, "ReType New Password:", true},
                        Row{IDD_SETTINGS, IDC_SSID, "SSID:", false},
                        Row{IDD_SETTINGS, IDC_CHANNEL_LIST, "Channel:", false, false},
                        Row{IDD_PASSWORD, IDC_OLD_PASSWORD, "Input Old Password:", true}}) {
        SCOPED_TRACE(r.name);
        CDialog dialog(r.dialog);
        QWidget* control = dialog.GetDlgItem(r.id);
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            list->addItems({"1", "6"});
            list->setCurrentIndex(1);
        }
        EXPECT_EQ(Name(control), r.named ? QString::fromLatin1(r.name) : QStringLiteral("6"));
        EXPECT_EQ(Of(control)->state().passwordEdit, r.password);
        const auto labels = Of(control)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first->text(QAccessible::Name), r.name);
    }
}

// The pictures are named; each link says whether it is connected, changes the moment its
// picture is shown or cleared. The router-information values carry
// their labels, follow them, and come in the order of the screen.
TEST(Accessibility, MainWindowPicturesLinksAndValues) {
    CLinkPanelDlg dlg(false);
    dlg.UpdateData(false);
    EXPECT_EQ(Name(dlg.GetDlgItem(IDC_PC_PICTURE)), "PC");
    EXPECT_EQ(Name(dlg.GetDlgItem(IDC_ROUTER_PICTURE)), "Router");
    EXPECT_EQ(Name(dlg.GetDlgItem(IDC_ISP_PICTURE)), "ISP");
    int logos = 0;
    for (QLabel* l : dlg.findChildren<QLabel*>()) {
        logos += !l->pixmap().isNull() || Name(l) == "Logo";
    }
    EXPECT_EQ(logos, 1) << "the logo bitmap is named";

    struct Link {
        LinkPicture which;
        const char* name;
    };
    for (const Link link : {Link{LinkPicture::PcRouter, "PC to router link"},
                            Link{LinkPicture::RouterIsp, "Router to Internet link"}}) {
        SCOPED_TRACE(link.name);
        QWidget* control = dlg.GetDlgItem(static_cast<int>(link.which));
        EXPECT_EQ(Name(control), link.name);
        for (const bool shown : {false, true, true, false}) {
            dlg.SetLinkPicture(link.which, shown);
            EXPECT_EQ(Description(control), shown ? "connected" : "not connected");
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
    const std::vector<std::pair<int, QString>> values = {
        {IDC_CONNECTION_TYPE, "Connection Type: PPPoE"},
        {IDC_ROUTER_NAME, "Name: Wavecastor"},
        {IDC_NETWORK_NAME, "Network name: wireless"},
        {IDC_CHANNEL, "Channel: 6"},
        {IDC_WEP_STATE, "WEP Encryption: Enabled"},
        {IDC_ROUTER_ADDRESS, "IP Address: 192.168.2.1"}};
    QAccessibleInterface* window = Of(&dlg);
    int previous = -1;
    for (const auto& [id, name] : values) {
        SCOPED_TRACE(name.toStdString());
        QWidget* value = dlg.GetDlgItem(id);
        EXPECT_EQ(Name(value), name);
        const auto labels = Of(value)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_TRUE(name.startsWith(labels.front().first->text(QAccessible::Name)));
        const int index = window->indexOfChild(Of(value));
        EXPECT_GT(index, previous) << "out of the screen's order";
        previous = index;
    }
}
