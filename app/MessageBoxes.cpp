#include "app/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text) {
    // Captioned with the application title, never with the main window's caption.
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
} // namespace

void showNotice(QWidget *parent, const QString &text) {
    showMessage(parent, QMessageBox::Information, text);
}

void showErrorBox(QWidget *parent, const QString &message) {
    showMessage(parent, QMessageBox::Critical, message);
}
