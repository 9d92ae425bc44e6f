# cmake -DPROBE=<thread_race_probe> -DSTART=<start> -DTSAN_OPTIONS=<options> [-DRACING=<function>]
#   [-DREPORTS=<count>] -P check_thread_race_report.cmake
# Runs the probe with the options `make tsan` runs its tests with (its suppressions): the race of
# its two threads must be reported, wherever under Qt they were started, with RACING among the
# report's frames (add_to_unguarded_counter, the accesses of the counter, unless given), in
# REPORTS reports (one unless given: a race of two accesses each is two), and ThreadSanitizer must
# report nothing else (Qt's own hand-overs of the start are named in the suppressions).
cmake_minimum_required(VERSION 3.25)
foreach(required PROBE START TSAN_OPTIONS)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "${required} is not set")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env TSAN_OPTIONS=${TSAN_OPTIONS} ${PROBE} ${START}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 120)
if(NOT out MATCHES "updates kept|race made" OR out MATCHES "probe: ")
  message(FATAL_ERROR "The probe did not run its race from \"${START}\", status ${status}:\n${out}")
endif()
string(REGEX MATCHALL "WARNING: ThreadSanitizer: [^\n]*" reports "${out}")
list(LENGTH reports count)
if(NOT out MATCHES "WARNING: ThreadSanitizer: data race")
  message(FATAL_ERROR "The race of two threads started from \"${START}\" was not reported "
    "(suppressed?), status ${status}:\n${out}")
endif()
if(NOT DEFINED RACING)
  if(NOT out MATCHES "SUMMARY: ThreadSanitizer: data race [^\n]* in [^\n]*add_to_unguarded_counter")
    message(FATAL_ERROR "The report does not name the racing function:\n${out}")
  endif()
elseif(NOT out MATCHES "#[0-9]+ ${RACING}")
  message(FATAL_ERROR "The report does not name ${RACING} among its frames:\n${out}")
endif()
if(NOT DEFINED REPORTS)
  set(REPORTS 1)
endif()
if(NOT count EQUAL REPORTS)
  message(FATAL_ERROR "${count} reports where ${REPORTS} were made:\n${out}")
endif()
message(STATUS "The race started from \"${START}\" is reported, and nothing else")
