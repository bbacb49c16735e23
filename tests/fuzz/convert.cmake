# Fuzz targets of the conversions: number and boolean parsers, comma-separated text to
# arrays, and scalar conversion of block responses. The conversion sources are compiled
# into each target so that they carry the fuzzer's coverage instrumentation.
set(ondri_convert_parse_sources
    ${PROJECT_SOURCE_DIR}/core/src/convert_parse.cpp
    ${PROJECT_SOURCE_DIR}/core/src/convert_words.cpp
    ${PROJECT_SOURCE_DIR}/core/src/convert_float_text.cpp)

function(ondri_convert_fuzz_target name)
  ondri_fuzz_target(${name} ${ARGN} ${ondri_convert_parse_sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/core/src)
  if(ONDRI_FAST_FLOAT_INCLUDE_DIR)
    target_include_directories(${name} PRIVATE ${ONDRI_FAST_FLOAT_INCLUDE_DIR})
    target_compile_definitions(${name} PRIVATE ONDRI_HAVE_FAST_FLOAT)
  endif()
  target_link_libraries(${name} PRIVATE ondri_test_support kvcore ondri_scripted)
endfunction()

ondri_convert_fuzz_target(fuzz_convert_parse ${CMAKE_CURRENT_SOURCE_DIR}/convert_parse_fuzz.cpp)
ondri_convert_fuzz_target(fuzz_convert_csv ${CMAKE_CURRENT_SOURCE_DIR}/convert_csv_fuzz.cpp
                          ${PROJECT_SOURCE_DIR}/core/src/convert_csv.cpp
                          ${PROJECT_SOURCE_DIR}/core/src/convert_record.cpp)
ondri_convert_fuzz_target(fuzz_convert_scalar_block
                          ${CMAKE_CURRENT_SOURCE_DIR}/convert_scalar_block_fuzz.cpp
                          ${PROJECT_SOURCE_DIR}/core/src/convert_scalar_block.cpp
                          ${PROJECT_SOURCE_DIR}/core/src/convert_record.cpp)
