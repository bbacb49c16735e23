# zarnemu's program-message path: framing, unit parsing, header lookup and parameter
# conversion against the full command tree. The emulator's sources are compiled into the
# target so that libFuzzer sees their coverage.
file(GLOB zarnemu_fuzz_sources ${PROJECT_SOURCE_DIR}/emulator/src/*.cpp
     ${PROJECT_SOURCE_DIR}/emulator/src/subsystems/*.cpp)
list(FILTER zarnemu_fuzz_sources EXCLUDE REGEX "/main\\.cpp$")
ondri_fuzz_target(zarnemu_program_message_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/emulator_program_message.cpp
                  ${zarnemu_fuzz_sources})
target_include_directories(zarnemu_program_message_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/emulator/src
                           ${PROJECT_SOURCE_DIR}/emulator/include)
find_package(Threads REQUIRED)
target_link_libraries(zarnemu_program_message_fuzz PRIVATE Threads::Threads)

ondri_fuzz_target(zarnemu_session_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/emulator_session.cpp ${zarnemu_fuzz_sources})
target_include_directories(zarnemu_session_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/emulator/src
                           ${PROJECT_SOURCE_DIR}/emulator/include)
target_link_libraries(zarnemu_session_fuzz PRIVATE Threads::Threads)
