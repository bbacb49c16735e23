# Runs an example program and checks its exit status and report lines.
#   cmake -DPROGRAM=<example> -DARGS="--zarnemu;<path>" -DEXPECT="line;line" -P this
# With -DEXPECT_ERRORS="line;line" its standard error must hold those lines.
# With -DSAME_AS_ARGS="<args>" the report must also equal that of a run with those arguments,
# but for the line that names the instrument's resource.
execute_process(COMMAND ${PROGRAM} ${ARGS}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors
                TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${ARGS} ended with '${result}'\n${output}\n${errors}")
endif()
foreach(line IN LISTS EXPECT)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "report lacks '${line}':\n${output}")
  endif()
endforeach()
foreach(line IN LISTS EXPECT_ERRORS)
  string(FIND "${errors}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "standard error lacks '${line}':\n${errors}")
  endif()
endforeach()
if(SAME_AS_ARGS)
  execute_process(COMMAND ${PROGRAM} ${SAME_AS_ARGS}
                  RESULT_VARIABLE other_result OUTPUT_VARIABLE other_output ERROR_QUIET TIMEOUT 60)
  string(REGEX REPLACE "Instrument: [^\n]*" "" mine "${output}")
  string(REGEX REPLACE "Instrument: [^\n]*" "" theirs "${other_output}")
  if(NOT other_result EQUAL 0 OR NOT mine STREQUAL theirs)
    message(FATAL_ERROR "report differs from that of ${SAME_AS_ARGS}:\n${output}\n---\n${other_output}")
  endif()
endif()
message(STATUS "${output}")
