// The settings dialog and the password confirmation on the offscreen platform. Commands
// are recorded through the dialogs' seams; the apply pulls the controls as the real one does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "../ui/BoxWatcher.h"
#include "protocol/CommandSender.h"
#include "protocol/Datagram.h"
#include "protocol/Endpoint.h"
#include "protocol/Receiver.h"
#include "state/Constants.h"
#include "state/DesktopOps.h"
#include "state/LinkState.h"
#include "ui/CPasswordDlg.h"
#include "ui/CSettingsDlg.h"
#include "ui/TextCoding.h"

namespace linkpanel {
namespace {

// Hands the core's settings push straight to the dialog, as QtDesktop does on the
// window thread.
class DirectDesktop : public Desktop {
public:
    CSettingsDlg* dialog = nullptr;
    void PushSettingsDialog(const SettingsFields& f) override { dialog->Push(f); }
};

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Link().Reset();
        desktop.dialog = &settings;
        Link().Update([this](LinkState& s) {
            s.mainWindow = &desktop;
            s.settings = SettingsFields{};
        });
        settings.sendCommand = [this](int c) { sent.push_back(c); };
        settings.runConfirmation = [this] {
            password.DoModal();
            return password.refusal();
        };
        password.pullSettings = [this] {
            settings.Pull();
            return Link().Snapshot().settings;
        };
        // The encoder's verdict, as the real sender returns it; a refused command is not sent.
        password.sendCommand = [this](int c, const SettingsFields& carried) {
            const EncodeError error = EncodeRequest(c, "192.168.2.1", carried).error;
            if (error == EncodeError::None) {
                sent.push_back(c);
                if (c == CMD_APPLY_SETTINGS) {
                    applied = carried;
                }
            }
            return error;
        };
    }
    void TearDown() override {
        Link().Update([](LinkState& s) { s.mainWindow = nullptr; });
    }

    // Opens the settings dialog, runs steps inside its modal loop, and returns its code. A
    // window left waiting for an answer fails the test after 5 s and is closed.
    int Open(std::function<void()> steps) {
        QTimer::singleShot(0, [this, steps] {
            steps();
            if (settings.isVisible()) {
                settings.EndDialog(IDCANCEL);
            }
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "a window was left waiting for an answer";
            while (QWidget* top = QApplication::activeModalWidget()) {
                if (auto* box = qobject_cast<QMessageBox*>(top)) {
                    box->reject();
                } else if (auto* dialog = qobject_cast<CDialog*>(top)) {
                    dialog->EndDialog(IDCANCEL);
                } else {
                    top->hide();
                }
            }
        });
        watchdog.start(5000);
        return settings.DoModal();
    }
    QLineEdit* Edit(CDialog& d, int id) { return qobject_cast<QLineEdit*>(d.GetDlgItem(id)); }
    QComboBox* Channels() {
        return qobject_cast<QComboBox*>(settings.GetDlgItem(IDC_CHANNEL_LIST));
    }
    void DeliverSettingsReply(const std::string& password) {
        dispatcher.Handle(Reply{OP_SETTINGS_REPLY, SettingsReply{password}}, 0);
    }
    // While the confirmation is up, runs steps in it.
    void InConfirmation(std::function<void()> steps) {
        QTimer::singleShot(0, [steps] { steps(); });
    }

    DirectDesktop desktop;
    CSettingsDlg settings;
    CPasswordDlg password;
    ReplyDispatcher dispatcher;
    std::vector<int> sent;
    SettingsFields applied;
};

TEST_F(SettingsTest, ChannelSelectionIsFirstItemBeginningWithTheText) {
    const struct {
        const char* channel;
        int index;
    } cases[] = {{"1", 0}, {"10", 9}, {"", -1}, {"12", -1}};
    for (const auto& c : cases) {
        Link().Update([&](LinkState& s) { s.channel = c.channel; });
        Open([&] {
            EXPECT_EQ(Channels()->count(), 11) << c.channel;
            EXPECT_EQ(Channels()->currentIndex(), c.index) << c.channel;
        });
    }
    // At a later push an unmatched text keeps the current selection.
    Link().Update([](LinkState& s) { s.channel = "6"; });
    Open([&] {
        SettingsFields f = Link().Snapshot().settings;
        f.channelText = "12";
        settings.Push(f);
        EXPECT_EQ(Channels()->currentText(), "6");
    });
}

TEST_F(SettingsTest, OpeningAsksForSettingsAndShowsTheMainWindowsNetwork) {
    Link().Update([](LinkState& s) {
        s.networkName = "home";
        s.settingsReceived = true;
    });
    Open([&] {
        EXPECT_EQ(Edit(settings, IDC_SSID)->text(), "home");
        EXPECT_FALSE(Link().Snapshot().settingsReceived);
        DeliverSettingsReply("secret");
        EXPECT_EQ(Edit(settings, IDC_NEW_PASSWORD)->text(), PASSWORD_PLACEHOLDER);
        EXPECT_EQ(Edit(settings, IDC_RETYPE_PASSWORD)->text(), PASSWORD_PLACEHOLDER);
        // Only the first reply after the opening is taken.
        DeliverSettingsReply("other");
        EXPECT_EQ(Link().Snapshot().settings.currentPassword, "secret");
    });
    EXPECT_EQ(sent, std::vector<int>{CMD_GET_SETTINGS});
    Edit(settings, IDC_SSID)->clear();
    QTest::keyClicks(Edit(settings, IDC_SSID), QString(40, 'a'));
    EXPECT_EQ(Edit(settings, IDC_SSID)->text().size(), SSID_EDIT_MAX);
    for (int id : {IDC_NEW_PASSWORD, IDC_RETYPE_PASSWORD}) {
        Edit(settings, id)->clear();
        QTest::keyClicks(Edit(settings, id), QString(20, 'p'));
        EXPECT_EQ(Edit(settings, id)->text().size(), NEW_PASSWORD_EDIT_MAX);
    }
}

TEST_F(SettingsTest, MismatchKeepsTheDialogOpenWithTheTypedTexts) {
    SeenBox box;
    Open([&] {
        Edit(settings, IDC_NEW_PASSWORD)->setText("abc");
        Edit(settings, IDC_RETYPE_PASSWORD)->setText("abd");
        AnswerNextBox(box);
        settings.OnSaveRestart();
        EXPECT_TRUE(settings.isVisible());
        EXPECT_EQ(Edit(settings, IDC_NEW_PASSWORD)->text(), "abc");
        EXPECT_EQ(Edit(settings, IDC_RETYPE_PASSWORD)->text(), "abd");
    });
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(box.text, "New passwords do not match. Please try again.");
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(sent, std::vector<int>{CMD_GET_SETTINGS});
    EXPECT_FALSE(Link().Snapshot().settings.applyInProgress);
}

TEST_F(SettingsTest, PlaceholderKeepsTheCurrentPasswordAndTheRightOneSendsAndEmpties) {
    Link().Update([](LinkState& s) {
        s.networkName = "home";
        s.channel = "3";
        s.routerName = "gw";
        s.wepState = "on";
        s.routerAddress = "192.168.2.1";
        s.connectionType = "Dynamic IP Address";
    });
    SetLinkPicture(LinkPicture::PcRouter, true);
    std::string shownBeforeApply;
    const int code = Open([&] {
        DeliverSettingsReply("secret");
        Edit(settings, IDC_SSID)->setText("newnet");
        Channels()->setCurrentIndex(10);
        InConfirmation([&] {
            shownBeforeApply = Edit(settings, IDC_NEW_PASSWORD)->text().toStdString();
            Edit(password, IDC_OLD_PASSWORD)->setText("secret");
            password.OnConfirm();
        });
        settings.OnSaveRestart();
    });
    EXPECT_EQ(code, IDCANCEL);
    EXPECT_EQ(shownBeforeApply, "secret");  // pushed before the apply pulls the controls
    EXPECT_EQ(sent, (std::vector<int>{CMD_GET_SETTINGS, CMD_APPLY_SETTINGS}));
    EXPECT_EQ(applied.newPassword, "secret");
    EXPECT_EQ(applied.ssid, "newnet");
    EXPECT_EQ(applied.channelText, "11");
    const LinkState s = Link().Snapshot();
    for (const std::string* field : {&s.networkName, &s.routerName, &s.channel, &s.wepState,
                                     &s.routerAddress, &s.connectionType}) {
        EXPECT_EQ(*field, "");
    }
    EXPECT_FALSE(s.linkPcRouter);
    EXPECT_FALSE(s.linkRouterIsp);
    EXPECT_FALSE(s.settings.applyInProgress);
    EXPECT_EQ(Edit(password, IDC_OLD_PASSWORD)->text(), "");
}

TEST_F(SettingsTest, LongSsidFromTheRouterFailsValidationAndStopsTheExchange) {
    const std::string longName(40, 'n');
    Link().Update([&](LinkState& s) {
        s.networkName = longName;
        s.settings.newPassword = "kept";
    });
    SeenBox box;
    Open([&] {
        // The push does not shorten it; the limit stops only typing.
        EXPECT_EQ(Edit(settings, IDC_SSID)->text().size(), 40);
        QTest::keyClicks(Edit(settings, IDC_SSID), "x");
        EXPECT_EQ(Edit(settings, IDC_SSID)->text().toStdString(), longName);
        Edit(settings, IDC_NEW_PASSWORD)->setText("typed");
        AnswerNextBox(box);
        EXPECT_FALSE(settings.Pull());
        EXPECT_EQ(settings.focusWidget(), Edit(settings, IDC_SSID));
        EXPECT_EQ(Edit(settings, IDC_SSID)->selectedText().size(), 40);
    });
    EXPECT_EQ(box.text, "Please enter no more than 32 characters.");
    const SettingsFields f = Link().Snapshot().settings;
    EXPECT_EQ(f.ssid, longName);       // not pulled over
    EXPECT_EQ(f.newPassword, "kept");  // after the failing field: untouched
}

// A text the set command cannot carry whole is never cut to fit: nothing is sent, and the
// settings dialog says why and stays open with the box to put right selected. The router's
// own texts are the way there: a network name too long for the SSID box stops "Save /
// Restart" at its validation message; a password too long to keep is refused at the apply.
TEST_F(SettingsTest, TextTooLongForTheSetCommandSendsNothingAndSaysWhy) {
    const struct {
        const char* what;
        std::string networkName, routerPassword;
        bool confirmed;  // the old password is asked for and given
        const char* message;
        int focused;
    } rows[] = {
        {"the router's 40-byte network name", std::string(40, 'n'), "admin", false,
         "Please enter no more than 32 characters.", IDC_SSID},
        {"the router's 20-byte password kept", "home", std::string(20, 'p'), true,
         "The new password takes more than 15 bytes, more than the router can hold. Nothing "
         "was sent.",
         IDC_NEW_PASSWORD},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sent.clear();
        Link().Update([&](LinkState& s) { s.networkName = row.networkName; });
        SeenBox box;
        QObject rowScope;  // goes first: a box that never came is not waited for after it
        bool stillOpen = false, asked = false;
        QWidget* focus = nullptr;
        QTimer unexpected;  // a confirmation not expected is recorded and cancelled
        QObject::connect(&unexpected, &QTimer::timeout, [&] {
            if (!row.confirmed && password.isVisible()) {
                asked = true;
                password.EndDialog(IDCANCEL);
            }
        });
        unexpected.start(20);
        Open([&] {
            DeliverSettingsReply(row.routerPassword);
            if (row.confirmed) {
                InConfirmation([&] {
                    // As the router reported it: from the keyboard, a box of 15 bytes could
                    // not take the 20-byte password.
                    Edit(password, IDC_OLD_PASSWORD)
                        ->setText(QString::fromStdString(row.routerPassword));
                    AnswerNextBox(box, &rowScope);  // the settings dialog's, once this closed
                    password.OnConfirm();
                });
            } else {
                AnswerNextBox(box, &rowScope);
            }
            settings.OnSaveRestart();
            stillOpen = settings.isVisible();
            focus = settings.focusWidget();
        });
        EXPECT_TRUE(box.seen);
        EXPECT_EQ(box.text, row.message);
        EXPECT_FALSE(asked) << "the old password was asked for";
        EXPECT_EQ(sent, std::vector<int>{CMD_GET_SETTINGS});
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(focus, Edit(settings, row.focused));
        const LinkState s = Link().Snapshot();
        EXPECT_FALSE(s.settings.applyInProgress);
        EXPECT_EQ(s.networkName, row.networkName) << "the window was emptied";
    }
}

TEST_F(SettingsTest, WrongOldPasswordEmptiesTheEditAndKeepsTheFocus) {
    Link().Update([](LinkState& s) { s.routerPassword = "secret"; });
    SeenBox box;
    bool stillOpen = false;
    QWidget* focus = nullptr;
    QTimer::singleShot(0, [&] {
        Edit(password, IDC_OLD_PASSWORD)->setText("wrong");
        AnswerNextBox(box);
        password.OnConfirm();
        stillOpen = password.isVisible();
        focus = password.focusWidget();
        password.EndDialog(IDCANCEL);
    });
    password.DoModal();
    EXPECT_EQ(box.text, "Old Password incorrect. Please try again.");
    EXPECT_EQ(box.caption, "Error");
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(focus, Edit(password, IDC_OLD_PASSWORD));
    EXPECT_EQ(Edit(password, IDC_OLD_PASSWORD)->text(), "");
    QTest::keyClicks(Edit(password, IDC_OLD_PASSWORD), QString(20, 'p'));
    EXPECT_EQ(Edit(password, IDC_OLD_PASSWORD)->text().size(), PASSWORD_EDIT_MAX);
    EXPECT_TRUE(sent.empty());
}

TEST_F(SettingsTest, CancelInTheConfirmationClosesTheSettingsWithNothingSent) {
    const int code = Open([&] {
        InConfirmation([&] { QTest::keyClick(&password, Qt::Key_Escape); });
        settings.OnSaveRestart();
        EXPECT_FALSE(settings.isVisible());
    });
    EXPECT_EQ(code, IDCANCEL);
    EXPECT_EQ(sent, std::vector<int>{CMD_GET_SETTINGS});
}

TEST_F(SettingsTest, CloseBoxAsksForRouterInformationAndEscapeDoesNot) {
    Open([&] { QTest::keyClick(&settings, Qt::Key_Escape); });
    EXPECT_EQ(sent, std::vector<int>{CMD_GET_SETTINGS});
    sent.clear();
    Link().Update([](LinkState& s) { s.infoReceived = true; });
    Open([&] { settings.close(); });
    EXPECT_EQ(sent, (std::vector<int>{CMD_GET_SETTINGS, CMD_GET_ROUTER_INFO}));
    EXPECT_FALSE(Link().Snapshot().infoReceived);
}

// A settings reply that arrives while the confirmation is open (the first one after the
// opening, so it is taken) must not bring the placeholder back into what is applied.
TEST_F(SettingsTest, SettingsReplyDuringTheConfirmationDoesNotChangeTheApply) {
    Link().Update([](LinkState& s) { s.routerPassword = "old"; });
    Open([&] {
        Edit(settings, IDC_NEW_PASSWORD)->setText("fresh");
        Edit(settings, IDC_RETYPE_PASSWORD)->setText("fresh");
        InConfirmation([&] {
            DeliverSettingsReply("old");
            EXPECT_EQ(Edit(settings, IDC_NEW_PASSWORD)->text(), "fresh");
            Edit(password, IDC_OLD_PASSWORD)->setText("old");
            password.OnConfirm();
        });
        settings.OnSaveRestart();
    });
    EXPECT_EQ(applied.newPassword, "fresh");
    EXPECT_EQ(applied.retypePassword, "fresh");
    EXPECT_FALSE(Link().Snapshot().settings.applyInProgress);
}

// Enter in an edit box is the dialog's OK: the controls are pulled and it closes, with
// nothing sent beyond the opening's request.
TEST_F(SettingsTest, EnterInAnEditPullsAndClosesWithNothingSent) {
    const int code = Open([&] {
        QLineEdit* ssid = Edit(settings, IDC_SSID);
        ssid->setFocus();
        ssid->setText("typed");
        Channels()->setCurrentIndex(2);
        QTest::keyClick(ssid, Qt::Key_Return);
    });
    EXPECT_EQ(code, IDOK);
    EXPECT_EQ(sent, std::vector<int>{CMD_GET_SETTINGS});
    const SettingsFields f = Link().Snapshot().settings;
    EXPECT_EQ(f.ssid, "typed");
    EXPECT_EQ(f.channelText, "3");
}

// Before any settings reply the router's password is empty, so an empty old password is
// accepted and the set command goes out.
TEST_F(SettingsTest, BeforeAnySettingsReplyAnEmptyOldPasswordApplies) {
    ASSERT_EQ(Link().Snapshot().routerPassword, "");
    Open([&] {
        InConfirmation([&] { password.OnConfirm(); });
        settings.OnSaveRestart();
    });
    EXPECT_EQ(sent, (std::vector<int>{CMD_GET_SETTINGS, CMD_APPLY_SETTINGS}));
}

// "Launch WEB Configuration" runs the launcher found first on PATH, once, with "http://"
// and the router's address; a launcher that fails brings the error box, and the dialog
// stays open either way.
class WebLaunchTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        savedPath = qgetenv("PATH");
        qputenv("PATH", dir.path().toLocal8Bit() + ":" + savedPath);
    }
    void TearDown() override {
        qputenv("PATH", savedPath);
        SettingsTest::TearDown();
    }
    // A stand-in xdg-open that writes its arguments, a line each, and exits with `status`.
    void StandIn(int status) {
        QFile script(dir.filePath("xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >>'%1'\nexit %2\n")
                         .arg(dir.filePath("calls"))
                         .arg(status)
                         .toLocal8Bit());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(dir.filePath("calls"));
    }
    QStringList Calls() {
        QFile calls(dir.filePath("calls"));
        if (!calls.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromLocal8Bit(calls.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    QTemporaryDir dir;
    QByteArray savedPath;
};

TEST_F(WebLaunchTest, OpensHttpAndTheRoutersAddressOrReportsFailure) {
    struct Case {
        const char* address;
        int status;
        const char* url;
    };
    for (const Case c : {Case{"192.168.2.1", 0, "http://192.168.2.1"}, Case{"", 0, "http://"},
                         Case{"192.168.2.1", 3, "http://192.168.2.1"}}) {
        SCOPED_TRACE(testing::Message() << c.address << " exit " << c.status);
        StandIn(c.status);
        Link().Update([&](LinkState& s) { s.routerAddress = c.address; });
        SeenBox error;
        bool openAfter = false;
        Open([&] {
            if (c.status != 0) {
                AnswerNextBox(error);
            }
            settings.OnLaunchWeb();
            QElapsedTimer waited;
            waited.start();
            // The launcher's end is reported from the event loop: wait for the box, or for
            // the call and a little beyond it for a box that should not come.
            while (waited.elapsed() < 5000 && !error.seen &&
                   (c.status != 0 || Calls().isEmpty() || waited.elapsed() < 300)) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                if (c.status == 0 && !Calls().isEmpty()) {
                    QTest::qWait(300);
                    break;
                }
            }
            openAfter = settings.isVisible();
        });
        EXPECT_EQ(Calls(), QStringList{c.url});
        EXPECT_EQ(error.seen, c.status != 0);
        if (error.seen) {
            EXPECT_EQ(error.text, "Can not launch WEB Configuration...");
            EXPECT_EQ(error.caption, "ERROR");
            EXPECT_EQ(error.icon, QMessageBox::Critical);
        }
        EXPECT_TRUE(openAfter);
    }
}

// A field of the set request as the router reads it: the bytes before its zero. The rest of
// the field must be zero.
std::string SetField(const SettingsFields& settings, std::size_t offset, std::size_t width) {
    const EncodedRequest r = EncodeRequest(CMD_APPLY_SETTINGS, "192.168.2.1", settings);
    const std::string field(reinterpret_cast<const char*>(r.bytes.data()) + offset, width);
    const std::size_t end = field.find('\0');
    EXPECT_NE(end, std::string::npos) << "field at " << offset << " not terminated";
    EXPECT_EQ(field.find_first_not_of('\0', end), std::string::npos) << "at " << offset;
    return field.substr(0, end);
}
std::string SentSsid(const SettingsFields& f) {
    return SetField(f, SET_SSID_OFFSET, SSID_MAX + 1);
}
std::string SentPassword(const SettingsFields& f) {
    return SetField(f, SET_PASSWORD_OFFSET, SET_PASSWORD_MAX + 1);
}

// Input as the desktop delivers it. QTest's own key clicks carry Latin-1 only: these send
// one key event per character (a surrogate pair whole), a paste, an input method's commit.
void Type(QWidget* w, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
}
void Paste(QLineEdit* edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    edit->paste();
}
void Commit(QLineEdit* edit, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(edit, &event);
}

const QString CAFE_LODZ = QString::fromUtf8("Caf\u00e9 \u0141\u00f3d\u017a");  // "Café Łódź"
const std::string CAFE_LODZ_BYTES =
    "Caf\xC3\xA9 \xC5\x81\xC3\xB3"
    "d\xC5\xBA";
const QString SIGNAL = QString::fromUtf8("\U0001F4F6");  // outside the BMP, 4 bytes
const std::string SIGNAL_BYTES = "\xF0\x9F\x93\xB6";
const QString E_ACUTE = QString::fromUtf8("\u00e9");
std::string Repeat(const std::string& bytes, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) {
        s += bytes;
    }
    return s;
}

// What the router reports is shown decoded; saved untouched, its very bytes go back, valid
// UTF-8 or not. Bytes that are not UTF-8 are shown as Latin-1, one letter per byte.
TEST_F(SettingsTest, RouterTextsShowDecodedAndGoBackAsTheRoutersBytes) {
    const struct {
        const char* what;
        std::string ssid;
        QString shown;
        std::string password;  // the router's, kept by the placeholder
    } rows[] = {
        {"ASCII", "wireless", "wireless", "secret"},
        {"Latin-1 letters", "Caf\xC3\xA9 r\xC3\xA9seau", QString::fromUtf8("Caf\u00e9 r\u00e9seau"),
         "p\xC3\xA4ss"},
        {"letters outside Latin-1", CAFE_LODZ_BYTES, CAFE_LODZ,
         "\xC5\x81\xC3\xB3"
         "d\xC5\xBA"},
        {"a 4-byte character", "net " + SIGNAL_BYTES, "net " + SIGNAL, SIGNAL_BYTES},
        {"32 bytes of 2-byte letters", Repeat("\xC3\xA9", 16), QString(16, E_ACUTE.at(0)),
         "secret"},
        {"not UTF-8: Latin-1 bytes", "Caf\xE9", QString::fromUtf8("Caf\u00e9"), "p\xE4ss"},
        {"not UTF-8: a cut sequence", "ab\xC3", QString::fromUtf8("ab\u00c3"), "ab\xC3"},
        {"not UTF-8: an overlong '/'", "\xC0\xAF", QString::fromUtf8("\u00c0\u00af"), "x"},
        {"not UTF-8: a surrogate", "\xED\xA0\x80", QString::fromUtf8("\u00ed\u00a0\u0080"), "x"},
        {"a byte-order mark kept", "\xEF\xBB\xBFx", QString::fromUtf8("\uFEFFx"), "x"},
    };
    for (const auto& row : rows) {
        Link().Update([&](LinkState& s) {
            s.networkName = row.ssid;
            s.channel.assign(1, '6');  // GCC 12 at -O2 misreads = "6" here (-Wrestrict)
        });
        SettingsFields pulled;
        Open([&] {
            DeliverSettingsReply(row.password);
            EXPECT_EQ(Edit(settings, IDC_SSID)->text(), row.shown) << row.what;
            // The apply's own pull, then the encoder; the confirmation is not needed here.
            InConfirmation([&] {
                pulled = password.pullSettings();
                password.EndDialog(IDCANCEL);
            });
            settings.OnSaveRestart();
        });
        EXPECT_EQ(SentSsid(pulled), row.ssid) << row.what;
        EXPECT_EQ(SentPassword(pulled), row.password) << row.what;
    }
}

// Typed text goes out as UTF-8. The SSID box takes at most 32 bytes and the password boxes
// 15: an edit that would pass the limit is refused whole, however it comes, so nothing is
// cut inside a character and nothing typed is lost silently. A refusal says why, in a notice
// at the box that readers take for a notification, until an edit is taken.
TEST_F(SettingsTest, TypedTextsGoOutAsUtf8WithinTheFieldWidths) {
    const QString a29(29, 'a'), a30(30, 'a'), a31(31, 'a'), e16(16, E_ACUTE.at(0));
    const struct {
        const char* what;
        QString before;  // put in by the program
        std::function<void(QLineEdit*)> edit;
        QString shown;
        std::string sent;
        bool refused = false;  // the last edit was refused
    } rows[] = {
        {"ASCII", "", [](QLineEdit* e) { Type(e, "newnet"); }, "newnet", "newnet"},
        {"a Latin-1 letter", "", [](QLineEdit* e) { Type(e, QString::fromUtf8("Caf\u00e9")); },
         QString::fromUtf8("Caf\u00e9"), "Caf\xC3\xA9"},
        {"letters outside Latin-1", "", [](QLineEdit* e) { Type(e, CAFE_LODZ); }, CAFE_LODZ,
         CAFE_LODZ_BYTES},
        {"a 4-byte character from an input method", "",
         [](QLineEdit* e) { Commit(e, "net " + SIGNAL); }, "net " + SIGNAL, "net " + SIGNAL_BYTES},
        {"a 4-byte character to exactly 32 bytes", QString(28, 'a'),
         [](QLineEdit* e) { Type(e, SIGNAL); }, QString(28, 'a') + SIGNAL,
         std::string(28, 'a') + SIGNAL_BYTES},
        {"a 4-byte character to 33 bytes", a29, [](QLineEdit* e) { Type(e, SIGNAL); }, a29,
         std::string(29, 'a'), true},
        {"16 2-byte letters typed, a 17th refused", "",
         [&](QLineEdit* e) { Type(e, e16 + E_ACUTE); }, e16, Repeat("\xC3\xA9", 16), true},
        {"an edit to 33 bytes refused", e16, [](QLineEdit* e) { Type(e, "x"); }, e16,
         Repeat("\xC3\xA9", 16), true},
        {"31 bytes: a 2-byte letter refused, a 1-byte one taken", a31,
         [&](QLineEdit* e) { Type(e, E_ACUTE + "x"); }, a31 + "x", std::string(31, 'a') + "x"},
        {"a paste to 33 bytes refused whole", a30, [&](QLineEdit* e) { Paste(e, E_ACUTE + "a"); },
         a30, std::string(30, 'a'), true},
        {"a paste to 33 bytes after a refused one to 35, refused too", a30,
         [&](QLineEdit* e) {
             Paste(e, "aaaaa");
             Paste(e, "aaa");
         },
         a30, std::string(30, 'a'), true},
        {"an input method's commit to 33 bytes refused whole", a30,
         [&](QLineEdit* e) { Commit(e, "a" + E_ACUTE); }, a30, std::string(30, 'a'), true},
        {"the router's Latin-1 name edited goes out as UTF-8", QString(),
         [](QLineEdit* e) { Type(e, "s"); }, QString::fromUtf8("Caf\u00e9s"), "Caf\xC3\xA9s"},
    };
    for (const auto& row : rows) {
        Link().Update([](LinkState& s) { s.networkName = "Caf\xE9"; });
        SettingsFields pulled;
        Open([&] {
            DeliverSettingsReply("secret");
            QLineEdit* ssid = Edit(settings, IDC_SSID);
            ssid->setFocus();
            if (!row.before.isNull()) {
                ssid->setText(row.before);
            }
            row.edit(ssid);
            EXPECT_EQ(ssid->text(), row.shown) << row.what;
            const QString notice = RefusedEditNotice(SSID_EDIT_MAX);
            EXPECT_EQ(ssid->accessibleDescription() == notice, row.refused) << row.what;
            QWidget* shown = ShownRefusalNotice(ssid);
            EXPECT_EQ(shown != nullptr, row.refused) << row.what;
            if (shown != nullptr) {
                const QAccessibleInterface* read = QAccessible::queryAccessibleInterface(shown);
                ASSERT_NE(read, nullptr);
                EXPECT_EQ(read->role(), QAccessible::Notification) << row.what;
                EXPECT_EQ(read->text(QAccessible::Name), notice) << row.what;
            }
            InConfirmation([&] {
                pulled = password.pullSettings();
                password.EndDialog(IDCANCEL);
            });
            settings.OnSaveRestart();
        });
        EXPECT_EQ(SentSsid(pulled), row.sent) << row.what;
    }
}

// The three password boxes stop at 15 bytes; the old password is compared byte for byte
// with the router's, so the same letters in another encoding are not the same password.
TEST_F(SettingsTest, PasswordsStopAtFifteenBytesAndCompareByteForByte) {
    const QString seven(7, E_ACUTE.at(0));
    const std::string sevenBytes = Repeat("\xC3\xA9", 7);
    const struct {
        const char* what;
        std::string routerPassword;
        bool accepted;
    } rows[] = {
        {"the same bytes", sevenBytes + "a", true},
        {"the same letters in Latin-1", std::string(7, '\xE9') + "a", false},
    };
    for (const auto& row : rows) {
        SeenBox box;
        Open([&] {
            DeliverSettingsReply(row.routerPassword);
            for (int id : {IDC_NEW_PASSWORD, IDC_RETYPE_PASSWORD}) {
                Edit(settings, id)->clear();
                Edit(settings, id)->setFocus();
                Type(Edit(settings, id), seven + E_ACUTE + "a");  // the 8th letter: 16 bytes
                EXPECT_EQ(Edit(settings, id)->text(), seven + "a") << row.what;
            }
            InConfirmation([&] {
                QLineEdit* old = Edit(password, IDC_OLD_PASSWORD);
                Type(old, seven + E_ACUTE + "a");
                EXPECT_EQ(old->text(), seven + "a") << row.what;
                if (!row.accepted) {
                    AnswerNextBox(box);
                }
                password.OnConfirm();
                if (password.isVisible()) {
                    password.EndDialog(IDCANCEL);
                }
            });
            settings.OnSaveRestart();
        });
        EXPECT_EQ(box.seen, !row.accepted) << row.what;
        if (row.accepted) {
            EXPECT_EQ(SentPassword(applied), sevenBytes + "a");
        }
    }
}

// The dialogs with the real sender, the endpoint at 192.168.2.10 in the PC's namespace of a
// test bed and router-sim at 192.168.2.1 (run by tests/protocol/wire.sh, which names the
// simulator's log in LP_SIM_LOG): what the router receives for what the user did.
class SettingsWire : public SettingsTest {
protected:
    void SetUp() override {
        if (std::getenv("LP_SIM_LOG") == nullptr) {
            GTEST_SKIP() << "run through tests/protocol/wire.sh";
        }
        SettingsTest::SetUp();
        password.sendCommand = [](int c, const SettingsFields& carried) {
            return SendCommandInBackground(c, carried);
        };
        OpenEndpoint("192.168.2.10");
    }
    void TearDown() override {
        CloseEndpoint();
        SettingsTest::TearDown();
    }
    // The set datagrams the router has received, as the hex of their bytes.
    static std::vector<std::string> SetsReceived() {
        std::ifstream log(std::getenv("LP_SIM_LOG"));
        std::vector<std::string> sets;
        std::string line;
        while (std::getline(log, line)) {
            std::istringstream in(line);
            std::string t, dir, peer, length, hex;
            if (in >> t >> dir >> peer >> length >> hex && dir == "rx" && length == "58") {
                sets.push_back(hex);
            }
        }
        return sets;
    }
    // Waits for `count` set datagrams beyond `before`, then a little for any more.
    static std::vector<std::string> SetsAfter(std::size_t before, std::size_t count) {
        QElapsedTimer waited;
        waited.start();
        while (SetsReceived().size() < before + count && waited.elapsed() < 3000) {
            QTest::qWait(20);
        }
        QTest::qWait(250);
        const std::vector<std::string> all = SetsReceived();
        return std::vector<std::string>(
            all.begin() + static_cast<long>(std::min(before, all.size())), all.end());
    }
    // A text as its field of the set datagram carries it: its bytes, then zeros to the width.
    static std::string FieldHex(const std::string& text, std::size_t width) {
        std::string hex;
        char two[3];
        for (std::size_t i = 0; i < width; ++i) {
            std::snprintf(two, sizeof two, "%02x",
                          i < text.size() ? static_cast<unsigned char>(text[i]) : 0);
            hex += two;
        }
        return hex;
    }
    void RouterAt192168() {
        Link().Update([](LinkState& s) {
            s.routerAddress = "192.168.2.1";
            s.networkName = "wireless";
            s.channel.assign(1, '6');
        });
    }
};

// Each box of the dialog as a row's action meets it: the SSID (32 bytes, the router's name
// until changed) and both new-password boxes (15 bytes, the placeholder, which keeps the
// router's password "admin"). Every row ends with "Save / Restart" and the old password, and
// the router must receive exactly what the boxes show: a refused edit leaves a box as it was
// and says why; nothing is ever cut.
TEST_F(SettingsWire, WhatTheRouterReceivesForTypedAndPastedTexts) {
    struct Box {
        int id;
        int max;
        char fill;
        std::string kept;  // what goes out while the box keeps the program's text
    };
    const Box boxes[] = {{IDC_SSID, SSID_EDIT_MAX, 's', "wireless"},
                         {IDC_NEW_PASSWORD, NEW_PASSWORD_EDIT_MAX, 'p', "admin"},
                         {IDC_RETYPE_PASSWORD, NEW_PASSWORD_EDIT_MAX, 'p', "admin"}};
    auto fill = [](const Box& b, int n) { return QString(n, QChar::fromLatin1(b.fill)); };
    auto bytes = [](const Box& b, int n) {
        return std::string(static_cast<std::size_t>(n), b.fill);
    };
    const struct {
        const char* what;
        std::function<void(QLineEdit*, const Box&)> act;  // the box's text selected
        std::function<std::string(const Box&)> sent;
        bool refused;  // the last edit was refused
    } rows[] = {
        {"typed to the limit, one more refused",
         [&](QLineEdit* e, const Box& b) { Type(e, fill(b, b.max + 1)); },
         [&](const Box& b) { return bytes(b, b.max); }, true},
        {"pasted over the limit: refused whole",
         [&](QLineEdit* e, const Box& b) { Paste(e, fill(b, b.max + 5)); },
         [](const Box& b) { return b.kept; }, true},
        {"pasted one over the limit after a refused paste: refused too",
         [&](QLineEdit* e, const Box& b) {
             Paste(e, fill(b, b.max + 5));
             e->selectAll();
             Paste(e, fill(b, b.max + 1));
         },
         [](const Box& b) { return b.kept; }, true},
        {"pasted to the limit after a refused paste",
         [&](QLineEdit* e, const Box& b) {
             Paste(e, fill(b, b.max + 5));
             e->selectAll();
             Paste(e, fill(b, b.max));
         },
         [&](const Box& b) { return bytes(b, b.max); }, false},
        {"a 2-byte letter past the limit refused, a 1-byte one taken",
         [&](QLineEdit* e, const Box& b) {
             Type(e, fill(b, b.max - 1));
             Type(e, E_ACUTE);
             Type(e, "x");
         },
         [&](const Box& b) { return bytes(b, b.max - 1) + "x"; }, false},
        {"a 2-byte letter pasted past the limit refused",
         [&](QLineEdit* e, const Box& b) { Paste(e, fill(b, b.max - 1) + E_ACUTE); },
         [](const Box& b) { return b.kept; }, true},
        {"a 2-byte letter ending exactly at the limit",
         [&](QLineEdit* e, const Box& b) { Paste(e, fill(b, b.max - 2) + E_ACUTE); },
         [&](const Box& b) { return bytes(b, b.max - 2) + "\xC3\xA9"; }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        RouterAt192168();
        const std::size_t before = SetsReceived().size();
        Open([&] {
            DeliverSettingsReply("admin");
            for (const Box& b : boxes) {
                QLineEdit* edit = Edit(settings, b.id);
                edit->setFocus();
                edit->selectAll();
                row.act(edit, b);
                EXPECT_EQ(edit->accessibleDescription() == RefusedEditNotice(b.max), row.refused)
                    << "box " << b.id;
            }
            InConfirmation([&] {
                Type(Edit(password, IDC_OLD_PASSWORD), "admin");
                password.OnConfirm();
            });
            settings.OnSaveRestart();
        });
        const std::string expected = "0102a8c0031f3200" + FieldHex(row.sent(boxes[1]), 16) +
                                     FieldHex(row.sent(boxes[0]), 33) + "06";
        EXPECT_EQ(SetsAfter(before, 5), std::vector<std::string>(5, expected));
    }
}

// A text the set command cannot carry whole is refused by the encoder itself: the dialog
// says so and nothing reaches the router.
TEST_F(SettingsWire, PasswordTooLongToKeepNeverReachesTheRouter) {
    RouterAt192168();
    const std::string twenty(20, 'p');
    const std::size_t before = SetsReceived().size();
    SeenBox box;
    QObject scope;  // goes first: a box that never came is not waited for after the test
    Open([&] {
        DeliverSettingsReply(twenty);
        InConfirmation([&] {
            Edit(password, IDC_OLD_PASSWORD)->setText(QString::fromStdString(twenty));
            AnswerNextBox(box, &scope);
            password.OnConfirm();
        });
        settings.OnSaveRestart();
    });
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(SetsAfter(before, 1), std::vector<std::string>{});
}

}  // namespace
}  // namespace linkpanel
