#include "app/Startup.h"

#include "app/Look.h"
#include "app/Unit1.h"

#include <QApplication>
#include <QTranslator>

#include <cstdio>

namespace {
// Without a display Qt aborts with a long report; say it in one line instead.
bool displayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}
} // namespace

void setUpApplication(QApplication &app) {
    // A top-level window is its own task-bar entry on every desktop Qt supports. The title is the
    // caption of the program's message boxes; the display name stays unset: Qt would append it
    // to the main window's caption.
    QApplication::setApplicationName(QStringLiteral("Qelmaro"));
    QApplication::setDesktopFileName(QStringLiteral(QELMARO_APP_ID));
    // The interface is Chinese whatever the desktop's language, Qt's own strings too.
    auto *qtChinese = new QTranslator(&app);
    if (qtChinese->load(QStringLiteral(":/translations/qtbase_zh_CN.qm")))
        QCoreApplication::installTranslator(qtChinese);
    applyLook();
}

int runQelmaro(char *programPath) {
    if (!displayAvailable()) {
        std::fputs("qelmaro: no display to show the window on (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set)\n",
                   stderr);
        return 1;
    }
    // Qt sees only the program's path: no option on the command line may change the program.
    int argc = 1;
    char *argv[] = {programPath, nullptr};
    QApplication app(argc, argv);
    setUpApplication(app);

    TForm1 form;
    // Closing the last window, the main one, ends the event loop with status 0; nothing asks
    // it to end with another.
    form.show();
    return QApplication::exec();
}
