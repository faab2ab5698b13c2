#include "app/HandlerGuard.h"

#include "app/MessageBoxes.h"

#include <QString>

#include <cstdio>
#include <exception>

void runGuarded(QWidget *parent, const std::function<void()> &handler) noexcept {
    QString message;
    try {
        handler();
        return;
    } catch (const std::exception &error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
        message = QStringLiteral("发生了未知错误。");
    }
    try {
        showErrorBox(parent, message);
    } catch (...) {
        // No box can be shown: the error output is the last place left, and the event loop
        // still must not see it.
        std::fputs("qelmaro: an error occurred and its message box could not be shown\n", stderr);
    }
}
