# Build-time settings: the linker and the code generation of the tests. Included once from the
# top-level CMakeLists.txt; folders call the functions below instead of repeating flags.
include_guard(GLOBAL)
include(CheckLinkerFlag)

# LLVM's linker links the many test executables in a fraction of the time of the default BFD
# linker (debug information makes up most of their size); gold is the fallback. Set
# VELQUOR_LINKER to "default" to keep the compiler's own choice.
set(VELQUOR_LINKER "auto" CACHE STRING "Linker: auto (lld, else gold), lld, gold or default")
if(NOT VELQUOR_LINKER STREQUAL "default")
  set(_vq_linkers lld gold)
  if(NOT VELQUOR_LINKER STREQUAL "auto")
    set(_vq_linkers ${VELQUOR_LINKER})
  endif()
  foreach(_vq_linker IN LISTS _vq_linkers)
    check_linker_flag(CXX "-fuse-ld=${_vq_linker}" VQ_LINKER_${_vq_linker}_WORKS)
    if(VQ_LINKER_${_vq_linker}_WORKS)
      add_link_options(-fuse-ld=${_vq_linker})
      set(_vq_linker_in_use ${_vq_linker})
      break()
    endif()
  endforeach()
endif()

# Debug information is most of each executable (a test executable carries the program's areas it
# tests): lld and gold compress it as they write it, at their fastest level, which makes the
# executables less than half as big for about a second of linking each. gdb, addr2line and
# backtraces read the compressed sections as they are.
if(_vq_linker_in_use)
  check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" VQ_LINKER_COMPRESSES_DEBUG)
  if(VQ_LINKER_COMPRESSES_DEBUG)
    add_link_options(-Wl,--compress-debug-sections=zlib)
  endif()
endif()

# Static libraries are thin archives: they name their object files instead of holding a second
# copy of them. They live in the build tree only (the library itself is a shared object), so
# nothing ever moves them away from their objects.
foreach(_vq_lang C CXX)
  set(CMAKE_${_vq_lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${_vq_lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

# Debug information of the default RelWithDebInfo build. "lines" (the default) keeps line tables
# and function names: backtraces, crash reports and failure locations stay exact, and the build
# takes about a sixth less compiler time than with "full" (variables and types for a debugger;
# configure with -DVELQUOR_DEBUG_INFO=full before a debugging session). Debug builds always carry
# full information.
set(VELQUOR_DEBUG_INFO "lines" CACHE STRING "Debug information in RelWithDebInfo builds: lines or full")
set_property(CACHE VELQUOR_DEBUG_INFO PROPERTY STRINGS lines full)
if(VELQUOR_DEBUG_INFO STREQUAL "lines")
  foreach(_vq_lang C CXX)
    string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_${_vq_lang}_FLAGS_RELWITHDEBINFO
           "${CMAKE_${_vq_lang}_FLAGS_RELWITHDEBINFO}")
  endforeach()
endif()

# The program's area libraries compile in unity batches: a batch of sources is one compiler run,
# which parses the shared headers and instantiates the common templates once. A source that cannot
# share a batch (one that includes headers defining macros, such as Xlib's) sets
# SKIP_UNITY_BUILD_INCLUSION. Names at namespace scope in one library's sources must differ
# (anonymous namespaces included). VELQUOR_UNITY_BUILD=OFF compiles every source on its own.
set(VELQUOR_UNITY_BUILD ON CACHE BOOL "Compile the program's area libraries in unity batches")
set(VELQUOR_UNITY_BATCH 8 CACHE STRING
    "Sources per unity batch of the routing library's layers and of the tools")
# The program's areas share one precompiled header and are optimised (-O2), which takes most of a
# batch's time: larger batches emit the inline functions and templates their sources share once
# instead of once a batch.
set(VELQUOR_AREA_UNITY_BATCH 16 CACHE STRING "Sources per unity batch of a program area library")
# The test executables compile in unity batches too (vq_add_gtest): the test sources of one
# executable include the same GoogleTest, Qt and Asio templates, so a batch instantiates them once
# and links one object instead of several. File-local names (anonymous namespaces, static
# functions, fixtures' helpers) in two test sources of one executable must differ. A source that
# cannot share a batch sets SKIP_UNITY_BUILD_INCLUSION with a line saying why.
# VELQUOR_TEST_UNITY_BUILD=OFF compiles every test source on its own. Batch size, measured on the
# client's capture, pingers and diagnostics tests (52 sources, CPU seconds without ccache): each
# source alone 241, batches of 4: 150, 8: 110, 16: 86, 32 (one batch an executable): 92.
set(VELQUOR_TEST_UNITY_BUILD ON CACHE BOOL "Compile the test executables in unity batches")
set(VELQUOR_TEST_UNITY_BATCH 16 CACHE STRING "Sources per unity batch of a test executable")

# vq_unity_build(<target> <max>)
#   Compiles <target>'s sources in unity batches (VELQUOR_UNITY_BUILD) of at most <max> sources,
#   as even as they come: 17 sources at most 16 a batch are two batches of 9 and 8, not one of 16
#   and one of 1, so that no compiler run is left alone at the end of a parallel build. Call it
#   after the target has all its sources.
function(vq_unity_build target max)
  if(NOT VELQUOR_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(count 0)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.(cpp|cc|cxx)$")
      get_source_file_property(skip ${source} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
      if(NOT skip)
        math(EXPR count "${count} + 1")
      endif()
    endif()
  endforeach()
  if(count LESS 2)
    return()
  endif()
  math(EXPR batches "(${count} + ${max} - 1) / ${max}")
  math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  # GCC takes the file-local types of a source after the first of a batch (the types of its
  # coroutine frames among them) for types of a header, and warns of each member of such a type
  # outside that namespace.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# vq_test_build_settings()
#   For every target of the calling folder and its subfolders (tests and their helpers): in the
#   default RelWithDebInfo build, leave the tests' own code unoptimised (-O0) and without debug
#   information (-g0; VELQUOR_DEBUG_INFO=full gives it full information). A failure's location
#   comes from the assertion macros, and a backtrace still names the test's functions (the symbol
#   table stays) and has exact lines in the program and the library they test, which keep their
#   own settings. The heaviest test batches compile in a fifth to a quarter less time than at
#   -O1 (the tests' and fuzz drivers' objects together: 1,148 CPU s at -O1, 976 at -O0), while
#   the tests use as much processor time as before: the work they drive is the program's and
#   the library's, optimised as shipped (the non-UI tests 408 + 100 CPU s at -O1, 407 + 95 at
#   -O0). Debug (sanitizer) builds are unchanged. Also the macros that decide whether the tests'
#   precompiled headers (below) can be used.
function(vq_test_build_settings)
  if(VELQUOR_DEBUG_INFO STREQUAL "full")
    set(debug_info -g)
  else()
    set(debug_info -g0)
  endif()
  # Clang also warns of fields a designated initializer leaves to their defaults, which the tests'
  # tables do on purpose, and of the enum helpers Q_ENUM declares in classes of a test's source.
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-O0> $<$<CONFIG:RelWithDebInfo>:${debug_info}>
                      $<$<CXX_COMPILER_ID:GNU>:-Winvalid-pch>
                      $<$<CXX_COMPILER_ID:Clang>:-Wno-missing-field-initializers>
                      $<$<CXX_COMPILER_ID:Clang>:-Wno-unused-function>)
  add_compile_definitions(BOOST_SYSTEM_DYN_LINK BOOST_SYSTEM_NO_LIB)
endfunction()

# Precompiled headers of the tests. A header is compiled once, in a small holder executable
# (vq_test_pch_<kind>) made in the tests' folder so that it shares their flags (-fPIE, -O0 -g0);
# every test executable of that kind reuses it. Three kinds:
#   plain  tests/support/test_pch.h            GoogleTest, the standard library, Boost.Asio's core
#   qt     tests/client/support/client_test_pch.h   the same plus the program's area header and Qt
#   quick  tests/qml/quick_test_pch.h          the Quick Test runners': the area header, Qt's Gui,
#                                              Qml and Quick classes and Asio, without GoogleTest
# GCC uses a precompiled header only where the macros it looks at are defined alike (warned by
# -Winvalid-pch): every test therefore sees Boost.System's link macros, which the library's
# targets bring and the program's area targets do not.
#
# A kind for targets without GoogleTest (the Quick Test runners) takes NO_GTEST: GoogleTest's
# targets define GTEST_HAS_PTHREAD, which its header reads. Nor may the holder link Qt Test.
#
# vq_add_test_pch(<kind> HEADER h SOURCE s LIBS target ... [NO_GTEST])
function(vq_add_test_pch kind)
  cmake_parse_arguments(ARG "NO_GTEST" "HEADER;SOURCE" "LIBS" ${ARGN})
  add_executable(vq_test_pch_${kind} EXCLUDE_FROM_ALL ${ARG_SOURCE})
  target_link_libraries(vq_test_pch_${kind} PRIVATE ${ARG_LIBS} Threads::Threads)
  if(NOT ARG_NO_GTEST)
    target_link_libraries(vq_test_pch_${kind} PRIVATE GTest::gmock GTest::gtest_main)
  endif()
  target_include_directories(vq_test_pch_${kind} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  target_precompile_headers(vq_test_pch_${kind} PRIVATE ${ARG_HEADER})
endfunction()

# vq_test_use_pch(<target> <kind>) — kind "none" leaves the target without one.
function(vq_test_use_pch target kind)
  if(NOT kind STREQUAL "none" AND TARGET vq_test_pch_${kind})
    target_precompile_headers(${target} REUSE_FROM vq_test_pch_${kind})
  endif()
endfunction()

# vq_qml_cache_build_settings(<target> [PRECOMPILED])
#   The C++ that qmlcachegen writes for a QML module's files (their bytecode and the bindings and
#   functions it compiles ahead of time) is large and made mostly of calls into the QML engine:
#   in the default RelWithDebInfo build it is optimised with -O1, which takes about a third less
#   compiler time than -O2 for no difference the pages show. PRECOMPILED, for a module target
#   without C++ of its own (everything in it is generated): the whole target is built so, with
#   the headers every generated file includes precompiled once (qml/qmlcache_pch.h), in unity
#   batches of up to 16 files (each file's code lies in a namespace of its own; a batch takes
#   about a fifth less compiler time than its files one by one) and without line tables (-g0:
#   they would point into the generated C++, and made up half of each object). Call it after
#   qt_add_qml_module.
function(vq_qml_cache_build_settings target)
  cmake_parse_arguments(ARG "PRECOMPILED" "" "" ${ARGN})
  if(ARG_PRECOMPILED)
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1>
                           $<$<CONFIG:RelWithDebInfo>:-g0> $<$<CXX_COMPILER_ID:GNU>:-Winvalid-pch>)
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/qml/qmlcache_pch.h)
    vq_unity_build(${target} 16)
    return()
  endif()
  foreach(t IN ITEMS ${target} ${target}_qmlcache)
    if(TARGET ${t})
      get_target_property(sources ${t} SOURCES)
      list(FILTER sources INCLUDE REGEX "/\\.rcc/qmlcache/.*\\.cpp$")
      if(sources)
        set_source_files_properties(${sources} TARGET_DIRECTORY ${t} PROPERTIES
          COMPILE_OPTIONS "$<$<CONFIG:RelWithDebInfo>:-O1>")
      endif()
    endif()
  endforeach()
endfunction()
