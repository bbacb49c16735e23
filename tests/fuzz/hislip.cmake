# Fuzz target of the HiSLIP message layer: the header and stream decoder both the VISA
# library's client and zarnemu's service read their channels with.
ondri_fuzz_target(fuzz_hislip_messages ${CMAKE_CURRENT_SOURCE_DIR}/hislip_messages_fuzz.cpp)
target_link_libraries(fuzz_hislip_messages PRIVATE ondri_hislip)
