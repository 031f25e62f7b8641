#include "ui/TextCoding.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>
#include <QVariant>
#include <algorithm>
#include <chrono>

#include "state/Utf8.h"

namespace linkpanel {

namespace {

constexpr const char* SHOWN_TEXT = "linkpanelShownText";
constexpr const char* SHOWN_BYTES = "linkpanelShownBytes";
constexpr const char* REFUSAL_NOTICE = "linkpanelRefusalNotice";

qsizetype Utf8Size(const QString& text) {
    return text.toUtf8().size();
}

// The notice of a refusal, over the dialog by its box. To a screen reader it is a
// notification, which readers speak as it appears, whatever has the focus: a change of the
// box's own description is not heard (Qt 6.4 announces it without the new text).
QAccessibleInterface* NoticeAsNotification(const QString& /*className*/, QObject* object) {
    if (object != nullptr && object->isWidgetType() && object->objectName() == REFUSAL_NOTICE) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

QLabel* MakeNotice(QLineEdit* edit, const QString& text) {
    static const bool installed = [] {
        QAccessible::installFactory(NoticeAsNotification);
        return true;
    }();
    (void)installed;
    // A child of the dialog, not a window of its own: clicks go through it to the boxes it
    // covers, and it never leaves the dialog.
    auto* notice = new QLabel(edit->window());
    // Named before anything else: its accessible interface is made, and kept, at the first
    // change a reader could be told of.
    notice->setObjectName(REFUSAL_NOTICE);
    notice->setText(text);
    notice->setAccessibleName(text);
    notice->setWordWrap(true);
    notice->setMargin(3);
    notice->setFrameStyle(QFrame::Box | QFrame::Plain);
    notice->setAutoFillBackground(true);
    notice->setBackgroundRole(QPalette::ToolTipBase);
    notice->setForegroundRole(QPalette::ToolTipText);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->hide();
    return notice;
}

// The one byte-counting rule of a box. The line edit asks it about every change before the
// change is made and takes back, whole, one it calls Invalid; it asks about the program's
// own texts too, and those are always taken. The text before a user's edit is the one the
// box showed at its last change, which textChanged reports after every change it keeps.
class Utf8ByteLimit : public QValidator {
public:
    Utf8ByteLimit(QLineEdit* edit, int maxBytes)
        : QValidator(edit),
          edit_(edit),
          maxBytes_(maxBytes),
          shownBytes_(Utf8Size(edit->text())),
          notice_(MakeNotice(edit, RefusedEditNotice(maxBytes))) {
        // A refused edit changes nothing, so every change is a text taken: the user's or the
        // program's, either way the refusal no longer stands.
        connect(edit, &QLineEdit::textChanged, this, [this] {
            shownBytes_ = Utf8Size(edit_->text());
            Withdraw();
        });
        connect(edit, &QLineEdit::inputRejected, this, [this] { Refused(); });
        // It speaks of this box only: gone when the focus leaves it.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old) {
            if (old == edit_) {
                hide_.stop();
                notice_->hide();
            }
        });
        hide_.setSingleShot(true);
        connect(&hide_, &QTimer::timeout, notice_, &QWidget::hide);
    }

    State validate(QString& input, int& /*pos*/) const override {
        // setText() leaves the box unmodified until the user's next edit: the program's text.
        if (!edit_->isModified()) {
            return Acceptable;
        }
        const qsizetype size = Utf8Size(input);
        return size <= maxBytes_ || size <= shownBytes_ ? Acceptable : Invalid;
    }

    QWidget* ShownNotice() const { return notice_->isVisible() ? notice_ : nullptr; }

private:
    void Refused() {
        // Shown anew each time, so that a refusal repeated is announced again: across the
        // dialog under the box, or over it where the dialog ends first.
        notice_->hide();
        const QWidget* dialog = notice_->parentWidget();
        notice_->setFixedWidth(dialog->width() - 2 * NOTICE_MARGIN);
        notice_->setFixedHeight(notice_->heightForWidth(notice_->width()));
        const QRect box(edit_->mapTo(dialog, QPoint(0, 0)), edit_->size());
        int y = box.bottom() + NOTICE_MARGIN;
        if (y + notice_->height() > dialog->height()) {
            y = box.top() - NOTICE_MARGIN - notice_->height();
        }
        notice_->move(NOTICE_MARGIN, std::max(y, 0));
        notice_->raise();
        notice_->show();
        hide_.start(NOTICE_SHOWN);
        // Read with the box when the focus comes back to it.
        if (edit_->accessibleDescription() != notice_->text()) {
            described_ = edit_->accessibleDescription();
            edit_->setAccessibleDescription(notice_->text());
        }
    }
    void Withdraw() {
        hide_.stop();
        notice_->hide();
        if (edit_->accessibleDescription() == notice_->text()) {
            edit_->setAccessibleDescription(described_);
        }
    }

    static constexpr int NOTICE_MARGIN = 2;  // px between the notice and the box or the edge
    static constexpr std::chrono::milliseconds NOTICE_SHOWN{5000};

    QLineEdit* edit_;
    int maxBytes_;
    qsizetype shownBytes_;
    QLabel* notice_;  // a child of the dialog, so it goes with it
    QTimer hide_;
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

QWidget* ShownRefusalNotice(const QLineEdit* edit) {
    const auto* limit = dynamic_cast<const Utf8ByteLimit*>(edit->validator());
    return limit != nullptr ? limit->ShownNotice() : nullptr;
}

QString RefusedEditNotice(int maxBytes) {
    return QCoreApplication::translate("Messages",
                                       "Not taken: this box holds at most %1 bytes, and a letter "
                                       "outside ASCII takes 2 to 4.")
        .arg(maxBytes);
}

}  // namespace linkpanel
