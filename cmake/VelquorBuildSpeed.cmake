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
      break()
    endif()
  endforeach()
endif()

# vq_test_build_settings()
#   For every target of the calling folder and its subfolders (tests and their helpers): in the
#   default RelWithDebInfo build, optimise with -O1 and keep only line tables (-g1). Backtraces
#   and failure locations stay exact; a test's own code needs no -O2 or variable-level debug
#   information, and the two together halve the compile time of a heavy test source. The
#   program, the library and the benchmarks keep -O2 -g. Debug (sanitizer) builds are unchanged.
function(vq_test_build_settings)
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-O1> $<$<CONFIG:RelWithDebInfo>:-g1>)
endfunction()
