// Message boxes in tests: the next modal one answered, the PPPoE alert found.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Answers the next modal message box: records what it showed, then presses OK.
struct SeenBox {
    bool seen = false;
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// The modal one only: the PPPoE alert, which blocks nothing, may be up beside it. It keeps
// looking until a box comes, or until `scope` (when given) goes, with the row of a table
// whose box never came.
inline void AnswerNextBox(SeenBox& seen, QObject* scope = qApp) {
    QTimer::singleShot(0, scope, [&seen, scope] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible()) {
            seen = {true, box->text(), box->windowTitle(), box->icon()};
            box->accept();
            return;
        }
        AnswerNextBox(seen, scope);  // not up yet
    });
}

// The PPPoE alert, when one is on screen.
inline QMessageBox* VisibleAlert() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box != nullptr && box->isVisible() && box->text().startsWith("PPPoE server")) {
            return box;
        }
    }
    return nullptr;
}
