/*
 * Decodes one IpGroup element: the stream reader passes its fields to the two callbacks, which
 * store the id and gather networks and prefix lengths in separate lists. Only after the whole
 * element is parsed are the lists paired by index into ranges, since the two fields may arrive in
 * any order or in pieces.
 */
#include "libvelquor/network_map/ip_group.h"

#include <utility>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"
#include "libvelquor/webservice/proto/protobuf_wire.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {
namespace {

struct IpGroupReadContext {
  IpGroup* group;
  // The range lists as the generated parser collects them: every occurrence, packed or not.
  std::vector<uint32_t>* networks;
  std::vector<uint32_t>* prefixes;
};

int on_varint(ProtobufStreamReader* reader, uint32_t field, const uint8_t** cursor,
              const uint8_t* end) {
  auto* context = reader->user<IpGroupReadContext>();
  uint32_t value = 0;
  switch (field) {
    case 1:
      if (const int code = read_varint(cursor, end, &value)) return code;
      // A repeated id overwrites the one before, so the last one counts.
      context->group->id = IpGroupID(value);
      return VELQUOR_E_SUCCESS;
    // The range lists sent one element per field instead of packed; a prefix length is checked
    // in its place.
    case 2:
      if (const int code = read_varint(cursor, end, &value)) return code;
      context->networks->push_back(value);
      return VELQUOR_E_SUCCESS;
    case 3:
      if (const int code = read_varint(cursor, end, &value)) return code;
      if (value > 32) return VELQUOR_E_BAD_IP_MASK_LENGTH;
      context->prefixes->push_back(value);
      return VELQUOR_E_SUCCESS;
    default:
      return VELQUOR_E_SKIP_FIELD;
  }
}

// The packed range lists: the networks need no check, the prefix lengths are checked in order.
int on_length_delimited(ProtobufStreamReader* reader, uint32_t field, const uint8_t* payload,
                        uint32_t length) {
  auto* context = reader->user<IpGroupReadContext>();
  ProtobufField list;
  list.wire_type = PROTOBUF_WIRE_LENGTH_DELIMITED;
  list.payload = payload;
  list.length = length;
  switch (field) {
    case 2:
      // The whole payload is checked before anything is appended, because no code is taken from
      // append_varints.
      if (!check_packed_varints(payload, length)) return VELQUOR_E_UNEXPECTED_END;
      append_varints<uint32_t>(list, *context->networks);
      return VELQUOR_E_SUCCESS;
    case 3:
      if (const int code = check_packed_prefix_lengths(payload, length)) return code;
      append_varints<uint32_t>(list, *context->prefixes);
      return VELQUOR_E_SUCCESS;
    default:
      return VELQUOR_E_SKIP_FIELD;
  }
}

}  // namespace

Result<IpGroup> IpGroup::read(const void* bytes, std::size_t length, IpRangeArena* arena) {
  Result<IpGroup> result(std::in_place_type<IpGroup>);
  IpGroup& group = std::get<IpGroup>(result);
  // Kept per thread so that their capacity is reused from group to group; they must be cleared
  // first, as an earlier call, even a failed one, leaves its elements behind.
  thread_local std::vector<uint32_t> networks;
  thread_local std::vector<uint32_t> prefixes;
  networks.clear();
  prefixes.clear();
  IpGroupReadContext context{&group, &networks, &prefixes};
  ProtobufStreamReader reader;
  reader.user_data = &context;
  reader.on_varint = on_varint;
  reader.on_length_delimited = on_length_delimited;
  const int code = reader.parse(static_cast<const uint8_t*>(bytes), length);
  if (code != VELQUOR_E_SUCCESS) {
    return Error(code, "Cannot parse ip_group: {}", velquor_error_to_string(code));
  }
  // An absent id and an id sent as 0 look the same here, and both are refused.
  if (group.id.value() == 0) {
    return Error::fixed(VELQUOR_E_REQUIRED_FIELD_MISSING, "IpGroup ID is not defined");
  }
  if (const int built = build_ip_range_set(networks, prefixes, group.lower_bound, group.upper_bound,
                                           group.ranges, arena)) {
    return Error(built, "Cannot parse ip_group: {}", velquor_error_to_string(built));
  }
  return result;
}

}  // namespace libvelquor
