# Fuzz target of the ONC RPC layer: record marking, call and reply headers and every VXI-11
# structure, as the VISA library's client and zarnemu's service decode them.
ondri_fuzz_target(fuzz_oncrpc_records ${CMAKE_CURRENT_SOURCE_DIR}/oncrpc_records_fuzz.cpp)
target_link_libraries(fuzz_oncrpc_records PRIVATE ondri_oncrpc)
