# The version is written once, in the newest entry of debian/changelog, where Debian's
# tools need it. The program's --version, the manual page and the AppStream metadata
# take it from there, with the day of that entry:
#   MILTAN_CHANGELOG_VERSION   1.0.0
#   MILTAN_RELEASE_DATE        2026-12-13
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})

file(STRINGS ${changelog} heading REGEX "^miltan \\(" LIMIT_COUNT 1)
if(NOT heading MATCHES "^miltan \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
  message(FATAL_ERROR "debian/changelog: no version in its first line: ${heading}")
endif()
set(MILTAN_CHANGELOG_VERSION ${CMAKE_MATCH_1})

# The entry's trailer line: " -- Name <address>  Sun, 13 Dec 2026 16:00:00 +0000".
file(STRINGS ${changelog} trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "debian/changelog: no date in the newest entry's trailer: ${trailer}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
if(month EQUAL -1)
  message(FATAL_ERROR "debian/changelog: no month in the newest entry's trailer: ${trailer}")
endif()
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH ${month} length)
if(length EQUAL 1)
  set(month 0${month})
endif()
string(LENGTH ${day} length)
if(length EQUAL 1)
  set(day 0${day})
endif()
set(MILTAN_RELEASE_DATE ${year}-${month}-${day})
