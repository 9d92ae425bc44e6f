# Tests of the program's foundation library.
set(_vq_base_tests ${CMAKE_CURRENT_LIST_DIR})

add_executable(vq_crash_handler_stand_in ${_vq_base_tests}/crash_handler_stand_in.cpp)

vq_add_gtest(client_base_test
  SOURCES
    ${_vq_base_tests}/qt_test_main.cpp
    ${_vq_base_tests}/log_test.cpp
    ${_vq_base_tests}/log_writers_test.cpp
    ${_vq_base_tests}/command_line_test.cpp
    ${_vq_base_tests}/settings_test.cpp
    ${_vq_base_tests}/crash_reporter_test.cpp
    ${_vq_base_tests}/hidden_literals_test.cpp
    ${_vq_base_tests}/json_keys_test.cpp
  LIBS velquor_client_base
  LABELS client)
add_dependencies(client_base_test vq_crash_handler_stand_in)
target_compile_definitions(client_base_test PRIVATE
  VQ_CRASH_HANDLER_STAND_IN="$<TARGET_FILE:vq_crash_handler_stand_in>")
