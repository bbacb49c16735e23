# Lists what a driver's public header defines, for the table lint: every attribute id
# (<PREFIX>_ATTR_*) and every status code (<PREFIX>_WARN_*, <PREFIX>_ERROR_*), as two X-list
# macros of the header's own names. Run at build time whenever the header changes:
#   cmake -DHEADER=<driver>.h -DPREFIX=ONDRIM -DOUTPUT=<file> -P scan_header_defines.cmake
file(STRINGS "${HEADER}" lines REGEX "^#define ${PREFIX}_")
set(ids "")
set(codes "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#define (${PREFIX}_ATTR_[A-Z0-9_]+)[ \t]")
    string(APPEND ids " \\\n    X(${CMAKE_MATCH_1})")
  elseif(line MATCHES "^#define ${PREFIX}_((WARN|ERROR)_[A-Z0-9_]+)[ \t]")
    string(APPEND codes " \\\n    X(${CMAKE_MATCH_1}, ${PREFIX}_${CMAKE_MATCH_1})")
  endif()
endforeach()
get_filename_component(name "${HEADER}" NAME)
set(text "// Generated from ${name} by scan_header_defines.cmake.\n#pragma once\n\n")
string(APPEND text "#define ${PREFIX}_HEADER_ATTRIBUTE_IDS(X)${ids}\n\n")
string(APPEND text "#define ${PREFIX}_HEADER_STATUS_CODES(X)${codes}\n")
file(WRITE "${OUTPUT}" "${text}")
