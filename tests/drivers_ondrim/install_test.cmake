# Installs the build into a fresh prefix, builds a C program against it with the flags that
# pkg-config gives (warnings as errors), runs it, and configures a CMake project that finds
# the package. Arguments: BUILD_DIR, PREFIX, SOURCE_DIR, CC, CMAKE_GENERATOR_NAME and
# SANITIZE (the sanitizers the tree was built with; the programs built here need them too),
# EXAMPLES (the example sources), PYTHON and PYTHON_SITE_DIR (the Python package, whose
# libraries a plain interpreter can load only from a build without sanitizers).
file(REMOVE_RECURSE ${PREFIX})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${rc}):\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

file(GLOB_RECURSE pc_files ${PREFIX}/*/ondrim.pc)
list(LENGTH pc_files pc_count)
if(NOT pc_count EQUAL 1)
  message(FATAL_ERROR "expected one ondrim.pc under ${PREFIX}, found: ${pc_files}")
endif()
get_filename_component(pc_dir ${pc_files} DIRECTORY)
get_filename_component(lib_dir ${pc_dir} DIRECTORY)
function(expect_installed)
  foreach(f ${ARGN})
    if(NOT EXISTS ${f})
      message(FATAL_ERROR "not installed: ${f}")
    endif()
  endforeach()
endfunction()
expect_installed(${lib_dir}/libondrim_64.so ${lib_dir}/libondrim_64.so.4
  ${lib_dir}/libondrim_64.so.4.0.200 ${PREFIX}/include/ondrim.h ${PREFIX}/include/visa/visatype.h
  ${lib_dir}/cmake/ondri/ondriConfig.cmake ${PREFIX}/bin/ondri-identify
  ${PREFIX}/bin/ondri-transmitter-test ${PREFIX}/bin/ondri ${lib_dir}/pkgconfig/ondri_visa.pc
  ${PREFIX}/include/ondrim_values.h ${PREFIX}/include/ondris_values.h)
if(PYTHON_SITE_DIR)
  expect_installed(${PREFIX}/share/ondri/ondrim.json ${PREFIX}/share/ondri/ondris.json
    ${PREFIX}/${PYTHON_SITE_DIR}/ondri/__init__.py)
endif()

set(ENV{PKG_CONFIG_PATH} ${pc_dir})
run(pkg-config --cflags --libs ondrim)
string(STRIP "${output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
set(sanitize "")
if(SANITIZE)
  set(sanitize -fsanitize=${SANITIZE})
endif()
set(program ${PREFIX}/consumer)
run(${CC} -std=c99 -Wall -Wextra -pedantic -Werror ${sanitize} ${SOURCE_DIR}/install_consumer.c
    ${flags} -o ${program})
set(ENV{LD_LIBRARY_PATH} ${lib_dir})
run(${program})
if(NOT output STREQUAL "model=ZARN\n")
  message(FATAL_ERROR "unexpected output of the consumer: '${output}'")
endif()
run(${PREFIX}/bin/ondri-identify)
# A program that uses only the VISA library builds with what ondri_visa.pc gives.
run(pkg-config --cflags --libs ondri_visa)
string(STRIP "${output}" visa_flags)
separate_arguments(visa_flags UNIX_COMMAND "${visa_flags}")
run(${CC} -std=c99 -Wall -Wextra -pedantic -Werror ${sanitize}
    ${SOURCE_DIR}/../visa/c_client/vendor_style_client.c ${visa_flags} -o ${PREFIX}/visa_client)
# The transmitter-test example (value constants, precise result forms) from the prefix only.
run(${CC} -std=c11 -Wall -Wextra -pedantic -Werror ${sanitize} ${EXAMPLES}/transmitter_test.c
    ${EXAMPLES}/example_support.c
    ${flags} -o ${PREFIX}/transmitter_test_pc)
run(${PREFIX}/transmitter_test_pc --simulate)
string(FIND "${output}" "Verdict: none in simulation" at)
if(at EQUAL -1)
  message(FATAL_ERROR "unexpected report of the example: '${output}'")
endif()
# The signaling-test example likewise, with the signaling driver's package.
run(pkg-config --cflags --libs ondris)
string(STRIP "${output}" signaling_flags)
separate_arguments(signaling_flags UNIX_COMMAND "${signaling_flags}")
run(${CC} -std=c11 -Wall -Wextra -pedantic -Werror ${sanitize} ${EXAMPLES}/signaling_test.c
    ${EXAMPLES}/example_support.c ${signaling_flags} -o ${PREFIX}/signaling_test_pc)
run(${PREFIX}/signaling_test_pc --simulate)
string(FIND "${output}" "Verdict: none in simulation" at)
if(at EQUAL -1)
  message(FATAL_ERROR "unexpected report of the signaling example: '${output}'")
endif()

# The CMake package: a project that finds it and links its library.
file(WRITE ${PREFIX}/cmake-consumer/CMakeLists.txt
  "cmake_minimum_required(VERSION 3.20)\n"
  "project(consumer C)\n"
  "find_package(ondri 4.0 REQUIRED)\n"
  "add_executable(consumer ${SOURCE_DIR}/install_consumer.c)\n"
  "target_link_libraries(consumer PRIVATE ondri::ondrim_64)\n"
  "add_executable(transmitter_test ${EXAMPLES}/transmitter_test.c ${EXAMPLES}/example_support.c)\n"
  "target_compile_options(transmitter_test PRIVATE -Wall -Wextra -Werror)\n"
  "target_link_libraries(transmitter_test PRIVATE ondri::ondrim_64)\n")
run(${CMAKE_COMMAND} -S ${PREFIX}/cmake-consumer -B ${PREFIX}/cmake-consumer/build
    -G ${CMAKE_GENERATOR_NAME} -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_C_COMPILER=${CC}
    "-DCMAKE_C_FLAGS=${sanitize}" "-DCMAKE_EXE_LINKER_FLAGS=${sanitize}")
run(${CMAKE_COMMAND} --build ${PREFIX}/cmake-consumer/build)
run(${PREFIX}/cmake-consumer/build/consumer)
run(${PREFIX}/cmake-consumer/build/transmitter_test --simulate)

# The Python package and manifests of the prefix, nothing of the build tree (no semicolons
# in the script: CMake would split it into arguments there).
if(PYTHON AND PYTHON_SITE_DIR AND NOT SANITIZE)
  set(ENV{PYTHONPATH} ${PREFIX}/${PYTHON_SITE_DIR})
  run(${PYTHON} -c "import os, ondri
from ondri import ondrim as m
assert ondri.__file__.startswith(os.environ['PYTHONPATH']), ondri.__file__
with ondri.Measurement('TCPIP::192.0.2.1::INSTR', options='Simulate=1') as t:
    t.ConfigureInputSignalBurstType(1, m.INPUT_SIGNAL_BURST_TYPE.LE)
    print('burst', t.GetAttributeViInt32('i1', m.ATTR_INPUT_SIGNAL_BURST_TYPE))")
  if(NOT output STREQUAL "burst 2\n")
    message(FATAL_ERROR "unexpected output of the installed Python package: '${output}'")
  endif()
endif()
