# Fuzz target of the VISA resource-name parser.
ondri_fuzz_target(fuzz_visa_resource_name ${CMAKE_CURRENT_SOURCE_DIR}/visa_resource_name_fuzz.cpp)
target_link_libraries(fuzz_visa_resource_name PRIVATE ondri_visa_transports ondri_visa_headers)

# Fuzz target of the formatted-I/O scan (viScanf's reading of replies), with its sources.
ondri_fuzz_target(fuzz_visa_formatted_scan ${CMAKE_CURRENT_SOURCE_DIR}/visa_formatted_scan_fuzz.cpp
  ${CMAKE_SOURCE_DIR}/visa/src/formatted_input.cpp ${CMAKE_SOURCE_DIR}/visa/src/format_item.cpp)
target_include_directories(fuzz_visa_formatted_scan PRIVATE ${CMAKE_SOURCE_DIR}/visa/src)
target_link_libraries(fuzz_visa_formatted_scan PRIVATE ondri_visa_headers)

# Fuzz target of the rule that tells a VXI-11 read-ahead which messages end with a query.
ondri_fuzz_target(fuzz_visa_query_rule ${CMAKE_CURRENT_SOURCE_DIR}/visa_query_rule_fuzz.cpp)
target_link_libraries(fuzz_visa_query_rule PRIVATE ondri_visa_transports ondri_visa_headers)
