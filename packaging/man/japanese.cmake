# Finishes the Japanese manual page that po4a made: the version and date as in the
# English page, and places where groff may break a line. Japanese puts no spaces
# between words, and groff breaks lines only at spaces: without these it cannot fill
# a line, and overflows the terminal.
#   cmake -DIN=po4a's page -DOUT=page -DVERSION=1.0.0 -DDATE=2026-12-13 -P japanese.cmake
if(NOT EXISTS ${IN})
  message(FATAL_ERROR "po4a made no Japanese manual page: packaging/man/ja.po does not "
    "translate all of miltan.1. Bring it up to date with\n"
    "  cd packaging/man && po4a --no-translations po4a.cfg\n"
    "and translate what it marks.")
endif()
file(READ ${IN} page)
string(REPLACE "@PROJECT_VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@MILTAN_RELEASE_DATE@" "${DATE}" page "${page}")
# After a comma or a full stop, \: is a break point that prints nothing.
string(REPLACE "、" "、\\:" page "${page}")
string(REPLACE "。" "。\\:" page "${page}")
# Lines without spaces cannot be stretched to the right margin: ragged-right.
string(REGEX REPLACE "(\n\\.TH [^\n]*\n)" "\\1.ad l\n" page "${page}")
file(WRITE ${OUT} "${page}")
