#include "ui/CLinkPanelDlg.h"

#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPixmapCache>
#include <cerrno>
#include <cstdlib>
#include <thread>

#include "platform/ActivationChannel.h"
#include "platform/CloseChannel.h"
#include "platform/InstanceGuard.h"
#include "platform/Notifications.h"
#include "platform/Process.h"
#include "platform/TrayIcon.h"
#include "platform/WindowActivation.h"
#include "protocol/CommandSender.h"
#include "protocol/Datagram.h"
#include "protocol/Receiver.h"
#include "res/Pictures.h"
#include "state/Clock.h"
#include "state/Constants.h"
#include "state/DesktopOps.h"
#include "state/Tooltip.h"
#include "supervision/Supervision.h"
#include "ui/Accessibility.h"
#include "ui/CAboutDlg.h"
#include "ui/CTipsDlg.h"
#include "ui/MessageBox.h"
#include "ui/StateTexts.h"
#include "ui/TextCoding.h"

namespace linkpanel {

namespace {

// How long a second copy waits for the running one to answer its show request; one that has
// not answered by then (an older copy, or a hung one) gets the warning as before.
constexpr std::chrono::milliseconds SHOW_REQUEST_TIMEOUT{2000};

// Qt minimises a window on X by also setting the initial state in its WM_HINTS to iconic,
// and leaves it there when the window manager restores the window: the next time the
// window is shown after a hide, the window manager maps it iconified again. Sets the
// initial state back to normal; nothing to do off X.
void MapNormallyNextTime(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr || xcb_connection_has_error(c) || window.windowHandle() == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr);
    if (reply == nullptr) {
        return;
    }
    // WM_HINTS: flags, input, initial_state, ...; flag 2 says initial_state is set.
    constexpr uint32_t STATE_HINT = 2, NORMAL_STATE = 1, ICONIC_STATE = 3;
    if (reply->format == 32 && xcb_get_property_value_length(reply) >= 12) {
        auto* hints = static_cast<uint32_t*>(xcb_get_property_value(reply));
        if ((hints[0] & STATE_HINT) != 0 && hints[2] == ICONIC_STATE) {
            hints[2] = NORMAL_STATE;
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                                32, reply->value_len, hints);
        }
    }
    std::free(reply);
}

}  // namespace

static_assert(static_cast<int>(LinkPicture::PcRouter) == IDC_LINK_PC_ROUTER);
static_assert(static_cast<int>(LinkPicture::RouterIsp) == IDC_LINK_ROUTER_ISP);

CLinkPanelDlg::CLinkPanelDlg(bool runStartup)
    : CDialog(IDD_MAIN),
      // Opening the window asks for the router's information; its five paced copies must
      // not hold the window back for half a second.
      sendCommand([](int selector) { SendCommandInBackground(selector); }),
      runStartup_(runStartup) {
    modal_ = false;
    setWindowIcon(WindowIconResource(128));
    tray_ = new TrayIcon(this);
    trayHosted = [this] { return tray_->IsShown(); };
    channel_ = new CloseChannel(this);
    activation_ = new ActivationChannel(this);
    activation_->onShow = [this](const QString& token) { return OnShowRequest(token); };
    connect(tray_, &TrayIcon::notify, this, &CLinkPanelDlg::OnTrayNotify);
    connect(tray_, &TrayIcon::command, this, &CLinkPanelDlg::OnTrayCommand);
    connect(tray_, &TrayIcon::hostLost, this, &CLinkPanelDlg::OnTrayHostLost);
    connect(channel_, &CloseChannel::received, this, &CLinkPanelDlg::OnCopyData);
    MapCommand(IDC_OPTIONS, ControlEvent::Clicked, [this] { OnOptions(); });
    MapCommand(IDC_TIPS, ControlEvent::Clicked, [this] { OnTips(); });
    NameForReaders();
    // The record's own texts that these labels show, in the user's language.
    for (const char* state : {TEXT_WEP_DISABLED, TEXT_WEP_ENABLED}) {
        ReserveText(IDC_WEP_STATE, ShownStateText(state));
    }
    for (const char* type : {TEXT_TYPE_IP, TEXT_TYPE_PPPOE, TEXT_TYPE_DYNAMIC}) {
        ReserveText(IDC_CONNECTION_TYPE, ShownStateText(type));
    }
    announcement_ = new Announcement(this);
    announceTimer_.setSingleShot(true);
    announceTimer_.setInterval(ANNOUNCE_GATHER_MS);
    connect(&announceTimer_, &QTimer::timeout, this, [this] { Announce(); });
    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, [this] { OnTimer(TIMER_HIDE); });
    connect(&pollTimer_, &QTimer::timeout, this, [this] { OnTimer(TIMER_POLL); });
}

CLinkPanelDlg::~CLinkPanelDlg() {
    // The window's end removes the tray icon and stops the poll.
    tray_->Remove();
    pollTimer_.stop();
}

namespace {
// The status fields in the order of the screen: the two links, then the router's values
// from the first line of their group (connection type) down.
constexpr int STATUS_FIELDS[] = {IDC_LINK_PC_ROUTER, IDC_LINK_ROUTER_ISP, IDC_CONNECTION_TYPE,
                                 IDC_ROUTER_NAME,    IDC_NETWORK_NAME,    IDC_CHANNEL,
                                 IDC_WEP_STATE,      IDC_ROUTER_ADDRESS};
}  // namespace

// What a screen reader needs beyond the texts on screen: the pictures' names, each link's
// state as a field of its own, and every field reachable by Tab. The fields never take the
// focus from the mouse, so the window looks and clicks as before; Tab visits the buttons
// first, as it always did, then the fields.
void CLinkPanelDlg::NameForReaders() {
    const std::pair<int, const char*> pictures[] = {
        {IDC_PC_PICTURE, QT_TRANSLATE_NOOP("Accessibility", "PC")},
        {IDC_ROUTER_PICTURE, QT_TRANSLATE_NOOP("Accessibility", "Router")},
        {IDC_ISP_PICTURE, QT_TRANSLATE_NOOP("Accessibility", "ISP")}};
    for (const auto& [id, name] : pictures) {
        GetDlgItem(id)->setAccessibleName(QCoreApplication::translate("Accessibility", name));
    }
    QWidget* previous = GetDlgItem(IDC_TIPS);
    for (int id : STATUS_FIELDS) {
        QWidget* field = GetDlgItem(id);
        field->setFocusPolicy(Qt::TabFocus);
        setTabOrder(previous, field);
        previous = field;
    }
    DescribeLink(LinkPicture::PcRouter);
    DescribeLink(LinkPicture::RouterIsp);
    GetDlgItem(IDC_CONNECTION_TYPE)->stackUnder(GetDlgItem(IDC_ROUTER_NAME));
}

QString CLinkPanelDlg::LinkText(LinkPicture which) const {
    const char* link = which == LinkPicture::PcRouter
                           ? QT_TRANSLATE_NOOP("Accessibility", "PC to router link")
                           : QT_TRANSLATE_NOOP("Accessibility", "Router to Internet link");
    const char* state = LinkPictureShown(which)
                            ? QT_TRANSLATE_NOOP("Accessibility", "connected")
                            : QT_TRANSLATE_NOOP("Accessibility", "not connected");
    //: A link and its state as a screen reader says them: "PC to router link: connected".
    return QCoreApplication::translate("Accessibility", "%1: %2")
        .arg(QCoreApplication::translate("Accessibility", link),
             QCoreApplication::translate("Accessibility", state));
}

// The link's field is named by the link and its state.
void CLinkPanelDlg::DescribeLink(LinkPicture which) {
    GetDlgItem(static_cast<int>(which))->setAccessibleName(LinkText(which));
    Summarise();
}

// The window's description: every field, each value after its label. Readers speak it with
// the window's title when the window comes up; the fields themselves carry only their values,
// with their labels tied to them, so that nothing is read twice.
void CLinkPanelDlg::Summarise() {
    QStringList sentences;
    for (int id : STATUS_FIELDS) {
        QString sentence;
        if (id == IDC_LINK_PC_ROUTER || id == IDC_LINK_ROUTER_ISP) {
            sentence = LinkText(static_cast<LinkPicture>(id));
        } else {
            auto* value = qobject_cast<QLabel*>(GetDlgItem(id));
            auto* label = qobject_cast<QLabel*>(LabelOf(value));
            if (value == nullptr || value->text().isEmpty() || label == nullptr) {
                continue;
            }
            sentence = label->text() + u' ' + value->text();
        }
        if (!sentence.endsWith(u'.')) {
            sentence += u'.';
        }
        sentences.append(sentence);
    }
    setAccessibleDescription(sentences.join(u' '));
}

void CLinkPanelDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(IDC_NETWORK_NAME, fields_.networkName);
    dx.Text(IDC_ROUTER_NAME, fields_.routerName);
    dx.Text(IDC_CHANNEL, fields_.channel);
    dx.StateText(IDC_WEP_STATE, fields_.wepState);
    dx.Text(IDC_ROUTER_ADDRESS, fields_.routerAddress);
    dx.Text(IDC_LOCAL_ADDRESS, fields_.localAddress);
    dx.Check(IDC_AUTORUN, fields_.autoRun);
    dx.StateText(IDC_CONNECTION_TYPE, fields_.connectionType);
    if (!dx.save()) {
        Summarise();
    }
}

void CLinkPanelDlg::PushFrom(const LinkState& s) {
    fields_ = Fields{.networkName = s.networkName,
                     .routerName = s.routerName,
                     .channel = s.channel,
                     .wepState = s.wepState,
                     .routerAddress = s.routerAddress,
                     .localAddress = s.localAddress,
                     .autoRun = s.autoRun,
                     .connectionType = s.connectionType};
    UpdateData(false);
}

void CLinkPanelDlg::SetLinkPicture(LinkPicture which, bool shown) {
    auto* control = qobject_cast<IconControl*>(GetDlgItem(static_cast<int>(which)));
    // Every answered poll asks for the pictures again; only a change is drawn.
    if (control == nullptr || LinkPictureShown(which) == shown) {
        return;
    }
    if (shown && linkIcon_.isNull()) {
        linkIcon_ = IconResource(145);
    }
    control->SetIcon(shown ? linkIcon_ : QIcon());
    DescribeLink(which);
    if (announcer_.Observe(which, shown) && !toAnnounce_.contains(which)) {
        toAnnounce_.append(which);
        announceTimer_.start();
    }
}

// Tells the links that changed, as they are now. To a user in this program the window says
// it itself, at once and whatever has the focus; elsewhere the desktop's bubble does, which
// a screen reader speaks when the desktop's daemon shows its bubbles to it.
void CLinkPanelDlg::Announce() {
    QList<LinkPicture> links;
    for (LinkPicture which : {LinkPicture::PcRouter, LinkPicture::RouterIsp}) {
        if (toAnnounce_.contains(which)) {
            links.append(which);
        }
    }
    toAnnounce_.clear();
    if (links.isEmpty() || !notificationsWanted) {
        return;
    }
    QStringList sentences;
    QList<int> ids;
    bool connected = true;
    for (LinkPicture which : links) {
        sentences.append(LinkText(which));
        ids.append(static_cast<int>(which));
        connected = connected && LinkPictureShown(which);
    }
    if (QApplication::activeWindow() != nullptr && isVisible() && !isMinimized()) {
        announcement_->Say(sentences.join(u' '));
        return;
    }
    const QString summary = sentences.takeFirst();
    const QString body = sentences.join(u' ');
    if (postNotification) {
        postNotification(ids, summary, body, connected);
        return;
    }
    if (notifications_ == nullptr) {
        notifications_ = new DesktopNotifications(QDBusConnection::sessionBus(), this);
    }
    notifications_->Post(ids, summary, body,
                         connected ? DesktopNotifications::Category::Connected
                                   : DesktopNotifications::Category::Disconnected);
}

void CLinkPanelDlg::SetNotificationsWanted(bool wanted) {
    notificationsWanted = wanted;
    linkpanel::SetNotificationsWanted(wanted);
}

bool CLinkPanelDlg::LinkPictureShown(LinkPicture which) const {
    auto* control = qobject_cast<IconControl*>(GetDlgItem(static_cast<int>(which)));
    return control != nullptr && !control->Icon().isNull();
}

bool CLinkPanelDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (runStartup_) {
        RunStartup();
    }
    return true;
}

void CLinkPanelDlg::RunStartup() {
    const InstanceGuardResult guard = AcquireSingleInstance(INSTANCE_NAME);
    if (guard != InstanceGuardResult::Acquired) {
        if (guard == InstanceGuardResult::Failed) {
            ShowMessageBox(this,
                           QCoreApplication::translate(
                               "Messages", "Create mutex error! Application will terminate!"),
                           QCoreApplication::translate("Messages", "Error"), QMessageBox::Critical);
        } else if (RequestShow(QString::fromLatin1(INSTANCE_NAME), LaunchToken(),
                               SHOW_REQUEST_TIMEOUT) != ShowAnswer::Shown) {
            // A tray shows the running copy's icon (or the running copy did not answer):
            // the way to it is that icon.
            ShowMessageBox(this,
                           QCoreApplication::translate("Messages",
                                                       "Application is already exist, please "
                                                       "double-click the icon in the system tray."),
                           QCoreApplication::translate("Messages", "Warning"),
                           QMessageBox::Warning);
        }
        tray_->Remove();
        ExitProcess(0);
    }

    // There is no sockets library to start on Linux; what can be missing is IPv4 itself,
    // a kernel without AF_INET, which no later step could get past.
    const int probe = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (probe < 0 && errno == EAFNOSUPPORT) {
        ShowMessageBox(this, QCoreApplication::translate("Messages", "Load Winsock DLL fail!"),
                       QCoreApplication::translate("Messages", "Error"), QMessageBox::Critical);
        ExitProcess(0);
    }
    if (probe >= 0) {
        ::close(probe);
    }

    notificationsWanted = NotificationsWanted();
    linkpanel::SetLinkPicture(LinkPicture::RouterIsp, false);
    linkpanel::SetLinkPicture(LinkPicture::PcRouter, false);
    Link().Update([](LinkState& s) { s.autoRun = true; });
    PushMainWindow();
    tray_->Add(ShownText(CutTooltip(ComposeInitialTooltip(Link().Snapshot()))));

    StartDiscovery();
    std::thread([] { ReceiverWorker(); }).detach();

    // The 200 ms count from the moment the window is on screen, not from before it is
    // first shown, so that it really is seen at start. Seen, not focused: keys typed at login
    // stay where the user typed them (an Escape would end the program), and a screen reader
    // does not take the window for the active one once it is gone again.
    hideOnShow_ = true;
    setAttribute(Qt::WA_ShowWithoutActivating);
    StartPolls();
    // A QTimer has no failure to report: start() cannot fail once the event loop exists.
    // What is left is an id the event dispatcher did not hand out, seen as an inactive timer.
    if (!pollTimer_.isActive()) {
        ShowMessageBox(this, QCoreApplication::translate("Messages", "Warring! Can not set timer!"),
                       ApplicationName(), QMessageBox::NoIcon);
        EndDialog(IDCANCEL);
        return;
    }
    channel_->Listen(QString::fromLatin1(INSTANCE_NAME));
    activation_->Listen(QString::fromLatin1(INSTANCE_NAME));
}

void CLinkPanelDlg::showEvent(QShowEvent* event) {
    CDialog::showEvent(event);
    if (hideOnShow_) {
        hideOnShow_ = false;
        hideTimer_.start(HIDE_DELAY);
    }
}

void CLinkPanelDlg::OnTimer(int id) {
    if (id == TIMER_HIDE) {
        hideTimer_.stop();
        Withdraw();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    const bool polled = OnTimerEvent();
    if (id != TIMER_POLL) {
        return;
    }
    if (!polled) {
        // While no router is found the ticks do nothing: none until ResumePolls.
        pollTimer_.stop();
    } else if (pollTimer_.interval() != POLL_PERIOD.count()) {
        pollTimer_.setInterval(POLL_PERIOD);  // the first tick after a resume
    }
}

void CLinkPanelDlg::StartPolls() {
    pollStart_ = CurrentClock().Now();
    polling_ = true;
    pollTimer_.start(POLL_PERIOD);
}

void CLinkPanelDlg::ResumePolls() {
    if (pollTimer_.isActive() || !polling_) {
        return;
    }
    // The next tick of the phase the timer had; on a tick's very moment, at once.
    const auto sinceStart =
        std::chrono::duration_cast<std::chrono::milliseconds>(CurrentClock().Now() - pollStart_);
    pollTimer_.start((POLL_PERIOD - sinceStart % POLL_PERIOD) % POLL_PERIOD);
}

// Into the tray while a host shows the icon. Without one (no panel yet, a desktop without a
// tray) a hidden window could never come back: it is minimised instead, so the window
// manager's task list, dock or overview still offers it.
void CLinkPanelDlg::Withdraw() {
    if (trayHosted()) {
        hide();
    } else {
        showMinimized();
    }
    // The style's pixmaps, cached for the window's painting, arm a 30 s flush timer; dropped
    // with the window out of sight, they leave it nothing to wake for.
    QPixmapCache::clear();
}

void CLinkPanelDlg::Open() {
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    Link().Update([](LinkState& s) { s.infoReceived = false; });
    sendCommand(CMD_GET_ROUTER_INFO);
    if (isHidden()) {
        MapNormallyNextTime(*this);
    }
    showNormal();  // also out of the minimised state a trayless start left it in
    raise();
    activateWindow();
}

void CLinkPanelDlg::OnTrayNotify(int mouseMessage) {
    if (mouseMessage == MOUSE_LEFT_DOUBLE_CLICK) {
        Open();
    } else if (mouseMessage == MOUSE_RIGHT_DOWN) {
        // The menu itself is the tray icon's; the window only comes to the front.
        raise();
        activateWindow();
    }
}

void CLinkPanelDlg::OnTrayCommand(int id) {
    if (id == ID_TRAY_OPEN) {
        Open();
    } else if (id == ID_TRAY_EXIT) {
        tray_->Remove();
        ExitProcess(0);
    }
}

// The tray host went away for good and took the way back to a hidden window with it: the
// window is minimised, as without a tray, so the window manager still offers it. Once a host
// shows the icon again, the next close withdraws the window into it.
void CLinkPanelDlg::OnTrayHostLost() {
    if (!isHidden()) {
        return;
    }
    // A dialog shown from hidden drops a minimised state asked for before: shown first, then
    // minimised, without taking the focus from what the user is doing.
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    showMinimized();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

// On a desktop without a tray, starting the program again is how its window is reached.
bool CLinkPanelDlg::OnShowRequest(const QString& token) {
    if (trayHosted()) {
        return false;
    }
    const bool hidden = isHidden();
    Open();
    ActivateWindow(windowHandle(), token, hidden);
    return true;
}

void CLinkPanelDlg::OnCopyData() {
    exitAllowed_ = true;
    Link().Update([](LinkState& s) { s.exitAllowed = true; });
    ShowMessageBox(this, QCoreApplication::translate("Messages", "hi"), ApplicationName(),
                   QMessageBox::Warning);
}

void CLinkPanelDlg::OnClose() {
    if (exitAllowed_) {
        CDialog::OnClose();
    } else {
        Withdraw();
    }
}

void CLinkPanelDlg::OnOptions() {
    if (SettingsDialog) {
        SettingsDialog();
    }
}

void CLinkPanelDlg::OnTips() {
    if (TipsDialog) {
        TipsDialog();
    } else if (linkpanel::TipsDialog() != nullptr) {
        linkpanel::TipsDialog()->DoModal();
    } else {
        CTipsDlg tips(this);
        tips.DoModal();
    }
}

void CLinkPanelDlg::OnAbout() {
    CAboutDlg about(this);
    about.DoModal();
}

void CLinkPanelDlg::contextMenuEvent(QContextMenuEvent* event) {
    // The window manager owns the title-bar menu, so the About item lives in the window's
    // own context menu, after a separator as it would be there.
    const QString text =
        QCoreApplication::translate(STRING_CONTEXT, LoadStringResource(IDS_ABOUTBOX));
    if (text.isEmpty()) {
        return;
    }
    QMenu menu(this);
    QAction* notify =
        menu.addAction(QCoreApplication::translate("MainWindow", "&Notify of Link Changes"), this,
                       [this](bool on) { SetNotificationsWanted(on); });
    notify->setCheckable(true);
    notify->setChecked(notificationsWanted);
    menu.addSeparator();
    QAction* about = menu.addAction(text, this, &CLinkPanelDlg::OnAbout);
    // From the keyboard the item starts selected, so Enter opens the box.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        menu.setActiveAction(about);
    }
    menu.exec(event->globalPos());
}

void CLinkPanelDlg::keyPressEvent(QKeyEvent* event) {
    // Shift+F10 is the Menu key of keyboards that have none. The X platform turns the Menu
    // key itself into a context-menu request; this key reaches the window as a plain key.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QWidget* focus = focusWidget();
        const QPoint at =
            focus != nullptr ? focus->mapTo(this, focus->rect().center()) : rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, mapToGlobal(at),
                                  event->modifiers());
        contextMenuEvent(&request);
        return;
    }
    CDialog::keyPressEvent(event);
}

}  // namespace linkpanel
