# Checks the publisher build settings. Also runs as a script, so the checks can be tested:
#   cmake -DPublisherHost=... -DPublisherSiteName=... -P cmake/PublisherSettingsCheck.cmake
function(qelmaro_check_publisher_settings host site_name)
    # The host goes into http:// addresses handed to the desktop: only a plain DNS host name is
    # accepted, so no setting can add a scheme, user info, port, path or query.
    set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
    string(LENGTH "${host}" host_length)
    if(NOT host MATCHES "^${label}(\\.${label})*$" OR host_length GREATER 253)
        message(FATAL_ERROR
            "PublisherHost must be a plain host name (letters, digits, hyphens and dots, "
            "e.g. www.example.com; no scheme, path, query, port, space or user info), "
            "got: '${host}'")
    endif()

    # The site name is shown as plain text on one line.
    string(LENGTH "${site_name}" name_length)
    if(name_length EQUAL 0 OR name_length GREATER 120 OR site_name MATCHES "[\r\n\t\"\\\\<>&]")
        message(FATAL_ERROR
            "PublisherSiteName must be 1 to 120 characters on one line, without tabs, quotes, "
            "backslashes or the characters < > &, got: '${site_name}'")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    qelmaro_check_publisher_settings("${PublisherHost}" "${PublisherSiteName}")
endif()
