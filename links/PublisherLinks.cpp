#include "links/PublisherLinks.h"

#include "links/PublisherSettings.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace {
constexpr auto kScheme = "http";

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
    const QString pathAndQuery = pathAndQueryUpToId(page) + softId + version;
    const QString address =
        QString::fromLatin1(kScheme) + QStringLiteral("://") + publisherHost() + pathAndQuery;
    const QUrl url(address, QUrl::StrictMode);
    const bool exact = url.isValid() && url.scheme() == QLatin1String(kScheme) &&
                       url.userInfo().isEmpty() && url.port() == -1 &&
                       url.host().compare(publisherHost(), Qt::CaseInsensitive) == 0 &&
                       url.toString() == address;
    return exact ? url : QUrl();
}

void openPublisherPage(PublisherPage page, const QString &softId, const QString &version) {
    const QUrl url = publisherPageUrl(page, softId, version);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
