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
    // Modal over its owner's windows only, as the dialogs are: the PPPoE alert, which has
    // no owner, stays answerable.
    box.setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    return box.exec();
}

QMessageBox* OpenTopmostBox(const QString& text, const QString& caption, QMessageBox::Icon icon) {
    auto* box = new QMessageBox(icon, caption, text, QMessageBox::Ok);
    box->setWindowModality(Qt::NonModal);
    // A box of its own has no owner to keep it small: only a caption, a system menu and
    // a close box, as a modal one gets.
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::WindowStaysOnTopHint);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    return box;
}

}  // namespace linkpanel
