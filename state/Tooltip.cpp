/*
 * Builds the tray tooltip text and picks the tray picture from a link record, using one
 * process-wide set of words guarded by a mutex. SetTooltipWords replaces those words, and
 * CurrentTooltipWords hands out a copy, so a composition works on a snapshot without holding the
 * lock. Composing maps status literals to the words' language, turns a non-UTF-8 network name into
 * UTF-8 when the words are not all ASCII, and fills the form's placeholders.
 */
#include "state/Tooltip.h"

#include <algorithm>
#include <mutex>

#include "state/Utf8.h"

namespace linkpanel {

namespace {

std::mutex wordsMutex;
TooltipWords& Words() {
    static TooltipWords words;
    return words;
}

// The status literal as the words say it; anything else as it is.
const std::string& ShownStatus(const std::string& status, const TooltipWords& words) {
    if (status == TEXT_CONNECTED) {
        return words.connected;
    }
    if (status == TEXT_NOT_CONNECTED) {
        return words.notConnected;
    }
    return status;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The form with %1, %2 and %3 replaced in one pass, so that a "%3" inside the network name
// stays as it is.
std::string Fill(std::string_view form, const std::string (&args)[3]) {
    std::string out;
    for (std::size_t i = 0; i < form.size(); ++i) {
        // A '%' at the end, or one followed by anything but 1 to 3, is copied as is. For example,
        // form "%1/%3" with args {"A","B","x%2"} gives "A/x%2".
        if (form[i] == '%' && i + 1 < form.size() && form[i + 1] >= '1' && form[i + 1] <= '3') {
            out += args[form[i + 1] - '1'];
            ++i;
        } else {
            out += form[i];
        }
    }
    return out;
}

}  // namespace

void SetTooltipWords(TooltipWords words) {
    std::lock_guard lock(wordsMutex);
    Words() = std::move(words);
}

TooltipWords CurrentTooltipWords() {
    std::lock_guard lock(wordsMutex);
    // Copied while the lock is held, so a concurrent SetTooltipWords cannot change the words
    // during a composition.
    return Words();
}

std::string ComposeTooltip(const LinkState& s, const TooltipWords& words, bool initial) {
    const std::string& form = initial ? words.initialForm : words.statusForm;
    // A copy, because it may be replaced by its converted form below.
    std::string name = s.tooltipNetworkName;
    if (!IsUtf8(name) &&
        !(IsAscii(form) && IsAscii(words.connected) && IsAscii(words.notConnected))) {
        name = Latin1ToUtf8(name);
    }
    const std::string args[3] = {ShownStatus(s.routerStatus, words),
                                 ShownStatus(s.ispStatus, words), name};
    return Fill(form, args);
}

std::string ComposeInitialTooltip(const LinkState& s) {
    return ComposeTooltip(s, CurrentTooltipWords(), true);
}

std::string ComposeTooltip(const LinkState& s) {
    return ComposeTooltip(s, CurrentTooltipWords(), false);
}

std::string CutTooltip(std::string_view text) {
    // For example, 70 ASCII bytes give the first 63. With valid UTF-8 whose 2-byte letter spans
    // bytes 62 and 63, the result is 62 bytes.
    return std::string(text.substr(0, WholeCharactersWithin(text, TOOLTIP_LIMIT)));
}

TrayPicture TrayPictureFor(std::string_view ispStatus) {
    return ispStatus == TEXT_CONNECTED ? TrayPicture::Connected : TrayPicture::NotConnected;
}

}  // namespace linkpanel
