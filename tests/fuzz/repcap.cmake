# Fuzz target of template expansion with arbitrary templates and selectors.
ondri_fuzz_target(fuzz_repcap_expand ${CMAKE_CURRENT_SOURCE_DIR}/repcap_expand_fuzz.cpp)
target_link_libraries(fuzz_repcap_expand PRIVATE ondri_test_support kvcore ondri_scripted)
