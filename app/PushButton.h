#pragma once

#include <QPushButton>

// A push button that Enter and Return press as Space does, while it has the focus. Qt's way to
// that, auto-default, makes the focused button report itself as the window's default button,
// which a screen reader then announces; this window has no default button.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
