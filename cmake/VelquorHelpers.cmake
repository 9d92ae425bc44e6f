# Small helpers shared by every folder's CMakeLists.txt.
include_guard(GLOBAL)

# Adds each listed folder that has a CMakeLists.txt of its own.
function(vq_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# vq_add_gtest(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l1 l2] [PCH plain|qt|none])
# One GoogleTest executable; each test case becomes a ctest test. Value-parameterized cases are
# named by their index or name generator, never by the bytes of the value (which hold addresses
# that change from build to build). It reuses one of the tests' precompiled headers
# (cmake/VelquorBuildSpeed.cmake): "qt" where it links an area library of the program, else
# "plain"; PCH chooses another. Its sources compile in unity batches (VELQUOR_TEST_UNITY_BUILD):
# file-local names in two of its sources must differ.
# vq_targets_under(<dir> <out>) — every target made in <dir> and its subfolders.
function(vq_targets_under dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    vq_targets_under(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The seeds of tests/sim_seeds.txt, and the next one in turn: the page and program suites run on
# the simulated platform under each of them, one suite after another.
function(vq_sim_seeds out)
  file(STRINGS ${CMAKE_SOURCE_DIR}/tests/sim_seeds.txt seeds REGEX "^[0-9]+$")
  set(${out} ${seeds} PARENT_SCOPE)
endfunction()

function(vq_next_sim_seed out)
  vq_sim_seeds(seeds)
  get_property(turn GLOBAL PROPERTY VQ_SIM_SEED_TURN)
  if(NOT turn)
    set(turn 0)
  endif()
  list(LENGTH seeds count)
  math(EXPR index "${turn} % ${count}")
  list(GET seeds ${index} seed)
  math(EXPR turn "${turn} + 1")
  set_property(GLOBAL PROPERTY VQ_SIM_SEED_TURN ${turn})
  set(${out} ${seed} PARENT_SCOPE)
endfunction()

function(vq_add_gtest name)
  cmake_parse_arguments(ARG "" "PCH" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main Threads::Threads)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  # Qt makes its users compile with -fPIC, and GCC uses a header precompiled with -fPIE only in
  # -fPIE compiles: a test that links Qt without an area library of the program gets none.
  if(NOT ARG_PCH)
    set(ARG_PCH plain)
    foreach(lib IN LISTS ARG_LIBS)
      if(lib MATCHES "^velquor_client_")
        set(ARG_PCH qt)
        break()
      elseif(lib MATCHES "^(Qt6::|velquor_platform|velquor$)")
        set(ARG_PCH none)
      endif()
    endforeach()
  endif()
  vq_test_use_pch(${name} ${ARG_PCH})
  set_target_properties(${name} PROPERTIES
    UNITY_BUILD ${VELQUOR_TEST_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE ${VELQUOR_TEST_UNITY_BATCH})
  # The program's core on the simulated platform (make_platform) answers in this seed's order.
  vq_next_sim_seed(seed)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT 300 ENVIRONMENT "VELQUOR_SIM_SEED=${seed}"
    EXTRA_ARGS --gtest_color=no)
endfunction()

# vq_add_bench(NAME SOURCES a.cpp LIBS lib1)
function(vq_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark Threads::Threads)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
endfunction()

# vq_add_fuzzer(NAME [QT_APPLICATION] SOURCES a.cpp LIBS lib1) — libFuzzer target, built by
# `make fuzz` with clang. In the everyday build (VELQUOR_FUZZ off) the same sources are built with
# the normal compiler and a plain main (fuzz/seed_run_main.cpp), and the ctest fuzz_seeds.NAME
# (label "fuzz") feeds the target's seed folder through its entry point once: a target that stops
# building, or a seed that crashes it, fails there.
# QT_APPLICATION: the target's code needs Qt's application object. Its main makes one on its stack,
# as the program's does, and runs the inputs under it (fuzz/qt_application_main.cpp, or the seed
# run's main): the object is never torn down by the exit handlers while Qt's threads still work.
function(vq_add_fuzzer name)
  cmake_parse_arguments(ARG "QT_APPLICATION" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(VELQUOR_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    if(ARG_QT_APPLICATION)
      execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.fuzzer_no_main-x86_64.a
                      OUTPUT_VARIABLE fuzzer_no_main OUTPUT_STRIP_TRAILING_WHITESPACE)
      target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz/qt_application_main.cpp)
      target_link_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
      target_link_libraries(${name} PRIVATE ${fuzzer_no_main} Qt6::Core)
    else()
      target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    endif()
  else()
    if(ARG_QT_APPLICATION)
      target_link_libraries(${name} PRIVATE vq_fuzz_seed_main_qt)
    else()
      target_link_libraries(${name} PRIVATE vq_fuzz_seed_main)
    endif()
    add_dependencies(${name} fuzz_seeds)
    add_test(NAME fuzz_seeds.${name} COMMAND ${name} ${CMAKE_BINARY_DIR}/seeds/${name})
    set_tests_properties(fuzz_seeds.${name} PROPERTIES LABELS fuzz TIMEOUT 300)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
endfunction()

include(GoogleTest OPTIONAL)
