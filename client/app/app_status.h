#pragma once

// Where the client core stands between its start, a login and a logout.
enum class AppStatus : int {
  initialized = 0,  // never assigned
  started = 1,
  login = 2,
  loading_apps = 3,
  discover_network_interfaces = 4,
  network_map = 5,
  waiting_remote_config = 6,
  running = 7,
  do_logout = 8,
  logout = 9,
};

// The status's name in logs and diagnostics ("started", ...); "unknown" for any other value.
const char* app_status_name(AppStatus status);
