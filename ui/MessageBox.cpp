#include "ui/MessageBox.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace linkpanel {

QString ApplicationName() {
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty()) {
        return QFileInfo(args.first()).completeBaseName();
    }
    return QCoreApplication::applicationName();
}

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption,
                   QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    return box.exec();
}

QMessageBox* OpenTopmostBox(const QString& text, const QString& caption, QMessageBox::Icon icon) {
    auto* box = new QMessageBox(icon, caption, text, QMessageBox::Ok);
    box->setWindowModality(Qt::NonModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    return box;
}

}  // namespace linkpanel
