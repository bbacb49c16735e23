# Fuzz target of the option string's main pass on a simulated session of the test driver.
ondri_fuzz_target(fuzz_options_string ${CMAKE_CURRENT_SOURCE_DIR}/options_string_fuzz.cpp)
target_link_libraries(fuzz_options_string PRIVATE ondri_test_support kvcore ondri_scripted)
