#pragma once

class QString;
class QWidget;

// The program's modal message boxes: captioned with the application title, one OK button ("确定").
void showNotice(QWidget *parent, const QString &text);
void showErrorBox(QWidget *parent, const QString &message);
