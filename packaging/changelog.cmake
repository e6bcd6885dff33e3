# Reads the Debian changelog, the one record of the releases: the manual page
# is dated by its newest entry, and the metainfo lists each program version in
# it as a release.
# Sets TERVALO_RELEASE_DATE (YYYY-MM-DD of the newest entry) and
# TERVALO_METAINFO_RELEASES (the <release> elements, newest first). Entries of
# one program version stand together; the oldest of them is its release, the
# later ones are packaging changes.

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/changelog rest)
set(TERVALO_RELEASE_DATE "")
set(TERVALO_METAINFO_RELEASES "")
set(pendingVersion "")
set(pending "")
while(rest MATCHES "^tervalo \\(([^)-]+)-[^)]+\\)[^\n]*\n(.*)$")
  set(version ${CMAKE_MATCH_1})
  set(rest "${CMAKE_MATCH_2}")
  string(FIND "${rest}" "\n -- " trailer)
  if(trailer EQUAL -1)
    message(FATAL_ERROR "packaging/changelog: the entry of ${version} has no ' -- ' line")
  endif()
  string(SUBSTRING "${rest}" 0 ${trailer} changes)
  string(SUBSTRING "${rest}" ${trailer} -1 rest)
  if(NOT rest MATCHES "^\n -- [^\n]*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) [^\n]*\n*(.*)$")
    message(FATAL_ERROR "packaging/changelog: the entry of ${version} has no date in its ' -- ' line")
  endif()
  set(day ${CMAKE_MATCH_1})
  list(FIND months ${CMAKE_MATCH_2} month)
  set(year ${CMAKE_MATCH_3})
  set(rest "${CMAKE_MATCH_4}")
  math(EXPR month "${month} + 1")
  string(LENGTH "${day}" length)
  if(length EQUAL 1)
    set(day 0${day})
  endif()
  if(month LESS 10)
    set(month 0${month})
  endif()
  set(date ${year}-${month}-${day})
  if(NOT TERVALO_RELEASE_DATE)
    set(TERVALO_RELEASE_DATE ${date})
  endif()
  if(NOT version STREQUAL pendingVersion)
    string(APPEND TERVALO_METAINFO_RELEASES "${pending}")
    set(pendingVersion ${version})
  endif()

  # Each "  * " item becomes a list item, its continuation lines joined to it.
  string(REPLACE "&" "&amp;" changes "${changes}")
  string(REPLACE "<" "&lt;" changes "${changes}")
  string(REPLACE ">" "&gt;" changes "${changes}")
  string(REGEX REPLACE "\n    +" " " changes "${changes}")
  string(REGEX REPLACE "^\n+|[ \n]+$" "" changes "${changes}")
  string(REGEX REPLACE "(^|\n)  \\* ([^\n]*)" "\\1          <li>\\2</li>" items "${changes}")
  string(CONCAT pending
    "    <release version=\"${version}\" date=\"${date}\">\n"
    "      <description>\n"
    "        <ul>\n"
    "${items}\n"
    "        </ul>\n"
    "      </description>\n"
    "    </release>\n")
endwhile()
string(APPEND TERVALO_METAINFO_RELEASES "${pending}")
if(NOT TERVALO_RELEASE_DATE OR NOT rest STREQUAL "")
  message(FATAL_ERROR "packaging/changelog: an entry does not start with 'tervalo (VERSION-REVISION)'")
endif()
string(REGEX REPLACE "\n$" "" TERVALO_METAINFO_RELEASES "${TERVALO_METAINFO_RELEASES}")
