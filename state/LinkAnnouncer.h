// Which changes of the two links are told to the user unprompted.
#pragma once

#include "state/Desktop.h"

namespace linkpanel {

// Silent until the first connection is complete: the router found and its first Internet
// status in. That answer shows the router-to-Internet link while the PC-to-router link is
// shown, even when it is a failure, which is tolerated once. What start-up shows is no news;
// after that, every change of either link is.
class LinkAnnouncer {
public:
    // A link picture shown or cleared, repeats included: true when it is a change to announce.
    bool Observe(LinkPicture which, bool shown);

private:
    bool pcRouter_ = false;
    bool routerIsp_ = false;
    bool armed_ = false;
};

}  // namespace linkpanel
