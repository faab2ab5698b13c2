#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of outer size `window` goes to be centred on `desktop` (the area spanned by all
// screens): halves rounded down, and never left of or above the desktop's top-left corner.
inline QPoint centredOnDesktop(const QRect &desktop, const QSize &window) {
    const int left = desktop.left() + desktop.width() / 2 - window.width() / 2;
    const int top = desktop.top() + desktop.height() / 2 - window.height() / 2;
    return {qMax(left, desktop.left()), qMax(top, desktop.top())};
}
