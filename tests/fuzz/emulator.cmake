# zarnemu's program-message path: framing, unit parsing, header lookup and parameter
# conversion against the full command tree. A fuzz build instruments every library for
# coverage, so the targets link the emulator's library.
find_package(Threads REQUIRED)
foreach(target zarnemu_program_message_fuzz zarnemu_session_fuzz)
  string(REPLACE "zarnemu_" "emulator_" source ${target})
  string(REPLACE "_fuzz" ".cpp" source ${source})
  ondri_fuzz_target(${target} ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/emulator/src
                             ${PROJECT_SOURCE_DIR}/emulator/include)
  target_link_libraries(${target} PRIVATE zarnemu_core Threads::Threads)
endforeach()
