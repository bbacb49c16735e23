# Fuzz target of the measurement driver's reply readers; its result calls come from the
# driver's result tables.
ondri_fuzz_target(fuzz_result_readers ${CMAKE_CURRENT_SOURCE_DIR}/result_readers_fuzz.cpp)
target_include_directories(fuzz_result_readers PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/include)
target_link_libraries(fuzz_result_readers PRIVATE ondrim_objects ondrim_internal
                      ondri_driver_common kvcore ondri_scripted)
