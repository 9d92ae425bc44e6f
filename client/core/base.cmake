# velquor_client_base: the program's foundation (log and writers, command line, settings
# database and catalogue, crash-reporter set-up, secret store, web-API keys, hidden literals).
set(_vq_base_dir ${CMAKE_CURRENT_LIST_DIR})
set(_vq_client_dir ${CMAKE_CURRENT_LIST_DIR}/..)

add_library(velquor_client_base STATIC
  ${_vq_base_dir}/log.cpp
  ${_vq_base_dir}/log_bridges.cpp
  ${_vq_base_dir}/file_log.cpp
  ${_vq_base_dir}/console_log.cpp
  ${_vq_base_dir}/qml_console_log.cpp
  ${_vq_base_dir}/command_line.cpp
  ${_vq_base_dir}/storage_setting.cpp
  ${_vq_base_dir}/disk_storage.cpp
  ${_vq_base_dir}/settings_catalogue.cpp
  ${_vq_base_dir}/crash_reporter.cpp
  ${_vq_base_dir}/libvelquor_version.cpp
  ${_vq_base_dir}/hidden_literals.cpp
  ${_vq_base_dir}/json_keys.cpp
  ${_vq_client_dir}/platform/linux/key_file_secret_store.cpp
  ${_vq_client_dir}/platform/linux/process_crash_reporter_client.cpp
)
set_target_properties(velquor_client_base PROPERTIES AUTOMOC ON)
target_include_directories(velquor_client_base PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
target_link_libraries(velquor_client_base PUBLIC
  Qt6::Core Qt6::Sql Qt6::Network
  Boost::boost Boost::program_options
  OpenSSL::Crypto
  velquor
  ${CMAKE_DL_LIBS}
  Threads::Threads)
