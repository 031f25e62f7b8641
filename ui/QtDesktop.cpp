#include "ui/QtDesktop.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/TrayIcon.h"
#include "ui/CLinkPanelDlg.h"
#include "ui/MessageBox.h"
#include "ui/TextCoding.h"

namespace linkpanel {

QtDesktop::QtDesktop(CLinkPanelDlg* window, QObject* parent) : QObject(parent), window_(window) {
    windowShown_ = window_->isVisible();
    window_->installEventFilter(this);
}

QtDesktop::~QtDesktop() {
    // An alert still up goes unanswered: its dismissal dies with the box's connection.
    for (const QPointer<QMessageBox>& box : std::as_const(alerts_)) {
        delete box.data();
    }
}

void QtDesktop::PushMainWindow(const LinkState& fields) {
    std::uint64_t number = 0;
    {
        std::lock_guard lock(pushMutex_);
        number = ++pushes_;
        if (!windowShown_) {
            // Nothing a hidden window shows can be seen: a searching monitor pushes a new
            // local address at every cycle and need not wake the window's thread for it.
            waiting_ = fields;
            waitingNumber_ = number;
            return;
        }
    }
    QMetaObject::invokeMethod(
        this, [this, s = fields, number] { Apply(s, number); }, Qt::QueuedConnection);
}

void QtDesktop::Apply(const LinkState& fields, std::uint64_t number) {
    // A push queued before the window hid must not undo a later one taken at its showing.
    if (number < applied_) {
        return;
    }
    applied_ = number;
    window_->PushFrom(fields);
}

bool QtDesktop::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        std::optional<LinkState> fields;
        std::uint64_t number = 0;
        {
            std::lock_guard lock(pushMutex_);
            windowShown_ = event->type() == QEvent::Show;
            fields.swap(waiting_);
            number = waitingNumber_;
        }
        if (fields) {
            Apply(*fields, number);
        }
    }
    return QObject::eventFilter(watched, event);
}

void QtDesktop::SetLinkPicture(LinkPicture which, bool shown) {
    {
        std::lock_guard lock(requestMutex_);
        std::optional<bool>& last = linkShown_[which == LinkPicture::PcRouter ? 0 : 1];
        if (last == shown) {
            return;
        }
        last = shown;
    }
    QMetaObject::invokeMethod(this, "ApplyLinkPictures", Qt::QueuedConnection);
}

void QtDesktop::ApplyLinkPictures() {
    std::optional<bool> shown[2];
    {
        std::lock_guard lock(requestMutex_);
        shown[0] = linkShown_[0];
        shown[1] = linkShown_[1];
    }
    // The window draws only a change: a wake-up that finds its request already shown by an
    // earlier one does nothing.
    if (shown[0]) {
        window_->SetLinkPicture(LinkPicture::PcRouter, *shown[0]);
    }
    if (shown[1]) {
        window_->SetLinkPicture(LinkPicture::RouterIsp, *shown[1]);
    }
}

void QtDesktop::UpdateTrayIcon(const std::string& tip, TrayPicture picture) {
    {
        std::lock_guard lock(requestMutex_);
        if (trayRequested_ && trayRequested_->first == tip && trayRequested_->second == picture) {
            return;
        }
        trayRequested_.emplace(tip, picture);
    }
    QMetaObject::invokeMethod(this, "ApplyTray", Qt::QueuedConnection);
}

void QtDesktop::ApplyTray() {
    std::optional<std::pair<std::string, TrayPicture>> requested;
    {
        std::lock_guard lock(requestMutex_);
        requested = trayRequested_;
    }
    // A wake-up that finds its request already shown by an earlier one changes nothing.
    if (requested && requested != trayShown_) {
        trayShown_ = requested;
        window_->tray()->Modify(requested->second, ShownText(requested->first));
    }
}

void QtDesktop::ResumePolls() {
    QMetaObject::invokeMethod(
        this, [this] { window_->ResumePolls(); }, Qt::QueuedConnection);
}

void QtDesktop::PushSettingsDialog(const SettingsFields& /*fields*/) {
    // The fields as the record holds them when the window thread gets here, not as they were
    // at the call: a reply taken while the dialog is opening must not put back the fields the
    // opening has just replaced (the SSID and channel it took from the main window).
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (settings_ != nullptr) {
                settings_->Push(Link().Snapshot().settings);
            }
        },
        Qt::QueuedConnection);
}

void QtDesktop::ShowPppoeAlert(AlertDismissal dismissed) {
    QMetaObject::invokeMethod(
        this,
        [this, dismissed] {
            QMessageBox* box = OpenTopmostBox(
                QCoreApplication::translate("Messages",
                                            "PPPoE server has no response.\n\nPlease check your "
                                            "DSL connection or reset the DSL modem."),
                QCoreApplication::translate("MainWindow", "Wavecastor 6851 Control Utility"),
                QMessageBox::Information);
            alerts_.removeAll(nullptr);
            alerts_.append(box);
            connect(box, &QMessageBox::finished, this, [dismissed] { dismissed(); });
        },
        Qt::QueuedConnection);
}

}  // namespace linkpanel
