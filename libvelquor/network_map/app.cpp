/*
 * Turns an App message, parsed or still in bytes, into the record that the routing code queries.
 * Both forms are first reduced to one set of plain fields, kept per thread, and a single build
 * step converts those, so checks and linking are the same for both. Ids become shared records
 * through the indexes during that step, so the servers and datacenters must be in the indexes
 * beforehand. An element that cannot be used is logged and left out while the rest of the record
 * stands. The tier and port queries read only the finished record.
 */
#include "libvelquor/network_map/app.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "libvelquor/base/error.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/network_map/record_index.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"
#include "libvelquor/webservice/proto/protobuf_wire.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {
namespace pb = Velquor_WebService_Protocol_L2;

// What an App message gives the record, as the generated parser reads it. The lists of regions
// and ports are filled up to their counts, so that a reused record keeps the room of its lists.
struct AppRegionFields {
  uint32_t id = 0;
  // A view into the message or its bytes, like the other texts here: the source must live until
  // build() has copied it into a string.
  std::string_view name;
  int continent = pb::CONTINENT_NORTH_AMERICA;  // the enumeration's first value when absent
  std::vector<int32_t> allowed_fs_ids;
  std::vector<uint32_t> datacenter_ids;
};

struct AppInfoPortFields {
  // Stays empty when the message names no protocol, which build() passes on instead of taking a
  // default.
  std::optional<int> protocol;
  std::vector<InfoPortRange> port_ranges;
};

struct AppFields {
  int32_t id = 0;
  int protocol = pb::APP_PROTOCOL_TCP;  // the enumeration's first value when absent
  bool send_direct_rtt = false;
  std::vector<int32_t> allowed_fs_ids;
  std::vector<uint32_t> datacenter_ids;
  int64_t created_at_timestamp = 0;
  bool use_datacenter_ip_to_measure_ping = false;
  std::string_view category;
  std::string_view name;
  std::string_view tag;
  bool has_icon = false;
  std::string_view icon_url;
  std::string_view icon_md5;
  std::string_view proxy_rules;
  std::vector<AppRegionFields> regions;
  // How many elements of `regions` belong to the current application. Those behind it are
  // leftovers kept for their room, so loops stop at this count and not at regions.size();
  // port_count does the same for `ports`.
  std::size_t region_count = 0;
  // tier_ids[i] goes with tier_types[i]. The two lists are filled separately and may differ in
  // length until build() compares them.
  std::vector<uint32_t> tier_ids;
  std::vector<int> tier_types;
  std::vector<std::pair<uint32_t, uint32_t>> expensive_port_ranges;
  std::vector<uint32_t> expensive_ports;
  bool measure_quality = false;
  std::vector<AppInfoPortFields> ports;
  std::size_t port_count = 0;

  // Sets the counts of regions and ports to zero but keeps the elements, which add_region() and
  // add_port() clear when they hand them out again. A field added to the struct has to be reset
  // here as well, or its value would carry over into the next application on the same thread.
  void reset() {
    id = 0;
    protocol = pb::APP_PROTOCOL_TCP;
    send_direct_rtt = false;
    allowed_fs_ids.clear();
    datacenter_ids.clear();
    created_at_timestamp = 0;
    use_datacenter_ip_to_measure_ping = false;
    category = name = tag = icon_url = icon_md5 = proxy_rules = {};
    has_icon = false;
    region_count = 0;
    tier_ids.clear();
    tier_types.clear();
    expensive_port_ranges.clear();
    expensive_ports.clear();
    measure_quality = false;
    port_count = 0;
  }
  // Hands out the next slot and grows the list only when all are in use: after an application with
  // 3 regions, the next one reuses slots 0 to 2 and appends at its fourth call. Growing moves the
  // elements, so a reference from an earlier call must not be used after a later one.
  AppRegionFields& add_region() {
    if (region_count == regions.size()) regions.emplace_back();
    AppRegionFields& region = regions[region_count++];
    region.id = 0;
    region.name = {};
    region.continent = pb::CONTINENT_NORTH_AMERICA;
    region.allowed_fs_ids.clear();
    region.datacenter_ids.clear();
    return region;
  }
  AppInfoPortFields& add_port() {
    if (port_count == ports.size()) ports.emplace_back();
    AppInfoPortFields& port = ports[port_count++];
    port.protocol.reset();
    port.port_ranges.clear();
    return port;
  }
};

namespace {

// A port number from its 32-bit field; above 65535 it fails with the text of a checked numeric
// conversion.
Result<Port> to_port(uint32_t value) {
  // 65535 still passes, 65536 is the first value refused; without the test the cast below would
  // turn 65536 into port 0.
  if (value > std::numeric_limits<uint16_t>::max()) {
    return Error::fixed(VELQUOR_E_BAD_NARROWING, "bad numeric conversion: positive overflow");
  }
  return Port(static_cast<uint16_t>(value));
}

// Asks for the entries of `ids` in `records` ahead of their use.
template <typename Id, typename Record, typename Ids>
void prefetch_entries(const Ids& ids, const RecordIndex<Id, Record>& records) {
  for (const auto raw_id : ids) {
    // The lookup itself is done here and now; only the read of the entry it leads to is left to
    // the processor. Unknown ids are passed over silently, because link_records() reports them.
    if (const std::shared_ptr<Record>* found = records.find(Id(raw_id))) __builtin_prefetch(found);
  }
}

// Resolves the ids of `kind` ("FS", "Datacenter") through `records` into `linked`, in order; an
// unknown id is logged with its owner ("App", "Region") and left out.
template <typename Id, typename Record, typename OwnerID, typename Ids, typename Links>
void link_records(const char* owner, OwnerID owner_id, const char* kind, const Ids& ids,
                  const RecordIndex<Id, Record>& records, Links& linked) {
  const std::size_t count = static_cast<std::size_t>(ids.size());
  // An upper bound, since ids that are not found add nothing.
  linked.reserve(count);
  // The records' entries lie apart from one another: each of a batch is found and asked for
  // before the first is copied, so that their cache misses overlap instead of coming one after
  // another, and each is found once.
  constexpr std::size_t kBatch = 64;
  const std::shared_ptr<Record>* found[kBatch];
  for (std::size_t first = 0; first < count; first += kBatch) {
    // The last batch may be short: 150 ids are handled as 64, 64 and 22.
    const std::size_t batch = std::min(kBatch, count - first);
    for (std::size_t i = 0; i < batch; ++i) {
      found[i] = records.find(Id(ids[first + i]));
      if (found[i] != nullptr) __builtin_prefetch(found[i]);
    }
    for (std::size_t i = 0; i < batch; ++i) {
      // This second pass goes through the batch in the order of the ids, so the links keep the
      // message's order and errors are logged in that order too.
      if (found[i] == nullptr) {
        log_error_fmt("[{} #{}] {} #{} not found", owner, owner_id, kind, Id(ids[first + i]));
      } else if constexpr (std::is_same_v<Links, DatacenterLinks>) {
        linked.push_back(*found[i]);  // takes a reference only for a new owner
      } else {
        // Copied into a local first: the copy's reference count is taken from the entry in a
        // register, not read back from the list's new element.
        std::shared_ptr<Record> link = *found[i];
        linked.push_back(std::move(link));
      }
    }
  }
}

// One region of an application, read into `region` (a new one), or why it cannot be used:
// BAD_ENUM_VALUE "Bad continent: " and that code's text for a continent outside 1 to 6.
Error read_region(const AppRegionFields& message, const FinalServerIndex& final_servers,
                  const DatacenterIndex& datacenters, AppRegion& region) {
  region.id = RegionID(message.id);
  region.name = message.name;
  const int continent_value = message.continent;
  region.continent = continent_from_message_value(continent_value);
  // Tested before the links are made, so a region that is refused does not also log its unknown
  // ids.
  if (region.continent == VELQUOR_CONTINENT_NONE) {
    printf_error_line("Unknown continent: %d", continent_value);
    return Error(VELQUOR_E_BAD_ENUM_VALUE, "Bad continent: {}",
                 velquor_error_to_string(VELQUOR_E_BAD_ENUM_VALUE));
  }
  link_records("Region", region.id, "FS", message.allowed_fs_ids, final_servers,
               region.targets.final_servers);
  link_records("Region", region.id, "Datacenter", message.datacenter_ids, datacenters,
               region.targets.datacenters);
  return Error::success();
}

// The fields of an App message as the generated parser gives them, from the parsed message or
// straight from its bytes. Kept per thread and reused, so that the lists keep their room from one
// application to the next.
AppFields& scratch_fields() {
  // Between applications the views in here may point at a message that is gone. reset() clears the
  // top-level ones, and those in old regions are cleared by add_region() before they can be read
  // again.
  thread_local AppFields fields;
  fields.reset();
  return fields;
}

// Has to give the same fields as fill_from_bytes() does for the same message, so a field added to
// one belongs in the other. The views taken here point into `m`, which must stay unchanged until
// build() returns.
void fill_from_message(const pb::App& m, AppFields& fields) {
  fields.id = m.id();
  fields.protocol = m.protocol();
  fields.send_direct_rtt = m.send_direct_rtt();
  fields.allowed_fs_ids.assign(m.allowed_fs_ids().begin(), m.allowed_fs_ids().end());
  fields.datacenter_ids.assign(m.datacenter_ids().begin(), m.datacenter_ids().end());
  fields.created_at_timestamp = m.created_at_timestamp();
  fields.use_datacenter_ip_to_measure_ping = m.use_datacenter_ip_to_measure_ping();
  fields.category = m.category();
  fields.name = m.name();
  fields.tag = m.tag();
  fields.has_icon = m.has_icon();
  // For an absent icon the accessor gives the default message, whose texts are empty, so this
  // needs no test of has_icon.
  fields.icon_url = m.icon().url();
  fields.icon_md5 = m.icon().md5();
  fields.proxy_rules = m.proxy_rules();
  for (const pb::App_Region& region_message : m.regions()) {
    AppRegionFields& region = fields.add_region();
    region.id = region_message.id();
    region.name = region_message.name();
    region.continent = region_message.continent();
    region.allowed_fs_ids.assign(region_message.allowed_fs_ids().begin(),
                                 region_message.allowed_fs_ids().end());
    region.datacenter_ids.assign(region_message.datacenter_ids().begin(),
                                 region_message.datacenter_ids().end());
  }
  fields.tier_ids.assign(m.excluded_bridge_tiers__id().begin(),
                         m.excluded_bridge_tiers__id().end());
  for (const int type : m.excluded_bridge_tiers__type()) fields.tier_types.push_back(type);
  for (const auto& range : m.port_ranges_disallowed_for_expensive_bridges()) {
    // A bound that is absent reads as 0 through the accessor; the reading from bytes matches this
    // with value_or(0).
    fields.expensive_port_ranges.push_back({range.first(), range.last()});
  }
  fields.expensive_ports.assign(m.ports_disallowed_for_expensive_bridges().begin(),
                                m.ports_disallowed_for_expensive_bridges().end());
  fields.measure_quality = m.measure_quality();
  for (const pb::App_InfoPort& port_message : m.ports()) {
    AppInfoPortFields& port = fields.add_port();
    // Presence is carried over, because the accessor alone would give the default protocol for a
    // port that names none.
    if (port_message.has_protocol()) port.protocol = static_cast<int>(port_message.protocol());
    for (const auto& range : port_message.port_ranges()) {
      InfoPortRange copy;
      // Unlike the ranges for expensive bridges above, a missing bound stays empty here and does
      // not become 0.
      if (range.has_first()) copy.first = range.first();
      if (range.has_last()) copy.last = range.last();
      port.port_ranges.push_back(copy);
    }
  }
}

// A field that the generated parser stores as a varint: one of wire type 0.
bool is_varint(const ProtobufField& field) { return field.wire_type == PROTOBUF_WIRE_VARINT; }
bool is_length_delimited(const ProtobufField& field) {
  return field.wire_type == PROTOBUF_WIRE_LENGTH_DELIMITED;
}

// Each occurrence of a singular message field is read into the same record: the generated
// parser merges them.
void fill_region(const ProtobufField& element, AppRegionFields& region) {
  ProtobufFieldWalk walk(element.payload, element.length);
  ProtobufField field;
  while (walk.next(field)) {
    // For the id, the name and the continent a later occurrence replaces an earlier one, while the
    // two id lists gather the values of all occurrences.
    switch (field.number) {
      case 1:
        if (is_varint(field)) region.id = field.uint32();
        break;
      case 2:
        if (is_length_delimited(field)) region.name = field.text();
        break;
      case 3:
        // A value outside the enumeration is kept as an unknown field: the continent stays.
        if (is_varint(field) && pb::Continent_IsValid(field.int32()))
          region.continent = field.int32();
        break;
      case 4:
        append_varints<int32_t>(field, region.allowed_fs_ids);
        break;
      case 5:
        append_varints<uint32_t>(field, region.datacenter_ids);
        break;
      default:
        break;
    }
  }
}

// Leaves a bound untouched when its field is absent, so that each caller decides what that means:
// fill_info_port() keeps it empty, fill_from_bytes() makes it 0.
void fill_port_range(const ProtobufField& element, std::optional<uint32_t>& first,
                     std::optional<uint32_t>& last) {
  ProtobufFieldWalk walk(element.payload, element.length);
  ProtobufField field;
  while (walk.next(field)) {
    if (!is_varint(field)) continue;
    if (field.number == 1) first = field.uint32();
    if (field.number == 2) last = field.uint32();
  }
}

void fill_info_port(const ProtobufField& element, AppInfoPortFields& port) {
  ProtobufFieldWalk walk(element.payload, element.length);
  ProtobufField field;
  while (walk.next(field)) {
    // A protocol outside the enumeration fails this test, and the next one too because its number
    // is not 2, so the port keeps the protocol it had or stays without one.
    if (field.number == 1 && is_varint(field) && pb::App_InfoPort_Protocol_IsValid(field.int32())) {
      port.protocol = field.int32();
    } else if (field.number == 2 && is_length_delimited(field)) {
      InfoPortRange range;
      fill_port_range(field, range.first, range.last);
      port.port_ranges.push_back(range);
    }
  }
}

void fill_icon(const ProtobufField& element, AppFields& fields) {
  // Set even when the icon holds no fields: its presence counts, not its content. When the icon
  // occurs more than once, a later one overwrites only the texts it carries.
  fields.has_icon = true;
  ProtobufFieldWalk walk(element.payload, element.length);
  ProtobufField field;
  while (walk.next(field)) {
    if (!is_length_delimited(field)) continue;
    if (field.number == 1) fields.icon_url = field.text();
    if (field.number == 2) fields.icon_md5 = field.text();
  }
}

// Has no way to report a malformed message, so the bytes must have been accepted by the generated
// parser's check before they come here. The texts become views into `data`.
void fill_from_bytes(const uint8_t* data, std::size_t size, AppFields& fields) {
  ProtobufFieldWalk walk(data, size);
  ProtobufField field;
  while (walk.next(field)) {
    const bool varint = is_varint(field);
    const bool text = is_length_delimited(field);
    switch (field.number) {
      case 1:
        if (varint) fields.id = field.int32();
        break;
      case 2:
        if (text) fields.category = field.text();
        break;
      case 3:
        if (text) fields.name = field.text();
        break;
      case 4:
        if (text) fields.tag = field.text();
        break;
      case 5:
        if (varint && pb::AppProtocol_IsValid(field.int32())) fields.protocol = field.int32();
        break;
      case 14:
        if (text) fill_icon(field, fields);
        break;
      case 16:
        append_varints<int32_t>(field, fields.allowed_fs_ids);
        // Values that the walk hands to the lambda land behind those of the current field. That
        // order matters, because link_records() keeps it in the finished record.
        walk.take_repeated_varints(field, [&fields](uint64_t value) {
          fields.allowed_fs_ids.push_back(static_cast<int32_t>(value));
        });
        break;
      case 17:
        if (text) fields.proxy_rules = field.text();
        break;
      case 18:
        if (varint) fields.send_direct_rtt = field.value != 0;
        break;
      case 20:
        append_varints<uint32_t>(field, fields.datacenter_ids);
        walk.take_repeated_varints(field, [&fields](uint64_t value) {
          fields.datacenter_ids.push_back(static_cast<uint32_t>(value));
        });
        break;
      case 21:
        if (varint) fields.created_at_timestamp = static_cast<int64_t>(field.value);
        break;
      case 22:
        append_varints<uint32_t>(field, fields.tier_ids);
        break;
      case 23:
        // Values outside the enumeration are kept as unknown fields, not in the list.
        for_each_varint(field, [&fields](uint64_t value) {
          // Cut to the low 32 bits before the sign is restored: a negative number travels as a
          // 64-bit varint, so -1 arrives with all 64 bits set and becomes -1 again.
          const auto type = static_cast<int32_t>(static_cast<uint32_t>(value));
          // A type left out here makes this list shorter than tier_ids, and build() then drops the
          // exclusions altogether: ids 4 and 7 with one known and one unknown type give 2 against
          // 1.
          if (pb::ExcludedBridgeTierType_IsValid(type)) fields.tier_types.push_back(type);
        });
        break;
      case 24:
        // The field is repeated, so each occurrence opens a new region instead of adding to the
        // last one.
        if (text) fill_region(field, fields.add_region());
        break;
      case 25:
        if (varint) fields.use_datacenter_ip_to_measure_ping = field.value != 0;
        break;
      case 27:
        if (text) {
          // Fresh optionals for each range, so a bound missing in this one cannot take over the
          // value of the one before.
          std::optional<uint32_t> first;
          std::optional<uint32_t> last;
          fill_port_range(field, first, last);
          fields.expensive_port_ranges.push_back({first.value_or(0), last.value_or(0)});
        }
        break;
      case 28:
        append_varints<uint32_t>(field, fields.expensive_ports);
        break;
      case 29:
        if (varint) fields.measure_quality = field.value != 0;
        break;
      case 30:
        if (text) fill_info_port(field, fields.add_port());
        break;
      default:
        break;
    }
  }
}

}  // namespace

bool is_game_category(const std::string& category) noexcept {
  static constexpr char kGame[] = "game";
  // The length is settled first, so the loop can index without a bounds check; "games" fails here,
  // while "GaMe" goes on and matches.
  if (category.size() != 4) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    char c = category[i];
    // Folds only the letters A to Z and by hand, so the result does not depend on the locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kGame[i]) return false;
  }
  return true;
}

App::App(const pb::App* message, const FinalServerMap& final_servers,
         const DatacenterMap& datacenters)
    : App(message, FinalServerIndex(final_servers), DatacenterIndex(datacenters)) {}

App::App(const pb::App* message, const FinalServerIndex& final_servers,
         const DatacenterIndex& datacenters) {
  if (message == nullptr) {
    throw std::logic_error("Prototype is not defined.");
  }
  // A reference to this thread's only set of fields: another App started on the same thread before
  // build() returns would overwrite it.
  AppFields& fields = scratch_fields();
  fill_from_message(*message, fields);
  build(fields, final_servers, datacenters);
}

App App::from_bytes(const void* data, std::size_t size, const FinalServerIndex& final_servers,
                    const DatacenterIndex& datacenters) {
  AppFields& fields = scratch_fields();
  fill_from_bytes(static_cast<const uint8_t*>(data), size, fields);
  App app;
  app.build(fields, final_servers, datacenters);
  return app;
}

std::shared_ptr<App> App::shared_from_bytes(const void* data, std::size_t size,
                                            const FinalServerIndex& final_servers,
                                            const DatacenterIndex& datacenters) {
  AppFields& fields = scratch_fields();
  fill_from_bytes(static_cast<const uint8_t*>(data), size, fields);
  // make_shared cannot call the private default constructor, so it uses the public one that takes
  // the tag.
  auto app = std::make_shared<App>(Unbuilt{});
  app->build(fields, final_servers, datacenters);
  return app;
}

// Expects a freshly constructed record, because flags are only switched on and lists only added
// to; a second call would mix two applications. The order matters: has_datacenters needs the
// linked targets and regions, and is_game needs the category.
void App::build(const AppFields& m, const FinalServerIndex& final_servers,
                const DatacenterIndex& datacenters) {
  id = AppID(m.id);

  // A protocol other than these three leaves both flags false.
  switch (m.protocol) {
    case pb::APP_PROTOCOL_TCP:
      tcp = true;
      break;
    case pb::APP_PROTOCOL_UDP:
      udp = true;
      break;
    case pb::APP_PROTOCOL_BOTH:
      tcp = true;
      udp = true;
      break;
  }
  send_direct_rtt = m.send_direct_rtt;

  // A catalogue's datacenters are many more than its final servers, and their entries are
  // seldom in cache: they are asked for now, to come in while the final servers are linked.
  prefetch_entries(m.datacenter_ids, datacenters);
  link_records("App", id, "FS", m.allowed_fs_ids, final_servers, targets.final_servers);
  link_records("App", id, "Datacenter", m.datacenter_ids, datacenters, targets.datacenters);

  created_at_timestamp = m.created_at_timestamp;
  use_datacenter_ip_to_measure_ping = m.use_datacenter_ip_to_measure_ping;
  category = m.category;
  name = m.name;
  tag = m.tag;
  if (m.has_icon) {
    icon_url = m.icon_url;
    icon_md5 = m.icon_md5;
  }
  proxy_rules = m.proxy_rules;

  regions.reserve(m.region_count);
  for (std::size_t r = 0; r < m.region_count; ++r) {
    const AppRegionFields& region_message = m.regions[r];
    // Read in its place in the list (the room for every region is reserved), and taken out
    // again when it cannot be used.
    AppRegion& region = regions.emplace_back();
    if (Error error = read_region(region_message, final_servers, datacenters, region)) {
      // `region` refers to the removed element from here on, which is why the log line takes the
      // id from the message.
      regions.pop_back();
      log_error_fmt("[App #{}] Cannot parse region #{}: {}", id, RegionID(region_message.id),
                    error);
      continue;
    }
  }

  const std::size_t tier_ids = m.tier_ids.size();
  const std::size_t tier_types = m.tier_types.size();
  if (tier_ids != 0 || tier_types != 0) {
    // Lists of unequal length cannot be paired, so none of the exclusions is applied: 3 ids with 2
    // types leave excluded_tiers empty, and is_bridge_tier_allowed() then lets every tier pass.
    if (tier_ids != tier_types) {
      log_error_fmt(
          "[App #{}] Ignore excluded tiers because size of IDs is not equal to size of types", id);
    } else {
      for (std::size_t i = 0; i < tier_ids; ++i) {
        excluded_tiers.push_back(
            ExcludedTier{m.tier_ids[i], static_cast<uint32_t>(m.tier_types[i])});
      }
    }
  }

  // Counts datacenters that were really linked, not the ids asked for: when all of them are
  // unknown the flag stays false. Refused regions are already gone at this point, and the loop
  // ends at the first region that has one.
  has_datacenters = !targets.datacenters.empty();
  for (std::size_t i = 0; !has_datacenters && i < regions.size(); ++i) {
    has_datacenters = !regions[i].targets.datacenters.empty();
  }
  is_game = is_game_category(category);

  for (const auto& [first_value, last_value] : m.expensive_port_ranges) {
    const Result<Port> first = to_port(first_value);
    const Result<Port> last = to_port(last_value);
    const Error* error = std::get_if<Error>(&first);
    // The second bound is looked at only when the first is good, so a range from 70000 to 80000 is
    // logged once, for its first bound.
    if (error == nullptr) error = std::get_if<Error>(&last);
    if (error != nullptr) {
      log_error_fmt("[App #{}] Cannot parse expensive port range: {}", id, *error);
      continue;
    }
    expensive_port_ranges.push_back(PortRange{std::get<Port>(first), std::get<Port>(last)});
  }

  // Room for the worst case; refused values add nothing, and a port listed twice is kept once
  // because this is a set.
  expensive_ports.reserve(m.expensive_ports.size());
  for (const uint32_t value : m.expensive_ports) {
    const Result<Port> port = to_port(value);
    if (const Error* error = std::get_if<Error>(&port)) {
      log_error_fmt("[App #{}] Cannot parse expensive port: {}", id, *error);
      continue;
    }
    expensive_ports.insert(std::get<Port>(port));
  }

  measure_quality = m.measure_quality;

  info_ports.reserve(m.port_count);
  for (std::size_t p = 0; p < m.port_count; ++p) {
    const AppInfoPortFields& port_message = m.ports[p];
    InfoPort info;
    // A port without protocol is still added, with its ranges. One with an unknown protocol is
    // dropped as a whole, ranges included.
    if (port_message.protocol) {
      const int protocol = *port_message.protocol;
      if (protocol == pb::App_InfoPort_Protocol_APP_INFO_PORT_PROTOCOL_TCP) {
        // The record has its own numbering, 0 for TCP and 1 for UDP, so the message's value is
        // translated and not copied.
        info.protocol = 0;
      } else if (protocol == pb::App_InfoPort_Protocol_APP_INFO_PORT_PROTOCOL_UDP) {
        info.protocol = 1;
      } else {
        log_error_fmt("[App #{}] Unknown info port protocol: {}", id, protocol);
        continue;
      }
    }
    // Copied and not moved, so that the reused fields keep the room of their lists.
    info.port_ranges = port_message.port_ranges;
    info_ports.push_back(std::move(info));
  }
}

// Goes through the exclusions in order until one decides. With tier 2 of type 1 and tier 3 of type
// 0, tier 2 gives `acceptable`, tier 3 gives false and tier 5, which is not listed, gives true.
bool App::is_bridge_tier_allowed(uint32_t tier, bool acceptable) const noexcept {
  // Answered before the list is read, so an exclusion that names tier 0 has no effect.
  if (tier == 0) return true;
  for (const ExcludedTier& excluded : excluded_tiers) {
    if (excluded.tier != tier) continue;
    if (excluded.type == 0) return false;
    // An entry of any other type decides nothing, and the search goes on to later entries for the
    // same tier.
    if (excluded.type == 1) return acceptable;
  }
  return true;
}

bool App::is_port_allowed_for_expensive_bridges(Port port) const noexcept {
  if (expensive_ports.contains(port)) return false;
  for (const PortRange& range : expensive_port_ranges) {
    // Both ends belong to the range: 100 to 200 refuses 100 and 200 and lets 201 pass.
    if (range.first <= port && port <= range.last) return false;
  }
  return true;
}

}  // namespace libvelquor
