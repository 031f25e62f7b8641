// What the user sees of the program's own texts that the record keeps: the link statuses,
// the WEP state and the connection type. The record keeps them in English, as its rules
// compare them; they are translated only where they are shown.
#pragma once

#include <QString>
#include <string_view>

#include "state/Tooltip.h"

namespace linkpanel {

// The translation of one of the record's own texts; any other text (a name the router
// reported) as it is, decoded as TextCoding.h says.
QString ShownStateText(std::string_view text);

// The tooltip's forms and status words in the installed translation.
TooltipWords TranslatedTooltipWords();

}  // namespace linkpanel
