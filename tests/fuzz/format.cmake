# Fuzz targets of value formatting and response parsing: trimming and unquoting, and the
# tolerant mnemonic match.
foreach(target fuzz_format_trim fuzz_format_smartenum)
  string(REPLACE "fuzz_" "" source ${target})
  ondri_fuzz_target(${target} ${CMAKE_CURRENT_SOURCE_DIR}/${source}_fuzz.cpp)
  target_link_libraries(${target} PRIVATE kvcore)
endforeach()
