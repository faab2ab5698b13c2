#pragma once

#include <QString>
#include <QUrl>

#include <cstdint>

// The two pages of the publisher's web site that the window's buttons open.
enum class PublisherPage : std::uint8_t {
    SoftwareUpdate, // "软件更新": the site's root
    MoreLookups,    // "更多查询": the site's list of further lookups
};

// The host of the publisher's web site, a build setting.
QString publisherHost();

// The About page's line: site name, host, and the publisher's motto.
QString publisherLine();

// "http://" + host + the page's path and query + softId + version, nothing escaped. An empty
// QUrl when softId or version holds more than ASCII letters, digits and dots.
QUrl publisherPageUrl(PublisherPage page, const QString &softId, const QString &version);

// Hands the page's address to the desktop's default handler, without waiting; what the desktop
// makes of it is not looked at.
void openPublisherPage(PublisherPage page, const QString &softId, const QString &version);
