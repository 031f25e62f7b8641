/*
 * Reports link-picture changes, staying silent until the router-to-Internet link is first shown
 * while the PC-to-router link is shown.
 */
#include "state/LinkAnnouncer.h"

namespace linkpanel {

bool LinkAnnouncer::Observe(LinkPicture which, bool shown) {
    bool& state = which == LinkPicture::PcRouter ? pcRouter_ : routerIsp_;
    const bool changed = state != shown;
    state = shown;
    if (!armed_) {
        armed_ = which == LinkPicture::RouterIsp && shown && pcRouter_;
        return false;
    }
    return changed;
}

}  // namespace linkpanel
