# cmake -DSOURCE_DIR=<source> -DBINARY_DIR=<folder> -P check_sanitizer_configurations.cmake
# The sanitizer builds, kept configuring by the everyday tests: `make asan-configure` and
# `make tsan-configure` configure their folders below BINARY_DIR as `make asan` and `make tsan`
# do, and ninja is asked whether every input of every target can be made (a dry run: a test that
# names a target the build does not make, or a source that is gone, fails here). Nothing is
# compiled.
cmake_minimum_required(VERSION 3.25)
foreach(required SOURCE_DIR BINARY_DIR)
  if(NOT ${required})
    message(FATAL_ERROR "${required} is not set")
  endif()
endforeach()
find_program(MAKE make)
find_program(NINJA ninja)
if(NOT MAKE OR NOT NINJA)
  message(FATAL_ERROR "make and ninja are needed (scripts/install-deps installs them)")
endif()
foreach(kind asan tsan)
  string(TOUPPER ${kind} upper)
  set(folder ${BINARY_DIR}/${kind})
  # The make of `make test` runs this test: its job server is not this make's.
  execute_process(
    COMMAND env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL
            ${MAKE} -C ${SOURCE_DIR} --no-print-directory ${kind}-configure ${upper}_BUILD=${folder}
    RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "`make ${kind}` does not configure:\n${out}")
  endif()
  execute_process(COMMAND ${NINJA} -C ${folder} -n all
    RESULT_VARIABLE planned OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT planned EQUAL 0)
    message(FATAL_ERROR "`make ${kind}` cannot make all its targets' inputs:\n${out}")
  endif()
endforeach()
message(STATUS "`make asan` and `make tsan` configure and plan every target")
