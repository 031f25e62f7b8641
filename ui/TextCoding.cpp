#include "ui/TextCoding.h"

#include <QByteArray>
#include <QLineEdit>
#include <QVariant>

#include "state/Utf8.h"

namespace linkpanel {

namespace {

constexpr const char* SHOWN_TEXT = "linkpanelShownText";
constexpr const char* SHOWN_BYTES = "linkpanelShownBytes";
QString ByteLimitName() {
    return QStringLiteral("typedByteLimit");
}

qsizetype Utf8Size(const QString& text) {
    return text.toUtf8().size();
}

// The edit's text before the user's edit is taken back when the edit grows it past the
// limit. textChanged keeps the last two texts: whichever of the two signals comes first,
// the text before the edit is the one that differs from the edited text.
class ByteLimit : public QObject {
public:
    ByteLimit(QLineEdit* edit, int maxBytes) : QObject(edit), current_(edit->text()) {
        setObjectName(ByteLimitName());
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            previous_ = current_;
            current_ = text;
        });
        connect(edit, &QLineEdit::textEdited, this, [this, edit, maxBytes](const QString& text) {
            const QString before = current_ == text ? previous_ : current_;
            const qsizetype size = Utf8Size(text);
            if (size > maxBytes && size > Utf8Size(before)) {
                const qsizetype cursor = edit->cursorPosition() - (text.size() - before.size());
                edit->setText(before);
                edit->setCursorPosition(static_cast<int>(cursor));
            }
        });
    }

private:
    QString previous_, current_;
};

}  // namespace

QString ShownText(std::string_view bytes) {
    const auto size = static_cast<qsizetype>(bytes.size());
    return IsUtf8(bytes) ? QString::fromUtf8(bytes.data(), size)
                         : QString::fromLatin1(bytes.data(), size);
}

void RememberBytes(QWidget* control, const QString& shown, std::string_view bytes) {
    control->setProperty(SHOWN_TEXT, shown);
    control->setProperty(SHOWN_BYTES,
                         QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string BytesFor(const QWidget* control, const QString& text) {
    // An edit the user typed into is the user's text, even when it reads the same.
    const auto* edit = qobject_cast<const QLineEdit*>(control);
    const QVariant shown = control->property(SHOWN_TEXT);
    if (shown.isValid() && shown.toString() == text && (edit == nullptr || !edit->isModified())) {
        return control->property(SHOWN_BYTES).toByteArray().toStdString();
    }
    return text.toUtf8().toStdString();
}

void LimitTypedBytes(QLineEdit* edit, int maxBytes) {
    if (edit->findChild<QObject*>(ByteLimitName(), Qt::FindDirectChildrenOnly) == nullptr) {
        new ByteLimit(edit, maxBytes);
    }
}

}  // namespace linkpanel
