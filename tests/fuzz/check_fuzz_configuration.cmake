# cmake -DSOURCE_DIR=<source> -DBINARY_DIR=<folder> -DJOBS=<n> -P check_fuzz_configuration.cmake
# The `make fuzz` configuration, kept building by the everyday tests: configures it with clang
# as `make fuzz` does (the program left out, its areas in, libFuzzer's instrumentation on), asks
# ninja whether every input of every target can be made (a dry run: a source or a generated
# file that is gone fails here), and compiles the fuzz drivers' own sources, which include the
# areas' headers as the fuzz build sees them. The libraries' sources are compiled with the same
# headers by the everyday build.
cmake_minimum_required(VERSION 3.25)
foreach(required SOURCE_DIR BINARY_DIR)
  if(NOT ${required})
    message(FATAL_ERROR "${required} is not set")
  endif()
endforeach()
if(NOT JOBS)
  set(JOBS 2)
endif()
find_program(CLANG_C clang-14)
find_program(CLANG_CXX clang++-14)
find_program(NINJA ninja)
if(NOT CLANG_C OR NOT CLANG_CXX OR NOT NINJA)
  message(FATAL_ERROR "clang-14 and ninja are needed (scripts/install-deps installs them)")
endif()
set(launcher "")
find_program(CCACHE ccache)
if(CCACHE)
  set(launcher -DCMAKE_C_COMPILER_LAUNCHER=${CCACHE} -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE})
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G Ninja
          -DCMAKE_C_COMPILER=${CLANG_C} -DCMAKE_CXX_COMPILER=${CLANG_CXX} ${launcher}
          -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELQUOR_FUZZ=ON -DVELQUOR_BUILD_CLIENT=OFF
          -DVELQUOR_CLIENT_AREAS=ON -DVELQUOR_BUILD_TESTS=OFF -DVELQUOR_BUILD_BENCH=OFF
  RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "The fuzz configuration does not configure:\n${out}")
endif()

execute_process(COMMAND ${NINJA} -C ${BINARY_DIR} -n all
  RESULT_VARIABLE planned OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT planned EQUAL 0)
  message(FATAL_ERROR "The fuzz configuration cannot make all its targets' inputs:\n${out}")
endif()

# The drivers' objects: fuzz/<area>/CMakeFiles/<target>.dir/<driver>.cpp.o.
execute_process(COMMAND ${NINJA} -C ${BINARY_DIR} -t targets all
  RESULT_VARIABLE listed OUTPUT_VARIABLE targets ERROR_VARIABLE error)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "ninja cannot list the fuzz configuration's targets: ${error}")
endif()
string(REGEX MATCHALL "fuzz/[a-z_]+/CMakeFiles/fuzz_[a-z0-9_]+\\.dir/[a-z0-9_]+\\.cpp\\.o" objects
       "${targets}")
list(REMOVE_DUPLICATES objects)
list(LENGTH objects count)
if(count LESS 10)
  message(FATAL_ERROR "Only ${count} fuzz driver objects in the fuzz configuration")
endif()
execute_process(COMMAND ${NINJA} -C ${BINARY_DIR} -j ${JOBS} ${objects}
  RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "The fuzz drivers do not compile in the fuzz configuration:\n${out}")
endif()
message(STATUS "The fuzz configuration configures, plans every target and compiles its ${count} "
               "drivers")
