#pragma once

#include <cstddef>
#include <string>

#include "libvelquor/base/error.h"
#include "libvelquor/base/ids.h"
#include "libvelquor/export.h"
#include "libvelquor/network_map/continent.h"
#include "libvelquor/network_map/proto_forward.h"

namespace libvelquor {

// An exit server of the service: a connection's traffic leaves the service's network here.
struct VELQUOR_API FinalServer {
  FinalServerID id;
  std::string alias;
  std::string name;
  std::string country_code;
  std::string group_alias;
  VELQUOR_CONTINENT continent = VELQUOR_CONTINENT_NONE;
  bool can_proxify_ipv6 = false;
  std::string git_branch;
};

// Builds a final server from one serialized FinalServer message, or the reason it cannot:
// SERIALIZATION "Cannot deserialize final server", INVALID_REMOTE_DATA "Bad continent" (no
// continent for the country code).
VELQUOR_API Result<FinalServer> deserialize_final_server(const void* data, std::size_t size);

// The same from an already parsed message.
VELQUOR_API Result<FinalServer> final_server_from_message(
    const Velquor_WebService_Protocol_L2::FinalServer& message);

// The same from the bytes of a message that the generated parser accepts (check_message), read
// as the parser would read them: the record of final_server_from_message for the parsed message.
VELQUOR_API Result<FinalServer> final_server_from_bytes(const void* data, std::size_t size);

}  // namespace libvelquor
