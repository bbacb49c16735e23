# Runs the transmitter test example and checks its exit status and report lines.
#   cmake -DPROGRAM=<transmitter_test> -DARGS="--zarnemu;<path>" -DEXPECT="line;line" -P this
execute_process(COMMAND ${PROGRAM} ${ARGS}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors
                TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "transmitter_test ${ARGS} ended with '${result}'\n${output}\n${errors}")
endif()
foreach(line IN LISTS EXPECT)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "report lacks '${line}':\n${output}")
  endif()
endforeach()
message(STATUS "${output}")
