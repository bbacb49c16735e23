# Fuzz target of HiSLIP's message reading: bytes as a device may send them, read by the VISA
# library's channel (headers, bounded payloads, parts straight into a buffer), and the
# header decoder zarnemu's service reads its input with.
ondri_fuzz_target(fuzz_hislip_messages ${CMAKE_CURRENT_SOURCE_DIR}/hislip_messages_fuzz.cpp)
target_include_directories(fuzz_hislip_messages PRIVATE ${PROJECT_SOURCE_DIR}/visa/src
                           ${PROJECT_SOURCE_DIR}/visa/src/transport)
target_link_libraries(fuzz_hislip_messages PRIVATE ondri_visa_transports ondri_visa_headers
                      ondri_hislip)

# zarnemu's HiSLIP service as a client may drive it: the opening, then either channel.
find_package(Threads REQUIRED)
ondri_fuzz_target(fuzz_hislip_server ${CMAKE_CURRENT_SOURCE_DIR}/hislip_server_fuzz.cpp)
target_include_directories(fuzz_hislip_server PRIVATE ${PROJECT_SOURCE_DIR}/emulator/include)
target_link_libraries(fuzz_hislip_server PRIVATE zarnemu_core ondri_hislip Threads::Threads)
