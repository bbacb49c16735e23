# zarnemu's VXI-11 core channel: call records straight into the procedures of one client
# connection, links, locks and program messages included, without sockets.
find_package(Threads REQUIRED)
ondri_fuzz_target(zarnemu_vxi11_core_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/emulator_vxi11_core.cpp)
target_include_directories(zarnemu_vxi11_core_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/emulator/src
                           ${PROJECT_SOURCE_DIR}/emulator/include)
target_link_libraries(zarnemu_vxi11_core_fuzz PRIVATE zarnemu_core Threads::Threads)
