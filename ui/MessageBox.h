// Message boxes: text, caption and icon exactly as given, owned by a window or by none.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace linkpanel {

// The executable's file name without directory and extension ("linkpanel"); the caption
// of every box that names no caption of its own.
QString ApplicationName();

// Shows a box with an OK button and waits until it is dismissed; returns QMessageBox::Ok.
// It blocks the owner's windows, or every window when it has no owner.
int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption,
                   QMessageBox::Icon icon);

// Opens a box with an OK button and no owner that stays above every other window of the
// session without blocking input to any, and returns at once; it deletes itself when
// dismissed, after its finished signal.
QMessageBox* OpenTopmostBox(const QString& text, const QString& caption, QMessageBox::Icon icon);

}  // namespace linkpanel
