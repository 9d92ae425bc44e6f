/*
 * Turns a FinalServer message, parsed or still serialized, into a record. Both routes gather the
 * values into one set of borrowed fields and end in the same building step, which copies them and
 * derives the continent, so one rule decides on either route whether a server is accepted. Bytes
 * not yet checked enter through the deserializing function, which runs the format check first,
 * since the field walk reports no failure of its own.
 */
#include "libvelquor/network_map/final_server.h"

#include <cstdint>
#include <string_view>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"
#include "libvelquor/webservice/proto/protobuf_wire.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {

namespace {

// What a FinalServer message gives the record, as the generated parser reads it.
struct FinalServerFields {
  int32_t id = 0;
  // The views own no text: the message or buffer behind them must stay alive until build has
  // copied them.
  std::string_view alias;
  std::string_view name;
  std::string_view country_code;
  std::string_view group_alias;
  bool can_proxify_ipv6 = false;
  std::string_view git_branch;
};

Result<FinalServer> build(const FinalServerFields& fields) {
  FinalServer server;
  server.id = FinalServerID(fields.id);
  server.alias = fields.alias;
  server.name = fields.name;
  server.country_code = fields.country_code;
  server.group_alias = fields.group_alias;
  server.can_proxify_ipv6 = fields.can_proxify_ipv6;
  server.git_branch = fields.git_branch;
  server.continent = continent_from_country_code(server.country_code);
  // A country code without a continent refuses the whole server, not just that field.
  if (server.continent == VELQUOR_CONTINENT_NONE) {
    return Error::fixed(VELQUOR_E_INVALID_REMOTE_DATA, "Bad continent");
  }
  return server;
}

}  // namespace

Result<FinalServer> final_server_from_message(
    const Velquor_WebService_Protocol_L2::FinalServer& message) {
  FinalServerFields fields;
  fields.id = message.id();
  fields.alias = message.alias();
  fields.name = message.name();
  fields.country_code = message.country_code();
  fields.group_alias = message.group_alias();
  fields.can_proxify_ipv6 = message.can_proxify_ipv6();
  fields.git_branch = message.git_branch();
  return build(fields);
}

Result<FinalServer> final_server_from_bytes(const void* data, std::size_t size) {
  FinalServerFields fields;
  ProtobufFieldWalk walk(static_cast<const uint8_t*>(data), size);
  ProtobufField field;
  // A field that occurs twice keeps its last value, and an absent one keeps its default, such as
  // id 0.
  while (walk.next(field)) {
    const bool varint = field.wire_type == PROTOBUF_WIRE_VARINT;
    const bool text = field.wire_type == PROTOBUF_WIRE_LENGTH_DELIMITED;
    switch (field.number) {
      case 1:
        // A known number with another wire type is passed over, leaving the value as it was.
        if (varint) fields.id = field.int32();
        break;
      case 2:
        if (text) fields.alias = field.text();
        break;
      case 3:
        if (text) fields.name = field.text();
        break;
      case 4:
        if (text) fields.country_code = field.text();
        break;
      case 6:
        if (text) fields.group_alias = field.text();
        break;
      case 7:
        // Any non-zero varint means true, so 2 counts as well as 1.
        if (varint) fields.can_proxify_ipv6 = field.value != 0;
        break;
      case 8:
        if (text) fields.git_branch = field.text();
        break;
      default:
        break;
    }
  }
  return build(fields);
}

Result<FinalServer> deserialize_final_server(const void* data, std::size_t size) {
  if (!check_message(*Velquor_WebService_Protocol_L2::FinalServer::descriptor(),
                     static_cast<const uint8_t*>(data), size)) {
    return Error::fixed(VELQUOR_E_SERIALIZATION, "Cannot deserialize final server");
  }
  return final_server_from_bytes(data, size);
}

}  // namespace libvelquor
