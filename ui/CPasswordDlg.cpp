#include "ui/CPasswordDlg.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>

#include "protocol/CommandSender.h"
#include "protocol/Datagram.h"
#include "state/DesktopOps.h"
#include "state/LinkState.h"
#include "ui/CSettingsDlg.h"
#include "ui/MessageBox.h"
#include "ui/TextCoding.h"

namespace linkpanel {

CPasswordDlg*& PasswordDialog() {
    static CPasswordDlg* instance = nullptr;
    return instance;
}

CPasswordDlg::CPasswordDlg(QWidget* parent)
    : CDialog(IDD_PASSWORD, parent),
      // The apply's five paced copies must not hold the dialogs for half a second; the
      // request is composed at once, before the fields it carries are cleared below.
      sendCommand([](int selector, const SettingsFields& settings) {
          return SendCommandInBackground(selector, settings);
      }),
      pullSettings([] {
          if (SettingsDialog() != nullptr) {
              SettingsDialog()->Pull();
          }
          return Link().Snapshot().settings;
      }) {
    MapCommand(IDC_CONFIRM, ControlEvent::Clicked, [this] { OnConfirm(); });
}

void CPasswordDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(IDC_OLD_PASSWORD, oldPassword);
    if (!dx.save()) {
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_OLD_PASSWORD))) {
            LimitTypedBytes(edit, PASSWORD_EDIT_MAX);
        }
    }
}

void CPasswordDlg::OnCancel() {
    refusal_ = EncodeError::None;
    CDialog::OnCancel();
}

void CPasswordDlg::showEvent(QShowEvent* event) {
    CDialog::showEvent(event);
    FocusEdit();
    // The window manager may hand the focus around once the window is mapped.
    QTimer::singleShot(0, this, [this] { FocusEdit(); });
}

void CPasswordDlg::FocusEdit() {
    if (QWidget* edit = GetDlgItem(IDC_OLD_PASSWORD)) {
        edit->setFocus(Qt::OtherFocusReason);
    }
}

void CPasswordDlg::OnConfirm() {
    refusal_ = EncodeError::None;
    UpdateData(true);
    if (oldPassword != Link().Snapshot().routerPassword) {
        ShowMessageBox(
            this,
            QCoreApplication::translate("Messages", "Old Password incorrect. Please try again."),
            QCoreApplication::translate("Messages", "Error"), QMessageBox::Critical);
        oldPassword.clear();
        FocusEdit();
        UpdateData(false);
        return;
    }
    // The settings dialog's controls are pulled first (the result is not examined: the set
    // command carries the fields as they are after it), then handed to the encoder.
    refusal_ = sendCommand(CMD_APPLY_SETTINGS, pullSettings());
    oldPassword.clear();
    UpdateData(false);
    if (refusal_ != EncodeError::None) {
        // Nothing went out: the router and the window keep what they had, and the settings
        // dialog says why.
        EndDialog(IDCANCEL);
        return;
    }
    // The router restarts with the new settings: what the window showed no longer holds.
    Link().Update([](LinkState& s) {
        s.connectionType.clear();
        s.networkName.clear();
        s.routerName.clear();
        s.channel.clear();
        s.wepState.clear();
        s.routerAddress.clear();
    });
    SetLinkPicture(LinkPicture::RouterIsp, false);
    SetLinkPicture(LinkPicture::PcRouter, false);
    PushMainWindow();
    EndDialog(IDCANCEL);
}

}  // namespace linkpanel
