# Fuzz targets of value formatting and response parsing. The parsers are compiled into each
# target so that they carry the fuzzer's coverage instrumentation.
set(ondri_format_fuzz_includes ${PROJECT_SOURCE_DIR}/core/include ${PROJECT_SOURCE_DIR}/include)

ondri_fuzz_target(fuzz_format_trim ${CMAKE_CURRENT_SOURCE_DIR}/format_trim_fuzz.cpp
                  ${PROJECT_SOURCE_DIR}/core/src/format_trim.cpp)
target_include_directories(fuzz_format_trim PRIVATE ${ondri_format_fuzz_includes})

ondri_fuzz_target(fuzz_format_smartenum ${CMAKE_CURRENT_SOURCE_DIR}/format_smartenum_fuzz.cpp
                  ${PROJECT_SOURCE_DIR}/core/src/format_smartenum.cpp)
target_include_directories(fuzz_format_smartenum PRIVATE ${ondri_format_fuzz_includes})
