#pragma once

namespace libvelquor {
class API;
}  // namespace libvelquor

// Sets or clears the routing library's high-UDP-ports option and logs it as the library would
// ("High UDP ports is enabled|disabled"): the library's own inline setter logs through functions
// it does not export. On the library's I/O thread.
void set_library_high_udp_ports(libvelquor::API& api, bool enabled);
