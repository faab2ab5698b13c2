#include "links/PublisherLinks.h"

#include "links/PublisherSettings.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace {
QString pathAndQueryUpToId(PublisherPage page) {
    switch (page) {
    case PublisherPage::SoftwareUpdate:
        return QStringLiteral("/?qq=");
    case PublisherPage::MoreLookups:
        return QStringLiteral("/data/List.asp?cls=13&qq=");
    }
    return {};
}

// The id and version go into the address unescaped, so they may hold only these characters.
bool isPlainValue(const QString &text) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9.]+$"));
    return plain.match(text).hasMatch();
}
} // namespace

QString publisherHost() {
    return QString::fromUtf8(kPublisherHost);
}

QString publisherLine() {
    return QString::fromUtf8(kPublisherSiteName) + u' ' + publisherHost() +
           QStringLiteral("      我为人人 人人为我");
}

QUrl publisherPageUrl(PublisherPage page, const QString &softId, const QString &version) {
    if (!isPlainValue(softId) || !isPlainValue(version))
        return {};
    // The host is a plain host name, checked when configuring, and the path is fixed: with
    // plain values the address is exactly what was joined.
    return QUrl(QStringLiteral("http://") + publisherHost() + pathAndQueryUpToId(page) + softId +
                    version,
                QUrl::StrictMode);
}

void openPublisherPage(PublisherPage page, const QString &softId, const QString &version) {
    const QUrl url = publisherPageUrl(page, softId, version);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
