# The publisher's web site: its name (shown on the About page) and its host (the About page
# and the two web links). Packagers set them with -DPublisherSiteName=... -DPublisherHost=...
# The defaults point at a reserved example domain, so a plain build can reach nobody's site.
set(PublisherSiteName "示例软件站" CACHE STRING "Publisher's web-site name, shown on the About page")
set(PublisherHost "www.example.com" CACHE STRING
    "Host name of the publisher's web site (a plain host name, no scheme or path)")

# The host goes into http:// addresses handed to the desktop: only a plain DNS host name is
# accepted, so no setting can add a scheme, user info, port, path or query.
set(_label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
string(LENGTH "${PublisherHost}" _host_length)
if(NOT PublisherHost MATCHES "^${_label}(\\.${_label})*$" OR _host_length GREATER 253)
    message(FATAL_ERROR
        "PublisherHost must be a plain host name (letters, digits, hyphens and dots, "
        "e.g. www.example.com; no scheme, path, query, port, space or user info), "
        "got: '${PublisherHost}'")
endif()

# The site name is shown as plain text on one line.
string(LENGTH "${PublisherSiteName}" _name_length)
if(_name_length EQUAL 0 OR _name_length GREATER 120
   OR PublisherSiteName MATCHES "[\r\n\t\"\\\\<>&]")
    message(FATAL_ERROR
        "PublisherSiteName must be 1 to 120 characters of one line, without tabs, quotes, "
        "backslashes or the characters < > &, got: '${PublisherSiteName}'")
endif()
