// Texts between the router's bytes and the desktop's characters. The desktop writes UTF-8;
// bytes that are not UTF-8 come from a router using an older 8-bit encoding and are read
// as Latin-1, one character per byte. Whatever a control was given is sent back as the
// very bytes it came from until the user changes it.
#pragma once

#include <QString>
#include <string>
#include <string_view>

class QLineEdit;
class QWidget;

namespace linkpanel {

// The bytes decoded from UTF-8 when they are valid UTF-8, otherwise read as Latin-1.
QString ShownText(std::string_view bytes);

// Marks the control as showing `shown`, which came from `bytes`.
void RememberBytes(QWidget* control, const QString& shown, std::string_view bytes);
// What a control's `text` is sent as: the remembered bytes when the text is still the one
// they were shown as and the user has not typed into it since, otherwise its UTF-8 form.
std::string BytesFor(const QWidget* control, const QString& text);

// Refuses any edit by the user (typing, pasting, dropping, an input method's commit) that
// would make the edit's UTF-8 form longer than maxBytes and longer than it was; a longer
// text put in by the program stays whole. A refused edit leaves the text as it was and says
// why in a notice under the box for a few seconds, which screen readers take for a
// notification and speak as it appears; until the next change the box's accessible
// description says it too. Once per edit: a second call changes nothing.
void LimitTypedBytes(QLineEdit* edit, int maxBytes);

// What a refused edit says.
QString RefusedEditNotice(int maxBytes);
// The box's notice of a refusal while it is shown, otherwise null.
QWidget* ShownRefusalNotice(const QLineEdit* edit);

}  // namespace linkpanel
