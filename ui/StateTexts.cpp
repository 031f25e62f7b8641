#include "ui/StateTexts.h"

#include <QCoreApplication>
#include <string_view>

#include "state/Constants.h"
#include "ui/TextCoding.h"

namespace linkpanel {

namespace {

constexpr const char* CONTEXT = "LinkState";

// The record's texts as lupdate finds them; each must be the very literal the core keeps.
constexpr const char* STATE_TEXTS[] = {
    QT_TRANSLATE_NOOP("LinkState", "Connected"),
    QT_TRANSLATE_NOOP("LinkState", "Not connected"),
    QT_TRANSLATE_NOOP("LinkState", "Disabled"),
    QT_TRANSLATE_NOOP("LinkState", "Enabled"),
    QT_TRANSLATE_NOOP("LinkState", "IP connection type specified."),
    QT_TRANSLATE_NOOP("LinkState", "PPPoE connection type specified."),
    QT_TRANSLATE_NOOP("LinkState", "Dynamic IP connection type specified."),
};
static_assert(std::string_view(STATE_TEXTS[0]) == TEXT_CONNECTED);
static_assert(std::string_view(STATE_TEXTS[1]) == TEXT_NOT_CONNECTED);
static_assert(std::string_view(STATE_TEXTS[2]) == TEXT_WEP_DISABLED);
static_assert(std::string_view(STATE_TEXTS[3]) == TEXT_WEP_ENABLED);
static_assert(std::string_view(STATE_TEXTS[4]) == TEXT_TYPE_IP);
static_assert(std::string_view(STATE_TEXTS[5]) == TEXT_TYPE_PPPOE);
static_assert(std::string_view(STATE_TEXTS[6]) == TEXT_TYPE_DYNAMIC);

}  // namespace

QString ShownStateText(std::string_view text) {
    for (const char* own : STATE_TEXTS) {
        if (text == own) {
            return QCoreApplication::translate(CONTEXT, own);
        }
    }
    return ShownText(text);
}

TooltipWords TranslatedTooltipWords() {
    const auto utf8 = [](const QString& s) { return s.toStdString(); };
    TooltipWords words;
    //: The tooltip when the icon first shows. %1 is the router's status, %2 the Internet's,
    //: %3 the wireless network name. The whole tip is cut after 63 bytes of UTF-8, so keep it
    //: short: what is cut is the network name.
    words.initialForm =
        utf8(QCoreApplication::translate("Tooltip", "Router : %1\nISP : %2\nNetwork name : %3"));
    //: The tooltip from then on; as above. The spaces around the line breaks are the
    //: English text's own and need not be kept.
    words.statusForm = utf8(
        QCoreApplication::translate("Tooltip", " Router : %1 \n ISP : %2 \n Network name : %3"));
    words.connected = utf8(ShownStateText(TEXT_CONNECTED));
    words.notConnected = utf8(ShownStateText(TEXT_NOT_CONNECTED));
    return words;
}

}  // namespace linkpanel
