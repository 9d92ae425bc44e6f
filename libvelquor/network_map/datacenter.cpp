#include "libvelquor/network_map/datacenter.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"
#include "libvelquor/webservice/proto/protobuf_wire.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {
namespace {

struct DatacenterReadContext {
  Datacenter* datacenter;
  bool log_failures = true;
  // The prefix lengths' one packed list when it is the only place they stand and all its
  // elements are single bytes: then its bytes are the list, read without the parsed copy.
  const uint8_t* prefix_bytes = nullptr;
  uint32_t prefix_byte_count = 0;
  uint32_t prefix_fields = 0;
  // The same for the networks: their one packed list, when they stand in one field only.
  const uint8_t* network_bytes = nullptr;
  uint32_t network_byte_count = 0;
  uint32_t network_fields = 0;
  // And for the bridge ids.
  const uint8_t* bridge_bytes = nullptr;
  uint32_t bridge_byte_count = 0;
  uint32_t bridge_fields = 0;
};

int ensure_game_ping(Datacenter& datacenter) noexcept {
  if (datacenter.game_ping) return VELQUOR_E_SUCCESS;
  datacenter.game_ping.reset(new (std::nothrow) DatacenterGamePing());
  return datacenter.game_ping ? VELQUOR_E_SUCCESS : VELQUOR_E_NO_MEMORY;
}

uint32_t byte_swap(uint32_t value) noexcept {
  return ((value & 0xFF) << 24) | ((value & 0xFF00) << 8) | ((value >> 8) & 0xFF00) | (value >> 24);
}

int on_varint(DatacenterReadContext* context, uint32_t field, const uint8_t** cursor,
              const uint8_t* end) {
  Datacenter& dc = *context->datacenter;
  uint32_t value = 0;
  switch (field) {
    case 1:
    case 2: {
      if (const int code = read_varint(cursor, end, &value)) return code;
      if (static_cast<int32_t>(value) < 0) return VELQUOR_E_NUMERIC_OVERFLOW;
      if (field == 1) {
        dc.id = DatacenterID(value);
      } else {
        dc.city_id = static_cast<int32_t>(value);
      }
      return VELQUOR_E_SUCCESS;
    }
    // The lists sent one element per field instead of packed: counted for the slow path, a prefix
    // length checked in its place.
    case 4:
    case 5:
    case 11: {
      uint64_t raw = 0;
      if (const int code = read_varint64(cursor, end, &raw)) return code;
      if (field == 4) ++context->network_fields;
      if (field == 11) ++context->bridge_fields;
      if (field == 5) {
        ++context->prefix_fields;
        if (static_cast<uint32_t>(raw) > 32) return VELQUOR_E_BAD_IP_MASK_LENGTH;
      }
      return VELQUOR_E_SUCCESS;
    }
    case 6:
    case 7:
    case 8: {
      if (const int code = ensure_game_ping(dc)) return code;
      if (const int code = read_varint(cursor, end, &value)) return code;
      if (field == 6) {
        dc.game_ping->ipv4 = byte_swap(value);
      } else if (field == 7) {
        if (value < 1 || value > 3) {
          if (context->log_failures) log_error_line("Bad datacenter game ping protocol");
          return VELQUOR_E_BAD_PROTOCOL;
        }
        dc.game_ping->protocol = value;
      } else {
        if (value > 65535) {
          if (context->log_failures) log_error_line("Bad datacenter game ping port");
          return VELQUOR_E_BAD_NARROWING;
        }
        dc.game_ping->port = static_cast<uint16_t>(value);
      }
      return VELQUOR_E_SUCCESS;
    }
    default:
      return VELQUOR_E_SKIP_FIELD;
  }
}

int on_length_delimited(DatacenterReadContext* context, uint32_t field, const uint8_t* payload,
                        uint32_t length) {
  Datacenter& dc = *context->datacenter;
  switch (field) {
    // The packed range lists: the networks need no check, the prefix lengths are checked in
    // order with the other fields, so that the first failure in the element is the one reported.
    case 4:
      ++context->network_fields;
      context->network_bytes = payload;
      context->network_byte_count = length;
      return VELQUOR_E_SUCCESS;
    case 5:
      ++context->prefix_fields;
      context->prefix_bytes = payload;
      context->prefix_byte_count = length;
      return check_packed_prefix_lengths(payload, length);
    case 9:
      if (const int code = ensure_game_ping(dc)) return code;
      try {
        dc.game_ping->payload.assign(payload, payload + length);
      } catch (const std::bad_alloc&) {
        return VELQUOR_E_NO_MEMORY;
      }
      return VELQUOR_E_SUCCESS;
    case 10:
      return assign_bytes(&dc.alias, payload, length);
    case 11:
      ++context->bridge_fields;
      context->bridge_bytes = payload;
      context->bridge_byte_count = length;
      return VELQUOR_E_SUCCESS;
    default:
      return VELQUOR_E_SKIP_FIELD;
  }
}

// The elements of a packed int32 list, each the low 32 bits of its varint as the generated parser
// keeps them; false (and `values` cleared) when an element runs past the payload. Throws
// std::bad_alloc.
bool read_packed_int32s(const uint8_t* payload, uint32_t length, std::vector<int32_t>& values) {
  values.clear();
  values.reserve(static_cast<std::size_t>(
      std::count_if(payload, payload + length, [](uint8_t byte) { return byte < 0x80; })));
  const uint8_t* cursor = payload;
  const uint8_t* const end = payload + length;
  while (cursor < end) {
    int32_t value = 0;
    if (read_varint(&cursor, end, &value) != VELQUOR_E_SUCCESS) {
      values.clear();
      return false;
    }
    values.push_back(value);
  }
  return true;
}

}  // namespace

Result<Datacenter> Datacenter::read(const void* bytes, std::size_t length, IpRangeArena* arena) {
  Result<Datacenter> result(std::in_place_type<Datacenter>);
  if (Error error = read_into(std::get<Datacenter>(result), bytes, length, arena)) return error;
  return result;
}

Error Datacenter::read_into(Datacenter& dc, const void* bytes, std::size_t length,
                            IpRangeArena* arena, FailureLog log) {
  DatacenterReadContext context{&dc, log == FailureLog::logged};
  // The stream reader's walk with the handlers inlined into it.
  const int code = parse_protobuf_fields(
      static_cast<const uint8_t*>(bytes), length,
      [&context](uint32_t field, const uint8_t** cursor, const uint8_t* end) {
        return on_varint(&context, field, cursor, end);
      },
      [&context](uint32_t field, const uint8_t* payload, uint32_t payload_length) {
        return on_length_delimited(&context, field, payload, payload_length);
      },
      [](int, uint32_t, const uint8_t*, const uint8_t*) {
        return int{VELQUOR_E_CALLBACK_NOT_DEFINED};  // no packed-list handlers
      });
  if (code != VELQUOR_E_SUCCESS) {
    return Error(code, "Cannot parse datacenter: {}", velquor_error_to_string(code));
  }
  if (dc.id.value() == 0 || dc.city_id == 0) {
    return Error::fixed(VELQUOR_E_REQUIRED_FIELD_MISSING,
                        "Datacenter ID or City ID is not defined");
  }
  // Each list in one packed field: the set is built from the element's bytes as they stand. Lists
  // in any other form, or of a kind that the bytes' builder leaves, are first collected as the
  // generated parser would collect them.
  const bool one_packed_field_each = context.network_fields == 1 &&
                                     context.network_bytes != nullptr &&
                                     context.prefix_fields == 1 && context.prefix_bytes != nullptr;
  int built = VELQUOR_E_SUCCESS;
  if (!one_packed_field_each ||
      !build_ip_range_set_from_packed({context.network_bytes, context.network_byte_count},
                                      {context.prefix_bytes, context.prefix_byte_count},
                                      dc.lower_bound, dc.upper_bound, dc.ranges, arena)) {
    // The lists as the generated parser collects them: every occurrence in order.
    thread_local std::vector<uint32_t> networks;
    thread_local std::vector<uint32_t> prefixes;
    networks.clear();
    prefixes.clear();
    ProtobufFieldWalk walk(static_cast<const uint8_t*>(bytes), length);
    ProtobufField field;
    while (walk.next(field)) {
      if (field.number == 4) append_varints<uint32_t>(field, networks);
      if (field.number == 5) append_varints<uint32_t>(field, prefixes);
    }
    built =
        build_ip_range_set(networks, prefixes, dc.lower_bound, dc.upper_bound, dc.ranges, arena);
  }
  if (built != VELQUOR_E_SUCCESS) {
    return Error(built, "Cannot parse datacenter: {}", velquor_error_to_string(built));
  }

  // The bridge ids, too, straight from the bytes when they stand in one packed field.
  if (context.bridge_fields != 1 || context.bridge_bytes == nullptr ||
      !read_packed_int32s(context.bridge_bytes, context.bridge_byte_count, dc.sorted_bridge_ids)) {
    dc.sorted_bridge_ids.clear();
    ProtobufFieldWalk walk(static_cast<const uint8_t*>(bytes), length);
    ProtobufField field;
    while (walk.next(field)) {
      if (field.number == 11) append_varints<int32_t>(field, dc.sorted_bridge_ids);
    }
  }
  if (!std::is_sorted(dc.sorted_bridge_ids.begin(), dc.sorted_bridge_ids.end())) {
    return Error::fixed(VELQUOR_E_NOT_SORTED, "Bridge IDs are not sorted.");
  }
  return Error::success();
}

}  // namespace libvelquor
