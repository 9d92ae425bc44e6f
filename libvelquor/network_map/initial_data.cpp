#include "libvelquor/network_map/initial_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/network_map/record_index.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"
#include "libvelquor/webservice/proto/protobuf_wire.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {

namespace {

enum InitialDataField : uint32_t {
  kCitiesField = 1,
  kDatacentersField = 2,
  kFinalsField = 3,
  kBridgesField = 4,
  kAppsField = 5,
  kRemotePingsField = 6,
  kCommunityServersField = 7,
  kIpGroupsField = 8,
};

struct Counters {
  uint32_t cities = 0;
  uint32_t bridges = 0;
  // Elements of the other lists, for the room of their maps.
  std::size_t datacenters = 0;
  std::size_t finals = 0;
  std::size_t apps = 0;
  std::size_t ip_groups = 0;
  // The first failure of the counting (counted by the check's walk).
  int failure = VELQUOR_E_SUCCESS;
};

// Asks for the line `offset` bytes from `base`, which may lie past the buffer's end (a prefetch
// never faults); the address is computed as a number, not as a pointer past the buffer.
[[gnu::always_inline]] inline void prefetch_at(const uint8_t* base, std::size_t offset) {
  __builtin_prefetch(
      reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(base) + offset));
}

// The walk over the catalogue's elements reads one tag after another, each where the element
// before it ends: a chain of cache misses that the hardware does not foresee. The elements of one
// list have much the same size, so the tags of the next dozen elements are asked for now (the
// nearest ones again each time, in case the sizes differ). Inlined: GCC takes a function that does
// nothing but prefetch for one without effect and drops its calls.
[[gnu::always_inline]] inline void prefetch_elements_ahead(const uint8_t* payload,
                                                           uint32_t length) {
  constexpr std::size_t kElementsAhead = 12;
  constexpr std::size_t kHead = 3;  // a tag and a length before each payload
  const std::size_t stride = static_cast<std::size_t>(length) + kHead;
  if (stride < 64) return;  // the next elements lie in the lines being read anyway
  for (std::size_t ahead = 2; ahead <= kElementsAhead; ++ahead) {
    prefetch_at(payload, ahead * stride - kHead);
  }
}

// A datacenter's bytes are read whole (its ranges are built from them), and the elements of a
// catalogue have much the same size: the next element, as long as this one, is asked for while
// this one is read, so that its cache misses overlap with this one's work (up to 4 KiB of it).
[[gnu::always_inline]] inline void prefetch_next_element(const uint8_t* payload, uint32_t length) {
  std::uintptr_t address = reinterpret_cast<std::uintptr_t>(payload) + length;
  const std::uintptr_t end = address + std::min<std::size_t>(length, 4096) + 64;
  for (; address < end; address += 64) __builtin_prefetch(reinterpret_cast<const void*>(address));
}

// Counts one element of the catalogue's lists; a list of cities or bridges that would count
// past 2^32 - 1 fails.
int count_element(Counters& counters, uint32_t field) {
  if (field == kCitiesField) {
    if (counters.cities == std::numeric_limits<uint32_t>::max()) {
      log_error_line("Too many cities");
      return VELQUOR_E_NUMERIC_OVERFLOW;
    }
    ++counters.cities;
  } else if (field == kBridgesField) {
    if (counters.bridges == std::numeric_limits<uint32_t>::max()) {
      log_error_line("Too many bridges");
      return VELQUOR_E_NUMERIC_OVERFLOW;
    }
    ++counters.bridges;
  } else if (field == kDatacentersField) {
    ++counters.datacenters;
  } else if (field == kFinalsField) {
    ++counters.finals;
  } else if (field == kAppsField) {
    ++counters.apps;
  } else if (field == kIpGroupsField) {
    ++counters.ip_groups;
  }
  return VELQUOR_E_SUCCESS;
}

int count_elements(ProtobufStreamReader* reader, uint32_t field, const uint8_t* payload,
                   uint32_t length) {
  prefetch_elements_ahead(payload, length);
  if (const int code = count_element(*reader->user<Counters>(), field)) return code;
  return VELQUOR_E_SKIP_FIELD;
}

// The catalogue's datacenters, one per element in message order, in chunks that stay where they
// are as more are added. The records share the block's one reference count, so that an
// application's links to them hold one reference in all (DatacenterLinks) instead of one per link.
class DatacenterBlock {
 public:
  // The slot of the `index`-th datacenter, default-constructed until it is read into. Throws
  // std::bad_alloc.
  Datacenter& slot(std::size_t index) {
    const std::size_t chunk = index / kChunk;
    while (chunks_.size() <= chunk) chunks_.push_back(std::make_unique<Datacenter[]>(kChunk));
    return chunks_[chunk][index % kChunk];
  }

 private:
  static constexpr std::size_t kChunk = 1024;
  std::vector<std::unique_ptr<Datacenter[]>> chunks_;
};

// Datacenter elements that follow one another in the catalogue, from the tag of the first to the
// end of the last.
struct DatacenterRun {
  const uint8_t* begin;
  const uint8_t* end;
  std::size_t count;
};

// The datacenters read by the check's walk, each as soon as its element has passed the check and
// its bytes are in cache: the catalogue's bulk is read from memory once instead of once for the
// check and once for the building, and the building pass steps over their runs without touching
// them. They are used only once the whole catalogue has passed, taken in their order. A
// datacenter that fails there is read again by the building pass, which reports its failure in
// its place among the other records' (nothing is logged ahead), and none after it is read ahead.
struct DatacentersReadAhead {
  std::shared_ptr<DatacenterBlock> block = std::make_shared<DatacenterBlock>();
  IpRangeArena arena;
  std::size_t read = 0;  // the first `read` datacenter elements stand in their slots
  bool stopped = false;  // element `read` failed or ran out of memory: its slot may hold a part
  std::vector<DatacenterRun> runs;  // of the `read` elements, in order
};

struct CheckPass {
  Counters counters;
  DatacentersReadAhead datacenters;
};

// The same counting done by the check's walk over the top of the catalogue, which the counting
// walk of the streaming reader would end at its first failure: a group (which that reader does
// not read) or a count past its limit.
void count_top_field(void* user_data, uint32_t number, uint32_t wire_type) {
  auto& counters = static_cast<CheckPass*>(user_data)->counters;
  if (counters.failure != VELQUOR_E_SUCCESS) return;
  if (wire_type == PROTOBUF_WIRE_START_GROUP || wire_type == PROTOBUF_WIRE_END_GROUP) {
    counters.failure = VELQUOR_E_NOT_SUPPORTED;
  } else if (wire_type == PROTOBUF_WIRE_LENGTH_DELIMITED) {
    counters.failure = count_element(counters, number);
  }
}

void read_datacenter_ahead(void* user_data, uint32_t number, const uint8_t* field_begin,
                           const uint8_t* payload, uint32_t length) {
  if (number != kDatacentersField) return;
  DatacentersReadAhead& ahead = static_cast<CheckPass*>(user_data)->datacenters;
  if (ahead.stopped) return;
  prefetch_next_element(payload, length);
  try {
    Datacenter& slot = ahead.block->slot(ahead.read);
    if (Datacenter::read_into(slot, payload, length, &ahead.arena,
                              Datacenter::FailureLog::silent)) {
      ahead.stopped = true;
      return;
    }
    if (!ahead.runs.empty() && ahead.runs.back().end == field_begin) {
      ahead.runs.back().end = payload + length;
      ++ahead.runs.back().count;
    } else {
      ahead.runs.push_back({field_begin, payload + length, 1});
    }
    ++ahead.read;
  } catch (const std::bad_alloc&) {
    ahead.stopped = true;
  }
}

int city_varint(ProtobufStreamReader* reader, uint32_t field, const uint8_t** cursor,
                const uint8_t* end) {
  auto* city = reader->user<CityRecord>();
  if (field == 1) {
    return read_varint(cursor, end, &city->id);
  }
  if (field == 4) {
    uint64_t value = 0;
    if (read_varint64(cursor, end, &value) != VELQUOR_E_SUCCESS) {
      log_error_line("Cannot decode city's country code");
      return VELQUOR_E_UNEXPECTED_END;
    }
    value &= 0xFFFFFFFFu;  // a 32-bit field keeps the low 32 bits
    if (value > 0xFFFF) {
      log_error_line("Bad country code in the city");
      return VELQUOR_E_INVALID_REMOTE_DATA;
    }
    const char first = static_cast<char>(value & 0xFF);
    const char second = static_cast<char>(value >> 8);
    if (first == '\0' || second == '\0') {
      log_error_line("Cannot set city country code");
      return VELQUOR_E_INVALID_ARGUMENT;
    }
    city->country_code = {first, second};
    return VELQUOR_E_SUCCESS;
  }
  return VELQUOR_E_SKIP_FIELD;
}

int city_length_delimited(ProtobufStreamReader* reader, uint32_t field, const uint8_t* payload,
                          uint32_t length) {
  if (field == 3) {
    return assign_bytes(&reader->user<CityRecord>()->name, payload, length);
  }
  return VELQUOR_E_SKIP_FIELD;
}

// Ids up to four times a list's length (and a few thousand more) are kept in an index's array.
std::size_t index_limit(std::size_t elements) { return 4 * elements + 4096; }

// The id of an element as the generated parser reads it (the last field 1 of wire type 0, its
// low 32 bits): what a failure of the element names, wherever the element's reader stopped.
uint32_t element_id(const uint8_t* payload, uint32_t length) {
  uint32_t id = 0;
  ProtobufFieldWalk walk(payload, length);
  ProtobufField field;
  while (walk.next(field)) {
    if (field.number == 1 && field.wire_type == PROTOBUF_WIRE_VARINT) id = field.uint32();
  }
  return id;
}

struct BuildContext {
  BuildContext(VELQUOR_INITIAL_DATA& record_, VELQUOR_COUNTRY_CODE user_country_code_,
               const Counters& counters, DatacentersReadAhead* ahead)
      : record(&record_),
        user_country_code(user_country_code_),
        final_server_index(final_servers, index_limit(counters.finals)),
        datacenter_index(datacenters, index_limit(counters.datacenters)),
        datacenter_count(counters.datacenters) {
    if (ahead == nullptr) {
      datacenter_block = std::make_shared<DatacenterBlock>();
      return;
    }
    arena = std::move(ahead->arena);
    datacenter_block = std::move(ahead->block);
    datacenters_read_ahead = ahead->read;
    read_ahead_stopped = ahead->stopped;
    datacenter_runs = std::move(ahead->runs);
  }

  VELQUOR_INITIAL_DATA* record;
  VELQUOR_COUNTRY_CODE user_country_code;
  FinalServerMap final_servers;
  DatacenterMap datacenters;
  IpGroupMap ip_groups;
  AppMap apps;
  // The applications' many links find final servers and datacenters through these; every entry
  // made in the two maps is entered here too.
  FinalServerIndex final_server_index;
  DatacenterIndex datacenter_index;
  IpRangeArena arena;  // the range arrays of every datacenter and IP group
  // The catalogue's final servers, one per element in message order, in one array of the
  // counted size. Like the datacenters, they share the array's one reference count: the
  // applications and their regions copy many links to them each, and one count stays in cache
  // where the servers' own counts lay apart from one another.
  std::shared_ptr<FinalServer[]> final_server_block;
  std::size_t final_server_block_size = 0;
  std::size_t next_final_server = 0;
  // Datacenters read since the map was last brought up to date; see read_app.
  std::vector<std::shared_ptr<Datacenter>> pending_datacenters;
  std::shared_ptr<DatacenterBlock> datacenter_block;
  // Position of the next datacenter in the block, and how many the catalogue has.
  std::size_t next_datacenter = 0;
  std::size_t datacenter_count = 0;
  // The datacenters that the check's walk read (DatacentersReadAhead).
  std::size_t datacenters_read_ahead = 0;
  bool read_ahead_stopped = false;
  std::vector<DatacenterRun> datacenter_runs;
  // Why a record ended the reading; the walk stops with its code.
  Error failure = Error::success();
};

int read_city(BuildContext& context, const uint8_t* payload, uint32_t length) {
  auto& cities = context.record->cities;
  try {
    cities.emplace_back();
  } catch (const std::bad_alloc&) {
    return VELQUOR_E_NO_MEMORY;
  }
  ProtobufStreamReader reader;
  reader.user_data = &cities.back();
  reader.on_varint = city_varint;
  reader.on_length_delimited = city_length_delimited;
  return reader.parse(payload, length);
}

// A datacenter or IP group that cannot be built ends the reading with "Cannot create <what>
// #<id>: <reason>" and the reason's code.
int fail_record(BuildContext& context, const char* what, uint32_t id, const Error& reason) {
  context.failure = Error(reason.code(), "Cannot create {} #{}: {}", what, id, reason);
  return context.failure.code();
}

int read_datacenter(BuildContext& context, const uint8_t* payload, uint32_t length) {
  const std::size_t index = context.next_datacenter;
  prefetch_next_element(payload, length);
  try {
    // Read in its place in the block; a datacenter that fails ends the reading, its slot unused.
    Datacenter& slot = context.datacenter_block->slot(index);
    if (index == context.datacenters_read_ahead && context.read_ahead_stopped) {
      slot = Datacenter();  // what the reading ahead left of it
    }
    if (Error error = Datacenter::read_into(slot, payload, length, &context.arena)) {
      return fail_record(context, "datacenter", element_id(payload, length), error);
    }
    ++context.next_datacenter;
    // Room for every datacenter left, the first time one is read here: most are entered from
    // the runs read ahead, which need none.
    if (context.pending_datacenters.capacity() == 0) {
      context.pending_datacenters.reserve(
          std::max<std::size_t>(context.datacenter_count, index + 1) - index);
    }
    context.pending_datacenters.emplace_back(context.datacenter_block, &slot);
  } catch (const std::bad_alloc& e) {
    return fail_record(context, "datacenter", element_id(payload, length),
                       Error(VELQUOR_E_NO_MEMORY, "{}", e.what()));
  }
  return VELQUOR_E_SUCCESS;
}

int read_final_server(BuildContext& context, const uint8_t* payload, uint32_t length) {
  Result<FinalServer> read = final_server_from_bytes(payload, length);
  if (Error* error = std::get_if<Error>(&read)) {
    context.failure = std::move(*error);
    return context.failure.code();
  }
  std::shared_ptr<FinalServer> server;
  if (context.next_final_server < context.final_server_block_size) {
    FinalServer& slot = context.final_server_block[context.next_final_server++];
    slot = std::move(std::get<FinalServer>(read));
    server = std::shared_ptr<FinalServer>(context.final_server_block, &slot);
  } else {
    server = std::make_shared<FinalServer>(std::move(std::get<FinalServer>(read)));
  }
  const FinalServerID id = server->id;
  const auto entry = context.final_servers.insert_or_assign(id, std::move(server)).first;
  context.final_server_index.entered(id, entry->second);
  return VELQUOR_E_SUCCESS;
}

// A bridge that cannot be built is logged and left out.
void read_bridge(BuildContext& context, const uint8_t* payload, uint32_t length) {
  Result<BridgeServer> read = bridge_server_from_bytes(payload, length, context.user_country_code);
  if (const Error* error = std::get_if<Error>(&read)) {
    log_error_fmt("Cannot construct bridge: {}", *error);
    return;
  }
  context.record->bridges.push_back(
      std::make_shared<BridgeServer>(std::move(std::get<BridgeServer>(read))));
}

// Enters one datacenter into the map (a later one with the same id replaces the earlier).
void enter_datacenter(BuildContext& context, std::shared_ptr<Datacenter> datacenter) {
  const DatacenterID id = datacenter->id;
  const auto entry = context.datacenters.insert_or_assign(id, std::move(datacenter)).first;
  context.datacenter_index.entered(id, entry->second);
}

// Enters the datacenters read so far into the map, in their order. Done in one go before an
// application needs the map and at the end, so that the map's nodes lie next to each other for
// the applications' many lookups.
void enter_pending_datacenters(BuildContext& context) {
  for (std::shared_ptr<Datacenter>& datacenter : context.pending_datacenters) {
    enter_datacenter(context, std::move(datacenter));
  }
  context.pending_datacenters.clear();
}

// An application that cannot be built is logged and left out.
void read_app(BuildContext& context, const uint8_t* payload, uint32_t length) {
  if (!context.pending_datacenters.empty()) enter_pending_datacenters(context);
  try {
    std::shared_ptr<App> app = App::shared_from_bytes(payload, length, context.final_server_index,
                                                      context.datacenter_index);
    const AppID id = app->id;
    context.apps.insert_or_assign(id, std::move(app));
  } catch (const std::exception& e) {
    log_error_fmt("[App #{}] Cannot create: {}",
                  AppID(static_cast<int32_t>(element_id(payload, length))), e.what());
  }
}

int read_ip_group(BuildContext& context, const uint8_t* payload, uint32_t length) {
  try {
    Result<IpGroup> read = IpGroup::read(payload, length, &context.arena);
    if (const Error* error = std::get_if<Error>(&read)) {
      return fail_record(context, "ip_group", element_id(payload, length), *error);
    }
    auto group = std::make_shared<IpGroup>(std::move(std::get<IpGroup>(read)));
    const IpGroupID id = group->id;
    context.ip_groups.insert_or_assign(id, std::move(group));
  } catch (const std::bad_alloc& e) {
    return fail_record(context, "ip_group", element_id(payload, length),
                       Error(VELQUOR_E_NO_MEMORY, "{}", e.what()));
  }
  return VELQUOR_E_SUCCESS;
}

// The remote pings and community servers are handed on as bytes: the network map and the start
// read them when they need them.
int keep_remote_pings(BuildContext& context, const uint8_t* payload, uint32_t length) {
  try {
    std::optional<std::string>& pings = context.record->remote_pings3;
    if (!pings) pings.emplace();
    pings->append(reinterpret_cast<const char*>(payload), length);
  } catch (const std::exception&) {
    return VELQUOR_E_NO_MEMORY;
  }
  return VELQUOR_E_SUCCESS;
}

int keep_community_server(BuildContext& context, const uint8_t* payload, uint32_t length) {
  try {
    context.record->community_servers.emplace_back(reinterpret_cast<const char*>(payload), length);
  } catch (const std::exception&) {
    return VELQUOR_E_NO_MEMORY;
  }
  return VELQUOR_E_SUCCESS;
}

int build_element(ProtobufStreamReader* reader, uint32_t field, const uint8_t* payload,
                  uint32_t length) {
  BuildContext& context = *reader->user<BuildContext>();
  switch (field) {
    case kCitiesField:
      return read_city(context, payload, length);
    case kDatacentersField:
      return read_datacenter(context, payload, length);
    case kFinalsField:
      return read_final_server(context, payload, length);
    case kBridgesField:
      read_bridge(context, payload, length);
      return VELQUOR_E_SUCCESS;
    case kAppsField:
      read_app(context, payload, length);
      return VELQUOR_E_SUCCESS;
    case kRemotePingsField:
      return keep_remote_pings(context, payload, length);
    case kCommunityServersField:
      return keep_community_server(context, payload, length);
    case kIpGroupsField:
      return read_ip_group(context, payload, length);
    default:
      return VELQUOR_E_SKIP_FIELD;
  }
}

// Drops what a failed reading left in the record.
class PartialRecordGuard {
 public:
  explicit PartialRecordGuard(VELQUOR_INITIAL_DATA& record) : record_(&record) {}
  ~PartialRecordGuard() {
    if (record_ == nullptr) return;
    record_->apps.clear();
    record_->bridges.clear();
    record_->final_servers.clear();
    record_->datacenters.clear();
    record_->ip_groups.clear();
    record_->cities.clear();
    record_->remote_pings3.reset();
    record_->community_servers.clear();
  }
  void commit() noexcept { record_ = nullptr; }

 private:
  VELQUOR_INITIAL_DATA* record_;
};

}  // namespace

namespace {
// The building pass over bytes that the check accepted, with the lists' counts and the
// datacenters that the check's walk read, if it read them.
Error build_records(VELQUOR_INITIAL_DATA& record, VELQUOR_COUNTRY_CODE user_country_code,
                    const Counters& counters, DatacentersReadAhead* ahead);
}  // namespace

Error deserialize_initial_data(VELQUOR_INITIAL_DATA& record,
                               VELQUOR_COUNTRY_CODE user_country_code) {
  PartialRecordGuard guard(record);
  // Refused exactly where the generated parser would refuse it, before any record is built or
  // anything logged; the check's walk counts the lists' elements on its way and reads the
  // datacenters ahead, which are dropped with the rest when the catalogue is refused.
  std::optional<CheckPass> check;
  try {
    check.emplace();
  } catch (const std::bad_alloc&) {
    return Error::from_code(VELQUOR_E_NO_MEMORY);
  }
  if (!check_message(*Velquor_WebService_Protocol_L2::InitialData2::descriptor(),
                     reinterpret_cast<const uint8_t*>(record.raw_bytes.data()),
                     record.raw_bytes.size(), count_top_field, &*check, read_datacenter_ahead)) {
    log_error_line("Cannot deserialize initial data (protobuf parser)");
    return Error::from_code(VELQUOR_E_INVALID_REMOTE_DATA);
  }
  const Counters& counters = check->counters;
  if (counters.failure != VELQUOR_E_SUCCESS) {
    log_error_line("Cannot parse initial data");
    return Error::from_code(counters.failure);
  }
  Error failure = build_records(record, user_country_code, counters, &check->datacenters);
  if (!failure) guard.commit();
  return failure;
}

bool is_record_failure(const Error& failure) noexcept {
  return failure && failure.view() != velquor_error_to_string(failure.code());
}

Error read_initial_data_records(VELQUOR_INITIAL_DATA& record,
                                VELQUOR_COUNTRY_CODE user_country_code) {
  Counters counters;
  ProtobufStreamReader reader;
  reader.user_data = &counters;
  reader.on_length_delimited = count_elements;
  if (const int code = reader.parse(record.raw_bytes.data(), record.raw_bytes.size());
      code != VELQUOR_E_SUCCESS) {
    log_error_line("Cannot parse initial data");
    return Error::from_code(code);
  }
  return build_records(record, user_country_code, counters, nullptr);
}

namespace {

Error build_records(VELQUOR_INITIAL_DATA& record, VELQUOR_COUNTRY_CODE user_country_code,
                    const Counters& counters, DatacentersReadAhead* ahead) {
  PartialRecordGuard guard(record);
  const auto* bytes = reinterpret_cast<const uint8_t*>(record.raw_bytes.data());
  const std::size_t size = record.raw_bytes.size();

  std::optional<BuildContext> built;
  try {
    built.emplace(record, user_country_code, counters, ahead);
    BuildContext& context = *built;
    context.final_servers.reserve(counters.finals);
    if (counters.finals != 0) {
      context.final_server_block = std::make_shared<FinalServer[]>(counters.finals);
      context.final_server_block_size = counters.finals;
    }
    context.datacenters.reserve(counters.datacenters);
    context.ip_groups.reserve(counters.ip_groups);
    context.apps.reserve(counters.apps);
    record.cities.clear();
    record.bridges.clear();
    record.remote_pings3.reset();
    record.community_servers.clear();
    record.cities.reserve(counters.cities);
    record.bridges.reserve(counters.bridges);
  } catch (const std::exception&) {
    return Error::from_code(VELQUOR_E_NO_MEMORY);
  }
  BuildContext& context = *built;

  // The elements in order; the runs of datacenters that the check's walk read are taken whole
  // where they stand, the walk going on behind them (each run begins and ends at an element's
  // bounds, so the pieces between are walked as the whole would be).
  ProtobufStreamReader reader;
  reader.user_data = &context;
  reader.on_length_delimited = build_element;
  const uint8_t* cursor = bytes;
  const auto walk_to = [&](const uint8_t* stop) {
    const int code = reader.parse(cursor, static_cast<std::size_t>(stop - cursor));
    cursor = stop;
    return code;
  };
  int code = VELQUOR_E_SUCCESS;
  for (const DatacenterRun& run : context.datacenter_runs) {
    code = walk_to(run.begin);
    if (code != VELQUOR_E_SUCCESS) break;
    // A run's datacenters are entered into the map in one go, after those read before it.
    try {
      if (!context.pending_datacenters.empty()) enter_pending_datacenters(context);
      for (std::size_t i = 0; i < run.count; ++i) {
        enter_datacenter(context, std::shared_ptr<Datacenter>(
                                      context.datacenter_block,
                                      &context.datacenter_block->slot(context.next_datacenter)));
        ++context.next_datacenter;
      }
    } catch (const std::exception&) {
      return Error::from_code(VELQUOR_E_NO_MEMORY);
    }
    cursor = run.end;
  }
  if (code == VELQUOR_E_SUCCESS) code = walk_to(bytes + size);
  if (code != VELQUOR_E_SUCCESS) {
    if (context.failure) return std::move(context.failure);
    log_error_line("Cannot parse initial data");
    return Error::from_code(code);
  }

  try {
    enter_pending_datacenters(context);
  } catch (const std::exception&) {
    return Error::from_code(VELQUOR_E_NO_MEMORY);
  }
  record.final_servers = std::move(context.final_servers);
  record.datacenters = std::move(context.datacenters);
  record.ip_groups = std::move(context.ip_groups);
  record.apps = std::move(context.apps);
  guard.commit();
  return Error::success();
}

}  // namespace

}  // namespace libvelquor
