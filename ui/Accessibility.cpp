#include "ui/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFocusRect>

#include "ui/CDialog.h"

namespace linkpanel {

namespace {

// A picture: an image to readers, named by what it shows, rather than a text label whose
// text is empty.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
};

// A password box without a text interface: readers hear its name and role, and what the
// user types only through their own key echo.
class PasswordAccessible : public QAccessibleWidget {
public:
    explicit PasswordAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::EditableText) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.passwordEdit = true;
        return s;
    }
};

// Told by itself, as the desktop's own bubbles are: a reader says a notification after its
// ancestors, and for one inside the window that would be the window's whole description.
class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

// The text of a one-line box or list as a reader reads it. Qt 6.4 gives a line edit's text
// attributes as empty runs (offset, offset), from which a reader pieces the current line
// together one character short ("wireles"); the run here is the whole text. Qt 6.4 gives a
// drop-down list no text and no selection a reader could take its value from ("Channel:
// combo box"); here it has its shown text.
class LineText : public QAccessibleTextInterface {
public:
    virtual QString Whole() const = 0;
    QString text(int startOffset, int endOffset) const override {
        return Whole().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Whole().size()); }
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
};

// A line edit: its text, caret, selection and editing, from the edit itself.
class LineEditAccessible : public QAccessibleWidget,
                           public LineText,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::EditableText) {}
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && !Edit()->isReadOnly()) {
            Edit()->setText(text);
        } else {
            QAccessibleWidget::setText(t, text);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = Edit()->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        return s;
    }

    QString Whole() const override { return Edit()->text(); }
    using LineText::text;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = Edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int /*selectionIndex*/) override { Edit()->deselect(); }
    void setSelection(int /*selectionIndex*/, int startOffset, int endOffset) override {
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    // From the caret's rectangle, which accounts for the scrolled text, and the widths of
    // the characters between the caret and the offset.
    QRect characterRect(int offset) const override {
        const QString shown = Edit()->displayText();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        const QFontMetrics metrics(Edit()->font());
        const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
        const QRect r(x, caret.top(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
        return QRect(Edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (!Edit()->isReadOnly()) {
            Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
        }
    }
};

// A drop-down list: named by its label (tied to it), its value the shown text, its one child
// the list it opens.
class ComboBoxAccessible : public QAccessibleWidget, public LineText {
public:
    explicit ComboBoxAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ComboBox) {}
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value ||
            (t == QAccessible::Name && widget()->accessibleName().isEmpty())) {
            return Combo()->currentText();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == Combo()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == showMenuAction() || actionName == pressAction()) {
            Combo()->showPopup();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

    QString Whole() const override { return Combo()->currentText(); }
    using LineText::text;
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QRect characterRect(int /*offset*/) const override { return rect(); }
    int offsetAtPoint(const QPoint& /*point*/) const override { return 0; }
};

QAccessibleInterface* Interface(const QString& className, QObject* object) {
    if (className == QLatin1String("linkpanel::Announcement")) {
        return new AnnouncementAccessible(static_cast<QWidget*>(object));
    }
    if (className == QLatin1String("linkpanel::IconControl")) {
        return new PictureAccessible(static_cast<QWidget*>(object));
    }
    if (className == QLatin1String("linkpanel::PasswordEdit")) {
        return new PasswordAccessible(static_cast<QWidget*>(object));
    }
    // Qt asks the factories installed last first, so these come before Qt's own.
    if (className == QLatin1String("QLineEdit")) {
        return new LineEditAccessible(static_cast<QWidget*>(object));
    }
    if (className == QLatin1String("QComboBox")) {
        return new ComboBoxAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

// The events that carry a box's text or its selection.
bool CarriesText(QAccessible::Event type) {
    switch (type) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextSelectionChanged:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextAttributeChanged:
        case QAccessible::TextColumnChanged:
        case QAccessible::ValueChanged:
        case QAccessible::SelectionAdd:
        case QAccessible::SelectionRemove:
        case QAccessible::Selection:
            return true;
        default:
            return false;
    }
}

QAccessible::UpdateHandler previousHandler = nullptr;

// The control readers were last told has the focus.
QPointer<QObject> focusTold;

// Qt's line edit reports each change of its text with the text itself, password or not:
// those events of a password box are dropped. So are an edit box's selection and caret
// moves while readers have not been told it has the focus: Qt selects its text as the focus
// comes in, before it tells readers of the focus, and clears the selection as the focus
// leaves; a reader would tell either as news of the box the user was or is not yet in.
void FilterUpdate(QAccessibleEvent* event) {
    if (qobject_cast<PasswordEdit*>(event->object()) != nullptr && CarriesText(event->type())) {
        return;
    }
    if (event->type() == QAccessible::Focus) {
        focusTold = event->object();
    } else if (event->type() == QAccessible::TextSelectionChanged ||
               event->type() == QAccessible::TextCaretMoved) {
        auto* edit = qobject_cast<QLineEdit*>(event->object());
        if (edit != nullptr && (!edit->hasFocus() || focusTold != edit)) {
            return;
        }
    }
    if (previousHandler != nullptr) {
        previousHandler(event);
        return;
    }
    // Without a handler Qt hands the event to the platform's bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&FilterUpdate);
}

}  // namespace

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Gone again before the window could be shown anew with it, which would say it again.
    done_.setSingleShot(true);
    done_.setInterval(2000);
    connect(&done_, &QTimer::timeout, this, &QWidget::hide);
    parent->installEventFilter(this);
}

bool Announcement::eventFilter(QObject* watched, QEvent* event) {
    // Said once: a window shown again would bring it back with it.
    if (watched == parent() && event->type() == QEvent::Hide) {
        done_.stop();
        hide();
    }
    return QWidget::eventFilter(watched, event);
}

void Announcement::Say(const QString& text) {
    setAccessibleName(text);
    hide();
    show();
    done_.start();
}

PasswordEdit::PasswordEdit(QWidget* parent) : QLineEdit(parent) {
    setEchoMode(QLineEdit::Password);
}

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&Interface);
        previousHandler = QAccessible::installUpdateHandler(&FilterUpdate);
        return true;
    }();
    (void)installed;
}

void RenewIdentities(QWidget& window) {
    if (!QAccessible::isActive()) {
        return;
    }
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.append(&window);
    for (QWidget* widget : std::as_const(widgets)) {
        if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        }
    }
}

void AnnounceShownControls(QWidget& window) {
    if (!QAccessible::isActive()) {
        return;
    }
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // An announcement shows only to be said, once.
        if (control->isVisible() && !control->isWindow() &&
            qobject_cast<Announcement*>(control) == nullptr) {
            QAccessibleEvent shown(control, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        }
    }
}

void PaintFocusFrame(QWidget& control, QPainter& painter) {
    if (!control.hasFocus()) {
        return;
    }
    QStyleOptionFocusRect option;
    option.initFrom(&control);
    option.backgroundColor = control.palette().color(control.backgroundRole());
    control.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &control);
}

}  // namespace linkpanel
