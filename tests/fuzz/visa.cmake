# Fuzz target of the VISA resource-name parser.
ondri_fuzz_target(fuzz_visa_resource_name ${CMAKE_CURRENT_SOURCE_DIR}/visa_resource_name_fuzz.cpp)
target_include_directories(fuzz_visa_resource_name PRIVATE ${PROJECT_SOURCE_DIR}/visa/src)
target_link_libraries(fuzz_visa_resource_name PRIVATE ondri_visa_rsrc_parser ondri_visa_headers)
