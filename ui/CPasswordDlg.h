// Dialog 154: the router's current password, typed again before new settings are sent.
#pragma once

#include <functional>
#include <string>

#include "protocol/Datagram.h"
#include "state/LinkState.h"
#include "ui/CDialog.h"

namespace linkpanel {

inline constexpr int PASSWORD_EDIT_MAX = 15;

class CPasswordDlg : public CDialog {
    Q_OBJECT
public:
    explicit CPasswordDlg(QWidget* parent = nullptr);

    std::string oldPassword;
    // How commands reach the router with the settings they carry (a text the command cannot
    // carry whole is refused: nothing is sent), and how the settings dialog's controls are
    // pulled into its fields (returned); tests replace them.
    std::function<EncodeError(int, const SettingsFields&)> sendCommand;
    std::function<SettingsFields()> pullSettings;

    void OnConfirm();  // IDC_CONFIRM
    // Why the last run sent nothing although the password was right; None otherwise.
    EncodeError refusal() const { return refusal_; }

protected:
    void DoDataExchange(DataExchange& dx) override;
    void OnCancel() override;
    void showEvent(QShowEvent* event) override;

private:
    void FocusEdit();

    EncodeError refusal_ = EncodeError::None;
};

// The one instance, made with the settings dialog at its first opening and reused; null
// until then.
CPasswordDlg*& PasswordDialog();

}  // namespace linkpanel
