#include "app/Startup.h"

#include "app/Look.h"
#include "app/Unit1.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTranslator>

#include <cstdio>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#endif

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

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// With an X display that cannot be opened (no server there, or one that refuses this user) Qt
// aborts too, with a report that suggests reinstalling. This opens the display Qt is about to
// connect to and closes it again, and returns whether it took the connection; why not, when the
// server said so, goes into `refusal`. Qt's X11 plugin brings the X connection library, so it is
// looked up, not linked (where it is missing, Qt reports that itself), and kept loaded for the
// plugin.
bool xDisplayOpens(const char *display, QByteArray &refusal) {
    void *xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb)
        return true;
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    const auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    if (!connect || !hasError || !disconnect)
        return true;
    // The library writes a server's refusal straight to the error output; catch it in a pipe
    // (never blocking on it) so that it can go into the one line.
    int caught[2] = {-1, -1};
    const int savedError = dup(STDERR_FILENO);
    const bool catching = savedError >= 0 && pipe(caught) == 0;
    if (catching) {
        fcntl(caught[0], F_SETFL, O_NONBLOCK);
        fcntl(caught[1], F_SETFL, O_NONBLOCK);
        dup2(caught[1], STDERR_FILENO);
    }
    void *connection = connect(display, nullptr);
    const bool opens = hasError(connection) == 0;
    disconnect(connection);
    if (catching) {
        dup2(savedError, STDERR_FILENO);
        char text[512];
        const ssize_t length = read(caught[0], text, sizeof text);
        if (length > 0)
            refusal = QByteArray(text, length).replace('\0', ' ').simplified();
        close(caught[0]);
        close(caught[1]);
    }
    if (savedError >= 0)
        close(savedError);
    return opens;
}

// The X display Qt will use: DISPLAY, unless another platform is asked for or, in a Wayland
// session, Qt may take Wayland first.
QByteArray xDisplayToCheck() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() ? qgetenv("XDG_SESSION_TYPE") == "wayland" : !platform.startsWith("xcb"))
        return {};
    return qgetenv("DISPLAY");
}
#endif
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
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QByteArray display = xDisplayToCheck();
    QByteArray refusal;
    if (!display.isEmpty() && !xDisplayOpens(display.constData(), refusal)) {
        if (!refusal.isEmpty())
            refusal = " (the server says: " + refusal + ")";
        std::fprintf(stderr,
                     "qelmaro: cannot open the display %s%s: check that an X server runs there and "
                     "that this user may use it (XAUTHORITY)\n",
                     display.constData(), refusal.constData());
        return 1;
    }
#endif
    // Qt sees only the program's path: no option on the command line may change the program.
    int argc = 1;
    char *argv[] = {programPath, nullptr};
    QApplication app(argc, argv);
    setUpApplication(app);

    TForm1 form;
    // Without a font that holds Chinese characters every text of the window is a row of boxes.
    // The window has set up the font database by now, so asking it costs next to nothing.
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        std::fputs("qelmaro: no font with Chinese characters is installed, so the window's texts "
                   "show as boxes; install one (Debian: fonts-wqy-microhei or fonts-noto-cjk)\n",
                   stderr);
    // Closing the last window, the main one, ends the event loop with status 0; nothing asks
    // it to end with another.
    form.show();
    return QApplication::exec();
}
