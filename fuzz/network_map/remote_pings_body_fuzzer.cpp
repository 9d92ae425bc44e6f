// Any bytes as a downloaded remote-pings body: inflated (sizes past the parser's limit refused)
// and parsed as the refresh does it, and every pair of the tables looked up.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "libvelquor/network_map/remote_pings.h"
#include "libvelquor/network_map/remote_pings_refresh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  const std::shared_ptr<libvelquor::RemotePings> pings = libvelquor::remote_pings_from_body(body);
  if (!pings) return 0;
  for (uint32_t from = 0; from < 4; ++from) {
    for (uint32_t to = 0; to < 4; ++to) {
      (void)pings->find_bridge_to_bridge(libvelquor::BridgeServerID(from),
                                         libvelquor::BridgeServerID(to));
      (void)pings->find_final_to_bridge(libvelquor::FinalServerID(from),
                                        libvelquor::BridgeServerID(to));
      (void)pings->find_datacenter_to_final(libvelquor::DatacenterID(from),
                                            libvelquor::FinalServerID(to));
      (void)pings->find_ip_group_to_final(libvelquor::IpGroupID(from),
                                          libvelquor::FinalServerID(to));
    }
  }
  return 0;
}
