# Fuzz targets of the conversions: number and boolean parsers, comma-separated text to
# arrays, and scalar conversion of block responses.
foreach(target fuzz_convert_parse fuzz_convert_csv fuzz_convert_scalar_block)
  string(REPLACE "fuzz_" "" source ${target})
  ondri_fuzz_target(${target} ${CMAKE_CURRENT_SOURCE_DIR}/${source}_fuzz.cpp)
  target_link_libraries(${target} PRIVATE ondri_test_support kvcore kvcore_internal ondri_scripted)
endforeach()
