#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libvelquor/base/error.h"
#include "libvelquor/export.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/bridge_server.h"
#include "libvelquor/network_map/catalogue_maps.h"
#include "libvelquor/network_map/country_code.h"
#include "libvelquor/network_map/datacenter.h"
#include "libvelquor/network_map/final_server.h"
#include "libvelquor/network_map/ip_group.h"

namespace libvelquor {

struct CityRecord {
  int32_t id = 0;
  std::string name;
  std::array<char, 2> country_code = {};
};

}  // namespace libvelquor

// The service's catalogue: the raw InitialData2 bytes that the caller places here, what of it the
// reading hands on as bytes, and the library's own records built from it.
struct VELQUOR_INITIAL_DATA {
  std::string raw_bytes;
  // The catalogue's remote pings, the bytes of its RemotePings3 (every occurrence of the field
  // joined, which is how the generated parser merges them); absent when it has none.
  std::optional<std::string> remote_pings3;
  // The bytes of each community server, in message order.
  std::vector<std::string> community_servers;
  libvelquor::AppMap apps;
  std::vector<std::shared_ptr<libvelquor::BridgeServer>> bridges;  // in message order
  libvelquor::FinalServerMap final_servers;
  libvelquor::DatacenterMap datacenters;
  libvelquor::IpGroupMap ip_groups;
  std::vector<libvelquor::CityRecord> cities;  // in message order
};

namespace libvelquor {

// Reads `record.raw_bytes` and fills the rest of the record. The bytes are read as they stand,
// without a parsed copy of the message, and refused exactly where the generated parser would
// refuse them (check_message). On failure the records built so far are dropped, so the record
// never holds half a catalogue. The failures:
// - a catalogue that cannot be walked has its code with the code's own text (Error::from_code):
//   5 (refused as the generated parser refuses it, or a bad city country code), 11, 27, 45, 92
//   and the element reader's other codes;
// - a datacenter or IP group that cannot be built ends the reading with "Cannot create
//   datacenter #<id>: <reason>" or "Cannot create ip_group #<id>: <reason>" and the reason's
//   code, a final server with its own failure (final_server_from_message).
// A bridge or application that cannot be built is logged and left out.
VELQUOR_API Error deserialize_initial_data(VELQUOR_INITIAL_DATA& record,
                                           VELQUOR_COUNTRY_CODE user_country_code);

// Whether a failure of deserialize_initial_data is a record that could not be built (a reason of
// its own) rather than a catalogue that could not be walked (its code's own text).
VELQUOR_API bool is_record_failure(const Error& failure) noexcept;

// The streaming passes of deserialize_initial_data alone: counts, then builds the records from
// `record.raw_bytes`, which must be bytes that the generated parser accepts.
VELQUOR_API Error read_initial_data_records(VELQUOR_INITIAL_DATA& record,
                                            VELQUOR_COUNTRY_CODE user_country_code);

}  // namespace libvelquor
