# Fuzz target of the VISA resource-name parser.
ondri_fuzz_target(fuzz_visa_resource_name ${CMAKE_CURRENT_SOURCE_DIR}/visa_resource_name_fuzz.cpp)
target_link_libraries(fuzz_visa_resource_name PRIVATE ondri_visa_transports ondri_visa_headers)
