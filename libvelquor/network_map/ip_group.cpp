#include "libvelquor/network_map/ip_group.h"

#include <utility>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"

namespace libvelquor {
namespace {

struct IpGroupReadContext {
  IpGroup* group;
  IpRangeCollector collector;
};

int on_varint(ProtobufStreamReader* reader, uint32_t field, const uint8_t** cursor,
              const uint8_t* end) {
  auto* context = reader->user<IpGroupReadContext>();
  uint32_t value = 0;
  switch (field) {
    case 1:
      if (const int code = read_varint(cursor, end, &value)) return code;
      context->group->id = IpGroupID(value);
      return VELQUOR_E_SUCCESS;
    case 2:  // ranges sent one element per field instead of packed
      if (const int code = read_varint(cursor, end, &value)) return code;
      return context->collector.add_network(value);
    case 3:
      if (const int code = read_varint(cursor, end, &value)) return code;
      return context->collector.add_prefix_length(value);
    default:
      return VELQUOR_E_SKIP_FIELD;
  }
}

// Packed uint32 lists, read in one loop instead of one handler call per element.
int on_length_delimited(ProtobufStreamReader* reader, uint32_t field, const uint8_t* payload,
                        uint32_t length) {
  auto* context = reader->user<IpGroupReadContext>();
  switch (field) {
    case 2:
      return context->collector.add_packed_networks(payload, length);
    case 3:
      return context->collector.add_packed_prefix_lengths(payload, length);
    default:
      return VELQUOR_E_SKIP_FIELD;
  }
}

}  // namespace

Result<IpGroup> IpGroup::read(const Velquor_WebService_Protocol_L2::IpGroup&, const void* bytes,
                              std::size_t length, std::vector<VELQUOR_IP_RANGE>& scratch,
                              IpRangeArena* arena) {
  Result<IpGroup> result(std::in_place_type<IpGroup>);
  IpGroup& group = std::get<IpGroup>(result);
  IpGroupReadContext context{&group, IpRangeCollector(scratch, arena)};
  ProtobufStreamReader reader;
  reader.user_data = &context;
  reader.on_varint = on_varint;
  reader.on_length_delimited = on_length_delimited;
  const int code = reader.parse(static_cast<const uint8_t*>(bytes), length);
  if (code != VELQUOR_E_SUCCESS) {
    return Error(code, "Cannot parse ip_group: {}", velquor_error_to_string(code));
  }
  if (group.id.value() == 0) {
    return Error::fixed(VELQUOR_E_REQUIRED_FIELD_MISSING, "IpGroup ID is not defined");
  }
  context.collector.build(group.lower_bound, group.upper_bound, group.ranges);
  return result;
}

}  // namespace libvelquor
