#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "libvelquor/export.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/bridge_server.h"
#include "libvelquor/network_map/catalogue_maps.h"
#include "libvelquor/network_map/country_code.h"
#include "libvelquor/network_map/datacenter.h"
#include "libvelquor/network_map/final_server.h"
#include "libvelquor/network_map/ip_group.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {

struct CityRecord {
  int32_t id = 0;
  std::string name;
  std::array<char, 2> country_code = {};
};

}  // namespace libvelquor

// The service's catalogue: the raw InitialData2 bytes that the caller places here, the message
// parsed whole, and the library's own records built from it.
struct VELQUOR_INITIAL_DATA {
  std::string raw_bytes;
  Velquor_WebService_Protocol_L2::InitialData2 message;
  libvelquor::AppMap apps;
  std::vector<std::shared_ptr<libvelquor::BridgeServer>> bridges;  // in message order
  libvelquor::FinalServerMap final_servers;
  libvelquor::DatacenterMap datacenters;
  libvelquor::IpGroupMap ip_groups;
  std::vector<libvelquor::CityRecord> cities;  // in message order
};

namespace libvelquor {

// Reads `record.raw_bytes` and fills the rest of the record. Returns 0 on success, or a library
// error code (5, 11, 27, 45, 92, ...). A datacenter, IP group or final server that cannot be
// built raises std::runtime_error. On any failure the records built so far are dropped, so the
// record never holds half a catalogue.
VELQUOR_API int deserialize_initial_data(VELQUOR_INITIAL_DATA& record,
                                         VELQUOR_COUNTRY_CODE user_country_code);

// The streaming passes of deserialize_initial_data alone: counts, then builds the records from
// `record.raw_bytes`, whose whole parse must already be in `record.message`.
VELQUOR_API int read_initial_data_records(VELQUOR_INITIAL_DATA& record,
                                          VELQUOR_COUNTRY_CODE user_country_code);

}  // namespace libvelquor
