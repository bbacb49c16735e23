# Fuzz target of the block reader.
ondri_fuzz_target(fuzz_blocks_header ${CMAKE_CURRENT_SOURCE_DIR}/blocks_header_fuzz.cpp)
target_link_libraries(fuzz_blocks_header PRIVATE ondri_test_support kvcore ondri_scripted)
