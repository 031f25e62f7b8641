// The tray icon's texts and picture, as pure functions of the record.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "state/Constants.h"
#include "state/Desktop.h"

namespace linkpanel {

inline constexpr std::size_t TOOLTIP_LIMIT = 63;

// The words a tooltip is made of, in the user's language (UTF-8); English by default. A form
// holds %1 for the router status, %2 for the Internet status and %3 for the network name.
// The record keeps its status literals whatever the language: only what is shown of them
// changes.
struct TooltipWords {
    std::string initialForm = "Router : %1\nISP : %2\nNetwork name : %3";
    std::string statusForm = " Router : %1 \n ISP : %2 \n Network name : %3";
    std::string connected = TEXT_CONNECTED;
    std::string notConnected = TEXT_NOT_CONNECTED;
};

// The words every later composition uses; set at start, before any worker runs.
void SetTooltipWords(TooltipWords words);
TooltipWords CurrentTooltipWords();

// "Router : …\nISP : …\nNetwork name : …", used once, when the icon is added.
std::string ComposeInitialTooltip(const LinkState& s);
// " Router : … \n ISP : … \n Network name : …", used by every later update.
std::string ComposeTooltip(const LinkState& s);
// Either form in the given words. A network name that is not UTF-8 is given as UTF-8 when
// the words are not plain ASCII, so that the whole tip is read in one encoding.
std::string ComposeTooltip(const LinkState& s, const TooltipWords& words, bool initial);
// At most the first 63 bytes, ending on a whole character (UTF-8 is never cut inside
// a character).
std::string CutTooltip(std::string_view text);
// Connected (128) only when ispStatus is exactly "Connected".
TrayPicture TrayPictureFor(std::string_view ispStatus);

}  // namespace linkpanel
