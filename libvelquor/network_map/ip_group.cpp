#include "libvelquor/network_map/ip_group.h"

#include <utility>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {
namespace {

int on_varint(ProtobufStreamReader* reader, uint32_t field, const uint8_t** cursor,
              const uint8_t* end) {
  uint32_t value = 0;
  switch (field) {
    case 1:
      if (const int code = read_varint(cursor, end, &value)) return code;
      reader->user<IpGroup>()->id = IpGroupID(value);
      return VELQUOR_E_SUCCESS;
    // The range lists sent one element per field instead of packed. The lists themselves are
    // taken from the parsed message; here a prefix length is only checked.
    case 2:
      return read_varint(cursor, end, &value);
    case 3:
      if (const int code = read_varint(cursor, end, &value)) return code;
      return value > 32 ? VELQUOR_E_BAD_IP_MASK_LENGTH : VELQUOR_E_SUCCESS;
    default:
      return VELQUOR_E_SKIP_FIELD;
  }
}

// The packed range lists: the networks need no check, the prefix lengths are checked in order.
int on_length_delimited(ProtobufStreamReader*, uint32_t field, const uint8_t* payload,
                        uint32_t length) {
  switch (field) {
    case 2:
      return VELQUOR_E_SUCCESS;
    case 3:
      return check_packed_prefix_lengths(payload, length);
    default:
      return VELQUOR_E_SKIP_FIELD;
  }
}

}  // namespace

Result<IpGroup> IpGroup::read(const Velquor_WebService_Protocol_L2::IpGroup& message,
                              const void* bytes, std::size_t length, IpRangeArena* arena) {
  Result<IpGroup> result(std::in_place_type<IpGroup>);
  IpGroup& group = std::get<IpGroup>(result);
  ProtobufStreamReader reader;
  reader.user_data = &group;
  reader.on_varint = on_varint;
  reader.on_length_delimited = on_length_delimited;
  const int code = reader.parse(static_cast<const uint8_t*>(bytes), length);
  if (code != VELQUOR_E_SUCCESS) {
    return Error(code, "Cannot parse ip_group: {}", velquor_error_to_string(code));
  }
  if (group.id.value() == 0) {
    return Error::fixed(VELQUOR_E_REQUIRED_FIELD_MISSING, "IpGroup ID is not defined");
  }
  const auto& networks = message.ranges__subnet();
  const auto& prefixes = message.ranges__mask();
  if (const int built =
          build_ip_range_set({networks.data(), static_cast<std::size_t>(networks.size())},
                             {prefixes.data(), static_cast<std::size_t>(prefixes.size())},
                             group.lower_bound, group.upper_bound, group.ranges, arena)) {
    return Error(built, "Cannot parse ip_group: {}", velquor_error_to_string(built));
  }
  return result;
}

}  // namespace libvelquor
