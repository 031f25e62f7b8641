#include "protocol/Receiver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "protocol/CommandSender.h"
#include "protocol/Endpoint.h"
#include "state/DesktopOps.h"
#include "state/LinkState.h"

namespace linkpanel {
namespace {

std::string DottedDecimal(std::uint32_t networkOrder) {
    in_addr address{};
    address.s_addr = networkOrder;
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address, text, sizeof text);
    return text;
}

void OnDiscovery(std::uint32_t source) {
    const bool first = Link().Update([](LinkState& s) { return !s.routerFound; });
    if (!first) {
        return;
    }
    SetLinkPicture(LinkPicture::PcRouter, true);
    Link().Update([](LinkState& s) { s.routerStatus = TEXT_CONNECTED; });
    ComposeAndUpdateTray();
    Link().Update([&](LinkState& s) { s.routerAddress = DottedDecimal(source); });
    PushMainWindow();
    Link().Update([](LinkState& s) { s.routerFound = true; });
    CurrentDesktop()->ResumePolls();
}

void OnRouterInfo(const RouterInfoReply& info) {
    const bool taken = Link().Update([&](LinkState& s) {
        if (s.infoReceived) {
            return false;
        }
        s.networkName = info.ssid;
        s.tooltipNetworkName = info.ssid;
        return true;
    });
    if (!taken) {
        return;
    }
    ComposeAndUpdateTray();
    Link().Update([&](LinkState& s) {
        s.channel = std::to_string(info.channel);
        if (info.wep == 0) {
            s.wepState = TEXT_WEP_DISABLED;
        } else if (info.wep == 1) {
            s.wepState = TEXT_WEP_ENABLED;
        }
        s.routerName = info.name;
        if (info.wanType == WAN_FIXED_IP) {
            s.connectionType = TEXT_TYPE_IP;
        } else if (info.wanType == WAN_PPPOE) {
            s.connectionType = TEXT_TYPE_PPPOE;
            s.pppoeSeen = true;
        } else {
            s.connectionType = TEXT_TYPE_DYNAMIC;
        }
    });
    PushMainWindow();
    Link().Update([](LinkState& s) { s.infoReceived = true; });
}

void OnSettings(const SettingsReply& reply) {
    const bool taken = Link().Update([&](LinkState& s) {
        if (s.settingsReceived) {
            return false;
        }
        // While the password confirmation is open, what the apply will send stays as the
        // user left it; otherwise the placeholder would go out as the new password.
        if (!s.settings.applyInProgress) {
            s.settings.currentPassword = reply.password;
            s.settings.currentPassword2 = reply.password;
            s.settings.newPassword = PASSWORD_PLACEHOLDER;
            s.settings.retypePassword = PASSWORD_PLACEHOLDER;
        }
        s.routerPassword = reply.password;
        return !s.settings.applyInProgress;
    });
    if (taken) {
        PushSettingsDialog();
    }
    Link().Update([](LinkState& s) { s.settingsReceived = true; });
}

}  // namespace

StatusOutcome JudgeStatus(std::string_view word, StatusCounters counters) {
    StatusOutcome outcome{counters, std::nullopt, false};
    StatusCounters& c = outcome.counters;
    if (word == STATUS_PASS) {
        c.failCount = 0;
        c.alertCount = 0;
        c.alertArmed = true;
        outcome.ispShown = true;
    } else if (word == STATUS_FAIL) {
        if (c.failCount < 2) {
            ++c.failCount;
        }
        if (c.failCount == 2) {
            outcome.ispShown = false;
            if (c.alertArmed && c.pppoeSeen) {
                ++c.alertCount;
            }
            outcome.alert = c.alertCount > 5 && c.pppoeSeen && c.alertArmed;
        } else {
            // A first failure after a PASS is tolerated.
            outcome.ispShown = true;
        }
    }
    return outcome;
}

void ReplyDispatcher::Handle(const Reply& reply, std::uint32_t sourceAddress) {
    switch (reply.opcode) {
        case OP_DISCOVER:
            OnDiscovery(sourceAddress);
            return;
        case OP_ROUTER_INFO_REPLY:
            OnRouterInfo(std::get<RouterInfoReply>(reply.body));
            return;
        case OP_SETTINGS_REPLY:
            // A reply already taken since the request changes nothing.
            if (!Link().Snapshot().settingsReceived) {
                OnSettings(std::get<SettingsReply>(reply.body));
            }
            return;
        case OP_INTERNET_STATUS_REPLY:
            break;
        default:
            return;
    }
    // Only a found router is polled: a status reply while none is found answers no request
    // of ours, and taking it would show a router that is not there until one is found.
    const bool taken = Link().Update([](LinkState& s) {
        if (s.statusReceived || !s.routerFound) {
            return false;
        }
        s.statusReceived = true;
        return true;
    });
    if (!taken) {
        return;
    }
    const std::string& word = std::get<StatusReply>(reply.body).word;
    const StatusOutcome outcome = JudgeStatus(word, Link().Update([this](LinkState& s) {
        return StatusCounters{failCount_, s.alertCount, s.alertArmed, s.pppoeSeen};
    }));
    failCount_ = outcome.counters.failCount;
    if (outcome.ispShown) {
        SetLinkPicture(LinkPicture::RouterIsp, *outcome.ispShown);
        Link().Update([&outcome](LinkState& s) {
            s.ispStatus = *outcome.ispShown ? TEXT_CONNECTED : TEXT_NOT_CONNECTED;
            s.alertCount = outcome.counters.alertCount;
            s.alertArmed = outcome.counters.alertArmed;
        });
    }
    // Blocked until the alert is dismissed. One never answered (the program is ending with
    // it up) restarts no router.
    if (outcome.alert && ShowPppoeAlert()) {
        Link().Update([](LinkState& s) { s.alertArmed = false; });
        SendCommand(CMD_REBOOT);
    }
    Link().Update([](LinkState& s) { s.routerStatus = TEXT_CONNECTED; });
    SetLinkPicture(LinkPicture::PcRouter, true);
    ComposeAndUpdateTray();
}

void RunReceiver(std::stop_token stop) {
    ReplyDispatcher dispatcher;
    // Only a receiver that can be asked to stop wakes up once a second to see the request;
    // the program's own never is, so it sleeps until a datagram comes.
    const int timeoutMs = stop.stop_possible() ? 1000 : -1;
    while (!stop.stop_requested()) {
        // Held only for this datagram, so a replaced socket closes as soon as it is replaced.
        const EndpointRef endpoint = WaitForReadable(stop, timeoutMs);
        if (!endpoint.socket) {
            continue;
        }
        PacketBuffer buffer{};
        sockaddr_in source{};
        socklen_t sourceLength = sizeof source;
        const ssize_t n =
            ::recvfrom(endpoint.socket->fd(), buffer.data(), buffer.size(), MSG_DONTWAIT,
                       reinterpret_cast<sockaddr*>(&source), &sourceLength);
        if (n < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                // A failing socket must not make this loop spin; the next cycle replaces it.
                ::poll(nullptr, 0, 50);
            }
            continue;
        }
        const auto used = std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(n));
        if (const auto reply = AcceptReply(used, endpoint.localAddressValue)) {
            dispatcher.Handle(*reply, source.sin_addr.s_addr);
        }
    }
}

void ReceiverWorker() {
    // A token of no stop source: one that can never be stopped, so the wait has no timeout.
    // (A token of a live source that is never asked can be, and would wake every second.)
    RunReceiver(std::stop_token{});
    for (;;) {
        pause();
    }
}

}  // namespace linkpanel
