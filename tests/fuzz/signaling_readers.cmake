# Fuzz target of the signaling driver's reply readers; its result calls come from the
# driver's result table.
ondri_fuzz_target(fuzz_signaling_readers ${CMAKE_CURRENT_SOURCE_DIR}/signaling_readers_fuzz.cpp)
target_include_directories(fuzz_signaling_readers PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/include)
target_link_libraries(fuzz_signaling_readers PRIVATE ondris_objects ondris_internal
                      ondri_driver_common kvcore ondri_scripted)
