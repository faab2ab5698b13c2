#include "app/MessageBoxes.h"

#include "app/AppTexts.h"

#include <QMessageBox>

namespace {
void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text) {
    QMessageBox box(icon, kApplicationTitle.toString(), text, QMessageBox::Ok, parent);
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
