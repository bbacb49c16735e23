# Installs the build into PREFIX and builds and runs the examples from there only.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

function(expect_in text)
  foreach(wanted ${ARGN})
    string(FIND "${text}" "${wanted}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "\"${wanted}\" missing in:\n${text}")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE ${PREFIX} ${WORK})
file(MAKE_DIRECTORY ${WORK})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})
foreach(file include/ondrim.h include/ondrim_values.h include/ondris_values.h
        share/ondri/ondrim.json share/ondri/ondris.json ${PYTHON_SITE_DIR}/ondri/__init__.py)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
set(ENV{LD_LIBRARY_PATH} ${PREFIX}/${LIBDIR})

# pkg-config: the transmitter test, which uses the value constants.
set(ENV{PKG_CONFIG_PATH} ${PREFIX}/${LIBDIR}/pkgconfig)
run(${PKG_CONFIG} --cflags --libs ondrim)
string(STRIP "${last_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(${CC} -std=c11 -Wall -Wextra -Werror -o ${WORK}/transmitter_test_pc
    ${EXAMPLES}/transmitter_test.c ${flags})
run(${WORK}/transmitter_test_pc --simulate)
expect_in("${last_output}" "Transmitter test report" "Verdict: none in simulation")

# The CMake package.
run(${CMAKE_COMMAND} -S ${CONSUMER} -B ${WORK}/consumer -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${PREFIX} -DEXAMPLES=${EXAMPLES} -DCMAKE_C_COMPILER=${CC})
run(${CMAKE_COMMAND} --build ${WORK}/consumer)
run(${WORK}/consumer/transmitter_test --simulate)
expect_in("${last_output}" "Transmitter test report")
run(${WORK}/consumer/value_constants)
expect_in("${last_output}" "LE=2 CURR=0")

# The Python package and manifests of the prefix, nothing of the build tree.
set(ENV{PYTHONPATH} ${PREFIX}/${PYTHON_SITE_DIR})
# (no semicolons: CMake would split the script into arguments there)
run(${PYTHON} -c "import ondri, os
from ondri import ondrim as m
assert ondri.__file__.startswith(os.environ['PYTHONPATH']), ondri.__file__
with ondri.Measurement('TCPIP::127.0.0.1::5025::SOCKET', options='Simulate=1') as t:
    t.ConfigureInputSignalBurstType(1, m.INPUT_SIGNAL_BURST_TYPE.LE)
    print('burst', t.GetAttributeViInt32('i1', m.ATTR_INPUT_SIGNAL_BURST_TYPE))")
expect_in("${last_output}" "burst 2")
