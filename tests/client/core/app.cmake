# Tests of the program's start-up, instance handling, QML engine set-up and interfaces.
set(_vq_app_tests ${CMAKE_CURRENT_LIST_DIR})

if(TARGET velquor_client_app)
  vq_add_gtest(client_app_test
    SOURCES
      ${_vq_app_tests}/app_test_main.cpp
      ${_vq_app_tests}/app_error_interface_test.cpp
      ${_vq_app_tests}/app_blur_interface_test.cpp
      ${_vq_app_tests}/app_qml_engine_test.cpp
      ${_vq_app_tests}/app_instance_test.cpp
      ${_vq_app_tests}/app_constants_test.cpp
      ${_vq_app_tests}/app_velquor_app_test.cpp
    LIBS velquor_client_app velquor_qml_plugins Qt6::Test
    LABELS client)
  set_target_properties(client_app_test PROPERTIES AUTOMOC ON)
endif()

if(TARGET Velquor)
  vq_add_gtest(client_program_test
    SOURCES ${_vq_app_tests}/app_program_test.cpp
    LIBS Qt6::Core
    LABELS client)
  add_dependencies(client_program_test Velquor)
  target_compile_definitions(client_program_test PRIVATE
    VQ_VELQUOR_BINARY="$<TARGET_FILE:Velquor>")
endif()
