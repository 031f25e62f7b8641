// What the dialogs give screen readers beyond what Qt's widgets give them: pictures that
// are pictures, password boxes that keep their secret, focusable read-only fields that show
// where the focus is, and the contents of a window that is shown again.
#pragma once

#include <QLineEdit>
#include <QTimer>

class QPainter;
class QWidget;

namespace linkpanel {

// A password box. Readers get its name, its role and its focus, never its text: neither
// through the text it exposes nor through the change events that carry what was put in.
class PasswordEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit PasswordEdit(QWidget* parent = nullptr);
};

// A notification inside a window. Readers speak a notification when it shows, whatever has
// the focus; Qt 6.4 has no call that announces a text by itself. It has no size: nothing is
// drawn and nothing else moves.
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* parent);
    void Say(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer done_;
};

// Installs, once, how the dialogs' own controls are exposed to readers and which of their
// events reach them. Call before the first control is made.
void InstallAccessibility();

// Gives a window that is about to be shown, and its controls, new identities for readers.
// A reader keeps the states of what it has looked at, and Qt signals "showing" but never
// "visible": a reader that first looked at the window while it was hidden would take it for
// invisible for good. New identities are ones it has kept nothing of; the controls are
// renewed with the window, since a reader also keeps each control's window.
void RenewIdentities(QWidget& window);

// Tells readers that the window's shown controls are on screen. A reader that met the
// window while it was hidden keeps its controls off screen otherwise: Qt announces the
// window's own showing, not that of the controls it brings back with it.
void AnnounceShownControls(QWidget& window);

// Draws the style's focus frame around `control` while it has the keyboard focus; for
// fields the mouse never focuses, so only a keyboard user ever sees it.
void PaintFocusFrame(QWidget& control, QPainter& painter);

}  // namespace linkpanel
