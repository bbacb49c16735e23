# Fuzz target of the block reader. The block and I/O sources are compiled into the target so
# that they carry the fuzzer's coverage instrumentation; the rest comes from kvcore.
ondri_fuzz_target(fuzz_blocks_header ${CMAKE_CURRENT_SOURCE_DIR}/blocks_header_fuzz.cpp
                  ${PROJECT_SOURCE_DIR}/core/src/blocks_header.cpp
                  ${PROJECT_SOURCE_DIR}/core/src/blocks_read.cpp
                  ${PROJECT_SOURCE_DIR}/core/src/blocks_known_length.cpp
                  ${PROJECT_SOURCE_DIR}/core/src/io_read_until.cpp
                  ${PROJECT_SOURCE_DIR}/core/src/io_unknown_length.cpp
                  ${PROJECT_SOURCE_DIR}/core/src/io_flush.cpp)
target_link_libraries(fuzz_blocks_header PRIVATE ondri_test_support kvcore ondri_scripted)
