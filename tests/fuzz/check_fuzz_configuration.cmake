# cmake -DSOURCE_DIR=<source> -DBINARY_DIR=<folder> -DJOBS=<n> -P check_fuzz_configuration.cmake
# The `make fuzz` configuration, kept building by the everyday tests: configures it with clang
# as `make fuzz` does (the program left out, its areas in, libFuzzer's instrumentation on), asks
# ninja whether every input of every target can be made (a dry run: a source or a generated
# file that is gone fails here), and compiles the fuzz drivers' own sources, which include the
# areas' headers as the fuzz build sees them. The libraries' sources are compiled with the same
# headers by the everyday build, so none is compiled here: in the build graph a driver's object
# waits for its target's moc step, and that step for every library the target links, which would
# make this check compile most of the library and the areas. Instead the generated headers are
# made by running their own commands (after their own inputs), and the drivers' compile commands
# run from a small ninja file of their own, which has no such waits. The configuration compiles at
# -O0 -g0 here, and each driver is checked with -fsyntax-only in place of its "-o <object> -c": the
# same flags, headers and macros reach clang, which parses the driver and instantiates every
# template it uses as a compile does, but writes no object (making the instrumented code was a
# third of each driver's time). The everyday build compiles and links the same drivers with GCC
# for their seed runs, and `make fuzz` generates their code with clang.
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
          -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O0 -g0 -DNDEBUG"
          "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -g0 -DNDEBUG" -DVELQUOR_FUZZ=ON
          -DVELQUOR_BUILD_CLIENT=OFF -DVELQUOR_CLIENT_AREAS=ON -DVELQUOR_BUILD_TESTS=OFF
          -DVELQUOR_BUILD_BENCH=OFF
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

# ninja's final command for one of its outputs, as run from the build folder.
function(final_command output result)
  execute_process(COMMAND ${NINJA} -C ${BINARY_DIR} -t commands -s ${output}
    RESULT_VARIABLE found OUTPUT_VARIABLE command ERROR_VARIABLE error
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT found EQUAL 0 OR command STREQUAL "")
    message(FATAL_ERROR "ninja has no command for ${output}: ${error}")
  endif()
  set(${result} "${command}" PARENT_SCOPE)
endfunction()

# The generated headers (protobuf's and any other code generator's; moc's are the drivers' own
# and no driver has one): each one's explicit and implicit inputs are brought up to date, then its
# command runs. Its order-only inputs (the libraries of the target it belongs to) are left out.
execute_process(COMMAND ${NINJA} -C ${BINARY_DIR} -t targets rule CUSTOM_COMMAND
  RESULT_VARIABLE listed OUTPUT_VARIABLE generated ERROR_VARIABLE error)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "ninja cannot list the fuzz configuration's generated files: ${error}")
endif()
string(REGEX MATCHALL "[^\n]+\\.(h|hh|hpp|hxx|inc)(\n|$)" headers "${generated}")
list(TRANSFORM headers STRIP)
list(FILTER headers EXCLUDE REGEX "_autogen/")
list(REMOVE_DUPLICATES headers)
set(commands_run "")
foreach(header IN LISTS headers)
  final_command(${header} command)
  if(command IN_LIST commands_run)
    continue()
  endif()
  list(APPEND commands_run "${command}")
  execute_process(COMMAND ${NINJA} -C ${BINARY_DIR} -t query ${header}
    OUTPUT_VARIABLE query)
  string(REGEX REPLACE "\n  outputs:.*" "" query "${query}")
  string(REGEX MATCHALL "\n    (\\| )?[^|\n][^\n]*" inputs "${query}")
  list(TRANSFORM inputs REPLACE "^\n    (\\| )?" "")
  if(inputs)
    execute_process(COMMAND ${NINJA} -C ${BINARY_DIR} ${inputs}
      RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT built EQUAL 0)
      message(FATAL_ERROR "The inputs of ${header} cannot be made:\n${out}")
    endif()
  endif()
  execute_process(COMMAND sh -c "${command}" WORKING_DIRECTORY ${BINARY_DIR}
    RESULT_VARIABLE made OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "${header} is not generated:\n${command}\n${out}")
  endif()
endforeach()

# The drivers' compile commands, each one an edge of a ninja file that has nothing else: ninja
# runs them JOBS at a time and reports a failing one with its command and the compiler's output.
set(check_dir ${BINARY_DIR}/fuzz-driver-check)
file(MAKE_DIRECTORY ${check_dir})
# Their outputs are named for nothing on disk, so that every run compiles them all.
set(manifest "rule compile\n  command = cd ${BINARY_DIR} && $compile\n  description = $object\n")
set(index 0)
foreach(object IN LISTS objects)
  final_command(${object} command)
  string(REPLACE " -o ${object} -c " " -fsyntax-only " checked "${command}")
  if(checked STREQUAL command)
    message(FATAL_ERROR "The compile command of ${object} has no \"-o ${object} -c\":\n${command}")
  endif()
  string(REPLACE "$" "$$" command "${checked}")
  math(EXPR index "${index} + 1")
  string(APPEND manifest
         "build driver_${index}: compile\n  compile = ${command}\n  object = ${object}\n")
endforeach()
file(WRITE ${check_dir}/build.ninja "${manifest}")
execute_process(COMMAND ${NINJA} -C ${check_dir} -j ${JOBS}
  RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "The fuzz drivers do not compile in the fuzz configuration:\n${out}")
endif()
message(STATUS "The fuzz configuration configures, plans every target and compiles its ${count} "
               "drivers")
