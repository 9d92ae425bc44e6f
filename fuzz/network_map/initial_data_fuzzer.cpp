// Feeds arbitrary bytes to the initial-data reader: any outcome is fine except a crash, a leak,
// a half-built catalogue after a failure, or a buffer that the reader's check and the generated
// parser judge differently.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "libvelquor/network_map/initial_data.h"
#include "libvelquor/network_map/remote_pings.h"
#include "libvelquor/webservice/proto/protobuf_wire.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    Velquor_WebService_Protocol_L2::InitialData2 parsed;
    const bool parses = parsed.ParseFromArray(data, static_cast<int>(size));
    const bool checks = libvelquor::check_message(
        *Velquor_WebService_Protocol_L2::InitialData2::descriptor(), data, size);
    if (parses != checks) std::abort();
  }
  VELQUOR_INITIAL_DATA record;
  record.raw_bytes.assign(reinterpret_cast<const char*>(data), size);
  bool failed = true;
  try {
    failed = static_cast<bool>(
        libvelquor::deserialize_initial_data(record, VELQUOR_COUNTRY_CODE::from_text("DE")));
  } catch (const std::exception&) {  // memory running out under the fuzzer's limit
    failed = true;
  }
  if (failed) {
    if (!record.apps.empty() || !record.bridges.empty() || !record.final_servers.empty() ||
        !record.datacenters.empty() || !record.ip_groups.empty() || !record.cities.empty()) {
      std::abort();
    }
    return 0;
  }
  for (const auto& [id, group] : record.ip_groups) {
    (void)group->owns_ipv4(0x0A000001u);
  }
  for (const auto& [id, datacenter] : record.datacenters) {
    (void)datacenter->owns_ipv4(0xC0A80001u);
  }
  if (record.remote_pings3) {
    const libvelquor::RemotePings pings(*record.remote_pings3);
    (void)pings.find_bridge_to_bridge(libvelquor::BridgeServerID(1), libvelquor::BridgeServerID(2));
  }
  return 0;
}
