#include "libvelquor/network_map/final_server.h"

#include <climits>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {

Result<FinalServer> final_server_from_message(
    const Velquor_WebService_Protocol_L2::FinalServer& message) {
  FinalServer server;
  server.id = FinalServerID(message.id());
  server.alias = message.alias();
  server.name = message.name();
  server.country_code = message.country_code();
  server.group_alias = message.group_alias();
  server.can_proxify_ipv6 = message.can_proxify_ipv6();
  server.git_branch = message.git_branch();
  server.continent = continent_from_country_code(server.country_code);
  if (server.continent == VELQUOR_CONTINENT_NONE) {
    return Error::fixed(VELQUOR_E_INVALID_REMOTE_DATA, "Bad continent");
  }
  return server;
}

Result<FinalServer> deserialize_final_server(const void* data, std::size_t size) {
  Velquor_WebService_Protocol_L2::FinalServer message;
  if (size > static_cast<std::size_t>(INT_MAX) ||
      !message.ParseFromArray(data, static_cast<int>(size))) {
    return Error::fixed(VELQUOR_E_SERIALIZATION, "Cannot deserialize final server");
  }
  return final_server_from_message(message);
}

}  // namespace libvelquor
