# The publisher's web site: its name (shown on the About page) and its host (the About page
# and the two web links). Packagers set them with -DPublisherSiteName=... -DPublisherHost=...
# The defaults point at a reserved example domain, so a plain build can reach nobody's site.
set(PublisherSiteName "示例软件" CACHE STRING "Publisher's web-site name, shown on the About page")
set(PublisherHost "www.example.com" CACHE STRING
    "Host name of the publisher's web site (a plain host name, no scheme or path)")

include("${CMAKE_CURRENT_LIST_DIR}/PublisherSettingsCheck.cmake")
qelmaro_check_publisher_settings("${PublisherHost}" "${PublisherSiteName}")
