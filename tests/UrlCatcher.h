#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

// While it lives, takes every http address the program hands to the desktop, instead of a
// browser, and keeps them in order.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "handle"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }

    QStringList urls;

public slots:
    void handle(const QUrl &url) { urls << url.toString(); }
};
