#include "ui/TextCoding.h"

#include <QAccessible>
#include <QByteArray>
#include <QLineEdit>
#include <QToolTip>
#include <QValidator>
#include <QVariant>

#include "state/Utf8.h"

namespace linkpanel {

namespace {

constexpr const char* SHOWN_TEXT = "linkpanelShownText";
constexpr const char* SHOWN_BYTES = "linkpanelShownBytes";

qsizetype Utf8Size(const QString& text) {
    return text.toUtf8().size();
}

// The one byte-counting rule of a box. The line edit asks it about every change before the
// change is made and takes back, whole, one it calls Invalid; it asks about the program's
// own texts too, and those are always taken. The text before a user's edit is the one the
// box showed at its last change, which textChanged reports after every change it keeps.
class Utf8ByteLimit : public QValidator {
public:
    Utf8ByteLimit(QLineEdit* edit, int maxBytes)
        : QValidator(edit), edit_(edit), maxBytes_(maxBytes), shownBytes_(Utf8Size(edit->text())) {
        // A refused edit changes nothing, so every change is a text taken: the user's or the
        // program's, either way the refusal no longer stands.
        connect(edit, &QLineEdit::textChanged, this, [this] {
            shownBytes_ = Utf8Size(edit_->text());
            Withdraw();
        });
        connect(edit, &QLineEdit::inputRejected, this, [this] { Refused(); });
    }

    State validate(QString& input, int& /*pos*/) const override {
        // setText() leaves the box unmodified until the user's next edit: the program's text.
        if (!edit_->isModified()) {
            return Acceptable;
        }
        const qsizetype size = Utf8Size(input);
        return size <= maxBytes_ || size <= shownBytes_ ? Acceptable : Invalid;
    }

private:
    void Refused() {
        QToolTip::showText(edit_->mapToGlobal(QPoint(0, edit_->height())), notice_, edit_);
        if (edit_->accessibleDescription() == notice_) {
            // Back for a moment, so that a refusal repeated is a change readers announce.
            Describe(described_);
        } else {
            described_ = edit_->accessibleDescription();
        }
        Describe(notice_);
    }
    void Withdraw() {
        if (edit_->accessibleDescription() == notice_) {
            Describe(described_);
            QToolTip::hideText();
        }
    }
    void Describe(const QString& text) {
        edit_->setAccessibleDescription(text);
        QAccessibleEvent changed(edit_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }

    QLineEdit* edit_;
    int maxBytes_;
    qsizetype shownBytes_;
    QString notice_ = RefusedEditNotice(maxBytes_);
    QString described_;  // the box's own description, given back after a refusal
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
    if (edit->validator() == nullptr) {
        edit->setValidator(new Utf8ByteLimit(edit, maxBytes));
    }
}

QString RefusedEditNotice(int maxBytes) {
    return QStringLiteral(
               "Not taken: this box holds at most %1 bytes, and a letter outside "
               "ASCII takes 2 to 4.")
        .arg(maxBytes);
}

}  // namespace linkpanel
