# Fuzz target of template expansion. The command-building sources are compiled into the
# target so that they carry the fuzzer's coverage instrumentation; the rest comes from kvcore.
ondri_fuzz_target(fuzz_repcap_expand ${CMAKE_CURRENT_SOURCE_DIR}/repcap_expand_fuzz.cpp
                  ${PROJECT_SOURCE_DIR}/core/src/repcap_command.cpp
                  ${PROJECT_SOURCE_DIR}/core/src/repcap_resolve.cpp
                  ${PROJECT_SOURCE_DIR}/core/src/repcap_list.cpp
                  ${PROJECT_SOURCE_DIR}/core/src/repcap_attribute.cpp)
target_include_directories(fuzz_repcap_expand PRIVATE ${PROJECT_SOURCE_DIR}/core/src)
target_link_libraries(fuzz_repcap_expand PRIVATE ondri_test_support kvcore ondri_scripted)
