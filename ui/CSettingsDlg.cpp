#include "ui/CSettingsDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/WebLauncher.h"
#include "protocol/CommandSender.h"
#include "protocol/Datagram.h"
#include "state/Constants.h"
#include "ui/CPasswordDlg.h"
#include "ui/MessageBox.h"
#include "ui/TextCoding.h"

namespace linkpanel {

CSettingsDlg*& SettingsDialog() {
    static CSettingsDlg* instance = nullptr;
    return instance;
}

CSettingsDlg::CSettingsDlg(QWidget* parent)
    : CDialog(IDD_SETTINGS, parent),
      // Both of its requests (settings at opening, information at closing) go out while the
      // dialog goes on: five paced copies would hold it for half a second.
      sendCommand([](int selector) { SendCommandInBackground(selector); }),
      runConfirmation([] {
          if (PasswordDialog() == nullptr) {
              return EncodeError::None;
          }
          PasswordDialog()->DoModal();
          return PasswordDialog()->refusal();
      }),
      launchWeb([this](const std::string& address) {
          LaunchWebConfiguration(this, address, [this] {
              ShowMessageBox(
                  this,
                  QCoreApplication::translate("Messages", "Can not launch WEB Configuration..."),
                  QCoreApplication::translate("Messages", "ERROR"), QMessageBox::Critical);
          });
      }) {
    MapCommand(IDC_SAVE_RESTART, ControlEvent::Clicked, [this] { OnSaveRestart(); });
    MapCommand(IDC_LAUNCH_WEB, ControlEvent::Clicked, [this] { OnLaunchWeb(); });
    auto radio = [this](int on, int off) {
        if (auto* b = qobject_cast<QRadioButton*>(GetDlgItem(on))) {
            b->setChecked(true);
        }
        if (auto* b = qobject_cast<QRadioButton*>(GetDlgItem(off))) {
            b->setChecked(false);
        }
    };
    MapCommand(IDC_WEP_DISABLE, ControlEvent::Clicked,
               [radio] { radio(IDC_WEP_DISABLE, IDC_WEP_ENABLE); });
    MapCommand(IDC_WEP_ENABLE, ControlEvent::Clicked,
               [radio] { radio(IDC_WEP_ENABLE, IDC_WEP_DISABLE); });
    for (int id : {IDC_WEP_DISABLE, IDC_WEP_ENABLE}) {
        if (auto* b = qobject_cast<QRadioButton*>(GetDlgItem(id))) {
            b->setAutoExclusive(false);  // the handlers above do the exclusion
            connect(b, &QRadioButton::clicked, this,
                    [this, id] { Dispatch(id, ControlEvent::Clicked); });
        }
    }
    for (int id : {IDC_NEW_PASSWORD, IDC_RETYPE_PASSWORD}) {
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id))) {
            LimitTypedBytes(edit, NEW_PASSWORD_EDIT_MAX);
        }
    }
}

void CSettingsDlg::DoDataExchange(DataExchange& dx) {
    SettingsFields& f = *exchanged_;
    dx.Text(IDC_UNKNOWN_TEXT, f.hiddenText1013);
    dx.Text(IDC_SSID, f.ssid, SSID_EDIT_MAX);
    dx.Text(IDC_HIDDEN_EDIT, f.hiddenText1014);
    if (dx.save()) {
        dx.Text(IDC_CHANNEL_LIST, f.channelText, CHANNEL_TEXT_EDIT_MAX);
    } else if (!dx.failed()) {
        SelectChannel(f.channelText);
    }
    dx.Text(IDC_NEW_PASSWORD, f.newPassword);
    dx.Text(IDC_RETYPE_PASSWORD, f.retypePassword);
    if (!dx.failed()) {
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SSID))) {
            LimitTypedBytes(edit, SSID_EDIT_MAX);
        }
    }
}

void CSettingsDlg::SelectChannel(const std::string& channelText) {
    auto* list = qobject_cast<QComboBox*>(GetDlgItem(IDC_CHANNEL_LIST));
    if (list == nullptr || channelText.empty()) {
        return;
    }
    const QString prefix = ShownText(channelText);
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
            list->setCurrentIndex(i);
            return;
        }
    }
}

bool CSettingsDlg::Exchange(bool save, SettingsFields fields) {
    // The exchange works on a copy, so no message box is shown with the record locked.
    exchanged_ = &fields;
    const bool ok = UpdateData(save);
    exchanged_ = nullptr;
    if (save) {
        const bool arm = armApply_;
        armApply_ = false;
        Link().Update([&](LinkState& s) {
            SettingsFields& r = s.settings;
            r.hiddenText1013 = fields.hiddenText1013;
            r.ssid = fields.ssid;
            r.hiddenText1014 = fields.hiddenText1014;
            r.channelText = fields.channelText;
            r.newPassword = fields.newPassword;
            r.retypePassword = fields.retypePassword;
            // In the same lock as the pulled texts: a settings reply from now on leaves
            // them alone.
            if (arm) {
                r.applyInProgress = true;
            }
        });
    }
    return ok;
}

void CSettingsDlg::Push(const SettingsFields& fields) {
    // A reply queued before the confirmation opened must not put the placeholder back.
    if (!isVisible() || Link().Snapshot().settings.applyInProgress) {
        return;
    }
    Exchange(false, fields);
}

bool CSettingsDlg::Pull() {
    return Exchange(true, Link().Snapshot().settings);
}

bool CSettingsDlg::OnInitDialog() {
    Exchange(false, Link().Snapshot().settings);
    if (auto* list = qobject_cast<QComboBox*>(GetDlgItem(IDC_CHANNEL_LIST))) {
        list->clear();
        for (int channel = 1; channel <= 11; ++channel) {
            list->addItem(QString::number(channel));
        }
        list->setCurrentIndex(-1);
    }
    // The SSID and channel go into the record before the request: the reply's push, which
    // reaches the dialog after this opening's own, copies them from there.
    const SettingsFields f = Link().Update([](LinkState& s) {
        s.settings.ssid = s.networkName;
        s.settings.channelText = s.channel;
        return s.settings;
    });
    Link().Update([](LinkState& s) { s.settingsReceived = false; });
    sendCommand(CMD_GET_SETTINGS);
    Exchange(false, f);
    if (QWidget* first = GetDlgItem(IDC_NEW_PASSWORD)) {
        first->setFocus();
    }
    return true;
}

void CSettingsDlg::OnSaveRestart() {
    armApply_ = true;
    if (!Pull()) {
        // Its message asks for a shorter SSID, and no set command could carry this one
        // whole: the dialog stays, with the SSID selected.
        Link().Update([](LinkState& s) { s.settings.applyInProgress = false; });
        return;
    }
    const SettingsFields f = Link().Update([](LinkState& s) {
        SettingsFields& r = s.settings;
        if (r.newPassword != r.retypePassword) {
            r.applyInProgress = false;
        } else if (r.newPassword == PASSWORD_PLACEHOLDER) {
            // Keeping the placeholder means keeping the current password.
            r.newPassword = r.currentPassword;
            r.retypePassword = r.currentPassword2;
        }
        return r;
    });
    if (f.newPassword != f.retypePassword) {
        ShowMessageBox(this,
                       QCoreApplication::translate("Messages",
                                                   "New passwords do not match. Please try again."),
                       QCoreApplication::translate("Messages", "Error"), QMessageBox::Critical);
        return;
    }
    // The apply pulls the controls again, so they must hold what is to be sent.
    Exchange(false, f);
    const EncodeError refusal = runConfirmation();
    Link().Update([](LinkState& s) { s.settings.applyInProgress = false; });
    if (refusal != EncodeError::None) {
        // Nothing was sent: the dialog stays, so the text can be put right.
        ShowRefusal(refusal);
        return;
    }
    EndDialog(IDCANCEL);
}

void CSettingsDlg::ShowRefusal(EncodeError error) {
    const bool password = error == EncodeError::PasswordTooLong;
    ShowMessageBox(this,
                   password ? QCoreApplication::translate(
                                  "Messages",
                                  "The new password takes more than %1 bytes, more than the "
                                  "router can hold. Nothing was sent.")
                                  .arg(NEW_PASSWORD_EDIT_MAX)
                            : QCoreApplication::translate(
                                  "Messages",
                                  "The SSID takes more than %1 bytes, more than the router can "
                                  "hold. Nothing was sent.")
                                  .arg(SSID_EDIT_MAX),
                   QCoreApplication::translate("Messages", "Error"), QMessageBox::Critical);
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(password ? IDC_NEW_PASSWORD : IDC_SSID))) {
        edit->setFocus();
        edit->selectAll();
    }
}

void CSettingsDlg::OnLaunchWeb() {
    launchWeb(Link().Snapshot().routerAddress);
}

void CSettingsDlg::OnOK() {
    if (Pull()) {
        EndDialog(IDOK);
    }
}

void CSettingsDlg::OnClose() {
    Link().Update([](LinkState& s) { s.infoReceived = false; });
    sendCommand(CMD_GET_ROUTER_INFO);
    CDialog::OnClose();
}

void CSettingsDlg::keyPressEvent(QKeyEvent* event) {
    // Enter in an edit box is the dialog's OK: pull with validation, then close.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        qobject_cast<QLineEdit*>(focusWidget()) != nullptr) {
        OnOK();
        return;
    }
    CDialog::keyPressEvent(event);
}

}  // namespace linkpanel
