#include "client/host/library_options.h"

#include <cstdint>
#include <string>

#include "client/log/log.h"
#include "libvelquor/api/api.h"

void set_library_high_udp_ports(libvelquor::API& api, bool enabled) {
  libvelquor::Settings& settings = api.get_settings();
  if (enabled) {
    settings.flags.fetch_or(libvelquor::Settings::kHighUdpPortsFlag);
  } else {
    settings.flags.fetch_and(static_cast<uint8_t>(~libvelquor::Settings::kHighUdpPortsFlag));
  }
  if (log_exists()) {
    log_debug(std::string("[libvelquor] High UDP ports is ") + (enabled ? "enabled" : "disabled"));
  }
}
