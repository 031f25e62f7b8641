// SendCommand: the one way the monitor speaks to the router.
#pragma once

#include <chrono>

#include "protocol/Datagram.h"
#include "state/LinkState.h"

namespace linkpanel {

// Builds the request for selector 1..6 in a buffer of its own and sends it to
// 234.2.3.4:7000 its fixed number of times, each copy through the endpoint current at
// that moment, sleeping 100 ms after every copy. Failures are ignored. Selector 5 carries
// the record's settings fields as they are; when they do not fit, nothing is sent.
void SendCommand(int selector);

// SendCommand followed by a sleep of `then`, on the same schedule, with the last copy's
// pause and `then` slept as one: a wake-up fewer for callers that pause after a request.
void SendCommandThenSleep(int selector, std::chrono::milliseconds then);

// SendCommand for a caller that must not wait out the pauses between the copies: the thread
// that runs the windows. The request is composed before it returns; the copies go out on a
// thread of their own that nobody joins.
void SendCommandInBackground(int selector);
// The same with the settings the caller pulled from the settings dialog: the set command
// (selector 5) carries these, whatever the record holds by then. A text the set command
// cannot carry whole is refused: its error is returned and nothing is sent.
EncodeError SendCommandInBackground(int selector, const SettingsFields& settings);

}  // namespace linkpanel
