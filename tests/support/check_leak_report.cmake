# cmake -DPROBE=<dbus_leak_probe> -DSUPPRESSIONS=<leak suppressions file> -P check_leak_report.cmake
# Runs the probe with the leak suppressions `make asan` runs its tests with (and the exception for
# libdbus's own blocks, which the probe links): the message block that the probe's code keeps and
# never frees, which Qt made under libdbus's frames, must be reported as a direct leak.
cmake_minimum_required(VERSION 3.25)
foreach(required PROBE SUPPRESSIONS)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "${required} is not set")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
  LSAN_OPTIONS=suppressions=${SUPPRESSIONS}:print_suppressions=1 ${PROBE}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 120)
if(NOT out MATCHES "message received and kept" OR out MATCHES "probe: ")
  message(FATAL_ERROR "The probe did not receive its message, status ${status}:\n${out}")
endif()
if(NOT out MATCHES "Direct leak of [0-9]+ byte[^\n]*\n([^\n]+\n)*[^\n]*QDBusMessage::QDBusMessage")
  message(FATAL_ERROR "The kept message was not reported (suppressed?), status ${status}:\n${out}")
endif()
if(NOT out MATCHES "dbus_connection_dispatch")
  message(FATAL_ERROR "The leak's stack does not reach libdbus's frames:\n${out}")
endif()
message(STATUS "The message kept under libdbus's frames is reported")
