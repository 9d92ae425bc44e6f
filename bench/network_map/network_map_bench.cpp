// Reading a catalogue of about 20 MB, address-range and geolocation lookups over 20,000
// datacenters, and remote-ping lookups on a table of 1,000,000 pairs.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "catalogue_generator.h"
#include "libvelquor/network_map/geo_dictionary.h"
#include "libvelquor/network_map/initial_data.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/remote_pings.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"
#include "libvelquor/webservice/proto/protobuf_wire.h"

// Counts heap allocations so the lookup benchmarks can show that they make none. GCC flags the
// malloc/free pair of a replaced operator new/delete although it is the documented way to do it.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<uint64_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace libvelquor::bench {
namespace {

const VELQUOR_COUNTRY_CODE kUser = VELQUOR_COUNTRY_CODE::from_text("DE");
const CatalogueShape kShape;

const std::string& catalogue_bytes() {
  static const std::string bytes = generate_catalogue(kShape).SerializeAsString();
  return bytes;
}

// Each reading is timed alone: the copy of the bytes before it and the release of what it built
// after it are not, in this and the next two benchmarks.
// It also counts the heap allocations of a reading (allocs).
void BM_ReadCatalogue_Full(benchmark::State& state) {
  const std::string& bytes = catalogue_bytes();
  uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto record = std::make_unique<VELQUOR_INITIAL_DATA>();
    record->raw_bytes = bytes;
    const uint64_t before = g_allocations.load();
    state.ResumeTiming();
    if (deserialize_initial_data(*record, kUser)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(record->datacenters.size());
    state.PauseTiming();
    allocations += g_allocations.load() - before;
    record.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
  state.counters["allocs"] = static_cast<double>(allocations) /
                             static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_ReadCatalogue_Full)->Unit(benchmark::kMillisecond);

void BM_ReadCatalogue_GeneratedParseFromString(benchmark::State& state) {
  const std::string& bytes = catalogue_bytes();
  for (auto _ : state) {
    auto message = std::make_unique<Velquor_WebService_Protocol_L2::InitialData2>();
    if (!message->ParseFromString(bytes)) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(message->sorted_datacenters_size());
    state.PauseTiming();
    message.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadCatalogue_GeneratedParseFromString)->Unit(benchmark::kMillisecond);

// Drops what the streaming pass built, keeping the bytes.
void clear_records(VELQUOR_INITIAL_DATA& record) {
  record.apps.clear();
  record.bridges.clear();
  record.final_servers.clear();
  record.datacenters.clear();
  record.ip_groups.clear();
  record.cities.clear();
  record.remote_pings3.reset();
  record.community_servers.clear();
}

void BM_ReadCatalogue_StreamingPass(benchmark::State& state) {
  const std::string& bytes = catalogue_bytes();
  VELQUOR_INITIAL_DATA record;
  record.raw_bytes = bytes;
  for (auto _ : state) {
    if (read_initial_data_records(record, kUser)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(record.datacenters.size());
    state.PauseTiming();
    clear_records(record);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadCatalogue_StreamingPass)->Unit(benchmark::kMillisecond);

// The bare walk of the streaming reader over the whole catalogue (the counting pass): what the
// reader itself costs before any record is built.
void BM_ReadCatalogue_ReaderWalkOnly(benchmark::State& state) {
  const std::string& bytes = catalogue_bytes();
  for (auto _ : state) {
    std::size_t elements = 0;
    ProtobufStreamReader reader;
    reader.user_data = &elements;
    reader.on_length_delimited = [](ProtobufStreamReader* r, uint32_t, const uint8_t*, uint32_t) {
      ++*r->user<std::size_t>();
      return VELQUOR_E_SKIP_FIELD;
    };
    if (reader.parse(bytes.data(), bytes.size()) != 0) state.SkipWithError("walk failed");
    benchmark::DoNotOptimize(elements);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadCatalogue_ReaderWalkOnly)->Unit(benchmark::kMillisecond);

// The check that refuses what the generated parser refuses, alone: every byte of every element.
void BM_ReadCatalogue_CheckOnly(benchmark::State& state) {
  const std::string& bytes = catalogue_bytes();
  for (auto _ : state) {
    const bool accepted =
        check_message(*Velquor_WebService_Protocol_L2::InitialData2::descriptor(),
                      reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (!accepted) state.SkipWithError("check failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadCatalogue_CheckOnly)->Unit(benchmark::kMillisecond);

// How read_datacenter_ranges treats each datacenter's ranges.
enum class RangeBuild {
  kNone,       // prefix lengths checked only
  kFromLists,  // built from the parsed lists (what the read falls back to)
  kFromBytes,  // built from the element's bytes where the lists allow, as the read does
};

// Only the datacenters' address ranges of the catalogue: each datacenter's prefix lengths checked
// in its bytes and its range set built as `build` says, nothing else read or kept. The floor
// under the streaming pass's datacenter part.
std::size_t read_datacenter_ranges(const std::string& bytes,
                                   const Velquor_WebService_Protocol_L2::InitialData2& message,
                                   RangeBuild build) {
  struct Walk {
    const Velquor_WebService_Protocol_L2::InitialData2* message;
    IpRangeArena arena;
    int next = 0;
    std::size_t networks = 0;
    RangeBuild build = RangeBuild::kNone;
  } walk;
  struct Lists {
    std::span<const uint8_t> networks;
    std::span<const uint8_t> prefix_lengths;
  };
  walk.message = &message;
  walk.build = build;
  ProtobufStreamReader top;
  top.user_data = &walk;
  top.on_length_delimited = [](ProtobufStreamReader* r, uint32_t field, const uint8_t* payload,
                               uint32_t length) {
    if (field != 2) return VELQUOR_E_SKIP_FIELD;
    Walk& w = *r->user<Walk>();
    Lists lists;
    ProtobufStreamReader element;
    element.user_data = &lists;
    element.on_length_delimited = [](ProtobufStreamReader* e, uint32_t f, const uint8_t* p,
                                     uint32_t n) {
      if (f == 4) {
        e->user<Lists>()->networks = {p, n};
        return VELQUOR_E_SUCCESS;
      }
      if (f == 5) {
        e->user<Lists>()->prefix_lengths = {p, n};
        return check_packed_prefix_lengths(p, n);
      }
      return VELQUOR_E_SKIP_FIELD;
    };
    for (const uint8_t* p = payload + length; p < payload + 2 * length + 64; p += 64) {
      __builtin_prefetch(p);
    }
    if (const int code = element.parse(payload, length)) return code;
    const auto& dc = w.message->sorted_datacenters(w.next++);
    if (w.build == RangeBuild::kFromLists && w.next + 1 < w.message->sorted_datacenters_size()) {
      const auto& ahead = w.message->sorted_datacenters(w.next + 1);
      for (const auto* list : {&ahead.ranges__subnet(), &ahead.ranges__mask()}) {
        const char* p = reinterpret_cast<const char*>(list->data());
        const char* end = p + list->size() * 4;
        for (; p < end; p += 64) __builtin_prefetch(p);
      }
    }
    uint32_t lower = 0, upper = 0;
    IpRangeSet set;
    if (w.build == RangeBuild::kFromBytes &&
        build_ip_range_set_from_packed(lists.networks, lists.prefix_lengths, lower, upper, set,
                                       &w.arena)) {
      w.networks += set.size();
    } else if (w.build != RangeBuild::kNone) {
      if (const int code = build_ip_range_set(
              {dc.ranges__subnet().data(), static_cast<std::size_t>(dc.ranges__subnet_size())},
              {dc.ranges__mask().data(), static_cast<std::size_t>(dc.ranges__mask_size())}, lower,
              upper, set, &w.arena)) {
        return code;
      }
      w.networks += set.size();
    } else {
      w.networks += static_cast<std::size_t>(dc.ranges__subnet_size());
    }
    return VELQUOR_E_SUCCESS;
  };
  return top.parse(bytes.data(), bytes.size()) == 0 ? walk.networks : 0;
}

const Velquor_WebService_Protocol_L2::InitialData2& parsed_catalogue() {
  static const Velquor_WebService_Protocol_L2::InitialData2 message = [] {
    Velquor_WebService_Protocol_L2::InitialData2 parsed;
    if (!parsed.ParseFromString(catalogue_bytes())) std::abort();
    return parsed;
  }();
  return message;
}

void BM_ReadCatalogue_DatacenterRangesOnly(benchmark::State& state) {
  const std::string& bytes = catalogue_bytes();
  const auto& message = parsed_catalogue();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        read_datacenter_ranges(bytes, message, static_cast<RangeBuild>(state.range(0))));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadCatalogue_DatacenterRangesOnly)
    ->Arg(static_cast<int>(RangeBuild::kNone))
    ->Arg(static_cast<int>(RangeBuild::kFromLists))
    ->Arg(static_cast<int>(RangeBuild::kFromBytes))
    ->ArgName("build")
    ->Unit(benchmark::kMillisecond);

// The catalogue read once and shared by the lookup benchmarks.
struct Catalogue {
  VELQUOR_INITIAL_DATA record;
  std::shared_ptr<NetworkMap> map = std::make_shared<NetworkMap>();
  std::unique_ptr<GeoDictionary> geo;

  Catalogue() {
    record.raw_bytes = catalogue_bytes();
    if (deserialize_initial_data(record, kUser)) std::abort();
    geo = std::make_unique<GeoDictionary>(record);
    map->datacenters = record.datacenters;
  }
};

Catalogue& catalogue() {
  static Catalogue instance;
  return instance;
}

// Addresses inside datacenter ranges (hits) and just past every range (misses).
std::vector<uint32_t> addresses(bool owned, std::size_t count) {
  std::mt19937 random(7);
  std::vector<uint32_t> result;
  result.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int dc = static_cast<int>(random() % kShape.datacenters);
    const int range = static_cast<int>(random() % kShape.ranges_per_datacenter);
    const uint32_t network = datacenter_network(dc, range, kShape.ranges_per_datacenter);
    result.push_back(owned ? network + 1 + random() % 250 : 0xC0000000u + (network & 0xFFFFFF));
  }
  return result;
}

void report_allocations(benchmark::State& state, uint64_t before) {
  state.counters["allocs_per_lookup"] = benchmark::Counter(
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
}

// owns_ipv4 of one datacenter with 150 ranges in two mask buckets.
void BM_OwnsIpv4_OneDatacenter(benchmark::State& state) {
  const bool hit = state.range(0) != 0;
  Catalogue& c = catalogue();
  const Datacenter& dc = *c.record.datacenters.at(DatacenterID(1 + kShape.datacenters / 2));
  std::vector<uint32_t> probes;
  for (int r = 0; r < kShape.ranges_per_datacenter; ++r) {
    const uint32_t network =
        datacenter_network(kShape.datacenters / 2, r, kShape.ranges_per_datacenter);
    // A miss inside the bounds: the high half of a /24 whose /23 sibling is not listed.
    probes.push_back(hit ? network + 7 : network + 0x0A000000u);
  }
  std::size_t i = 0;
  std::size_t owned = 0;
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    owned += dc.owns_ipv4(probes[i]);
    i = i + 1 == probes.size() ? 0 : i + 1;
  }
  report_allocations(state, before);
  benchmark::DoNotOptimize(owned);
}
BENCHMARK(BM_OwnsIpv4_OneDatacenter)->Arg(1)->Arg(0)->ArgName("hit");

// owns_ipv4 over all 20,000 datacenters until the owner is found (hit) or none is (miss).
void BM_OwnsIpv4_AllDatacenters(benchmark::State& state) {
  const bool hit = state.range(0) != 0;
  Catalogue& c = catalogue();
  std::vector<const Datacenter*> all;
  for (const auto& [id, dc] : c.record.datacenters) all.push_back(dc.get());
  const std::vector<uint32_t> probes = addresses(hit, 1024);
  std::size_t i = 0;
  std::size_t found = 0;
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    const uint32_t address = probes[i++ & 1023];
    for (const Datacenter* dc : all) {
      if (dc->owns_ipv4(address)) {
        ++found;
        break;
      }
    }
  }
  report_allocations(state, before);
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_OwnsIpv4_AllDatacenters)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("hit")
    ->Unit(benchmark::kMicrosecond);

// GeoDictionary::find_city: cached answers, and uncached ones that walk the datacenters.
void BM_GeoLookup(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));  // 0 cache hit, 1 walk+hit, 2 walk+miss
  Catalogue& c = catalogue();
  const std::vector<uint32_t> probes = addresses(mode != 2, 1024);
  std::size_t i = 0;
  std::size_t cities = 0;
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    // Sixteen rotating addresses never stay in eight slots; one fixed address always does.
    const uint32_t address = mode == 0 ? probes[0] : probes[i++ & 1023];
    cities += c.geo->find_city(*c.map, boost::asio::ip::address_v4(address)) != nullptr;
  }
  report_allocations(state, before);
  benchmark::DoNotOptimize(cities);
}
BENCHMARK(BM_GeoLookup)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Unit(benchmark::kNanosecond);

// Remote pings: 1,000 bridges x 1,000 targets = 1,000,000 pairs.
const RemotePings& million_pairs() {
  static const std::unique_ptr<RemotePings> pings = [] {
    Velquor_WebService_Protocol_L2::RemotePings3 m;
    for (uint32_t b = 1; b <= 1000; ++b) {
      auto* from = m.add_from_bridges();
      from->set_id(b);
      for (uint32_t t = 1; t <= 1000; ++t) {
        from->add_to_bridges__bridge_id(t * 3);
        from->add_to_bridges__ping(b + t);
      }
    }
    return std::make_unique<RemotePings>(m);
  }();
  return *pings;
}

// Random pairs over the whole table (cold inner maps), or over sixteen sources (warm caches).
void BM_RemotePingLookup(benchmark::State& state) {
  const RemotePings& pings = million_pairs();
  const bool hit = state.range(0) != 0;
  const uint32_t sources = state.range(1) != 0 ? 16 : 1000;
  std::mt19937 random(3);
  std::vector<std::pair<BridgeServerID, BridgeServerID>> probes;
  for (int i = 0; i < 4096; ++i) {
    const int32_t target = static_cast<int32_t>(1 + random() % 1000) * 3 + (hit ? 0 : 1);
    probes.emplace_back(BridgeServerID(static_cast<int32_t>(1 + random() % sources)),
                        BridgeServerID(target));
  }
  std::size_t i = 0;
  int64_t sum = 0;
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    const auto& [from, to] = probes[i++ & 4095];
    sum += pings.find_bridge_to_bridge(from, to).value_or(0);
  }
  report_allocations(state, before);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_RemotePingLookup)->ArgsProduct({{1, 0}, {0, 1}})->ArgNames({"hit", "warm"});

void BM_RemotePingBuild(benchmark::State& state) {
  Velquor_WebService_Protocol_L2::RemotePings3 m;
  for (uint32_t b = 1; b <= 1000; ++b) {
    auto* from = m.add_from_bridges();
    from->set_id(b);
    for (uint32_t t = 1; t <= 1000; ++t) {
      from->add_to_bridges__bridge_id(t * 3);
      from->add_to_bridges__ping(b + t);
    }
  }
  for (auto _ : state) {
    RemotePings pings(m);
    benchmark::DoNotOptimize(pings.m_bridge_to_bridge.map.size());
  }
}
BENCHMARK(BM_RemotePingBuild)->Unit(benchmark::kMillisecond);

// Peak resident size (VmHWM) in KiB; reset_peak_rss() starts a new peak from the current size,
// so the memory of generating the catalogue does not hide the reader's own peak.
long peak_rss_kib() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  char line[256];
  long kib = -1;
  while (std::fgets(line, sizeof(line), status) != nullptr) {
    if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
  }
  std::fclose(status);
  return kib;
}

void reset_peak_rss() {
  if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", refs);
    std::fclose(refs);
  }
}

// CPU time of the calling thread in milliseconds: time on other processes' turns does not count.
double thread_cpu_ms() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Minor page faults of the calling thread so far (pages touched for the first time).
double thread_minor_faults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return static_cast<double>(usage.ru_minflt);
}

double median_of(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// What the login keeps of a read catalogue: its records go into the network map and the
// application registry, the rest of the record is dropped when the start ends.
struct Kept {
  AppMap apps;
  std::vector<std::shared_ptr<BridgeServer>> bridges;
  FinalServerMap final_servers;
  DatacenterMap datacenters;
  IpGroupMap ip_groups;
  std::shared_ptr<RemotePings> remote_pings;
};

// The whole read as the login makes it: the catalogue's records and its remote pings, from the
// bytes alone. Returns false on failure.
bool read_as_the_login_does(VELQUOR_INITIAL_DATA& record, Kept& kept) {
  if (deserialize_initial_data(record, kUser)) return false;
  if (!record.remote_pings3) return false;
  kept.remote_pings = std::make_shared<RemotePings>(*record.remote_pings3);
  for (const std::string& bytes : record.community_servers) {
    Velquor_WebService_Protocol_L2::CommunityServer server;
    if (!server.ParseFromString(bytes)) return false;
  }
  return true;
}

// The generated parse and the login's whole read, alternating `rounds` times in one process, each
// timed on the thread's CPU clock; prints the median and the fastest of each and their ratio.
int run_side_by_side(int rounds) {
  const std::string& bytes = catalogue_bytes();
  const auto& message = parsed_catalogue();
  std::vector<double> parse;
  std::vector<double> parse_faults;
  std::vector<double> parse_release;
  std::vector<double> check;
  std::vector<double> streaming;
  std::vector<double> streaming_faults;
  std::vector<double> streaming_release;
  std::vector<double> full;
  std::vector<double> full_release;
  std::vector<double> ranges_decoded;
  std::vector<double> ranges_built;
  std::vector<double> ranges_from_bytes;
  VELQUOR_INITIAL_DATA record;
  record.raw_bytes = bytes;
  for (int round = 0; round < rounds; ++round) {
    {
      const double start = thread_cpu_ms();
      if (read_datacenter_ranges(bytes, message, RangeBuild::kNone) == 0) return 1;
      ranges_decoded.push_back(thread_cpu_ms() - start);
    }
    {
      const double start = thread_cpu_ms();
      if (read_datacenter_ranges(bytes, message, RangeBuild::kFromLists) == 0) return 1;
      ranges_built.push_back(thread_cpu_ms() - start);
    }
    {
      const double start = thread_cpu_ms();
      if (read_datacenter_ranges(bytes, message, RangeBuild::kFromBytes) == 0) return 1;
      ranges_from_bytes.push_back(thread_cpu_ms() - start);
    }
    {
      auto parsed = std::make_unique<Velquor_WebService_Protocol_L2::InitialData2>();
      const double faults = thread_minor_faults();
      const double start = thread_cpu_ms();
      if (!parsed->ParseFromString(bytes)) return 1;
      parse.push_back(thread_cpu_ms() - start);
      parse_faults.push_back(thread_minor_faults() - faults);
      const double release = thread_cpu_ms();
      parsed.reset();
      parse_release.push_back(thread_cpu_ms() - release);
    }
    {
      const double start = thread_cpu_ms();
      if (!check_message(*Velquor_WebService_Protocol_L2::InitialData2::descriptor(),
                         reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) {
        return 1;
      }
      check.push_back(thread_cpu_ms() - start);
    }
    {
      const double faults = thread_minor_faults();
      const double start = thread_cpu_ms();
      if (read_initial_data_records(record, kUser)) return 1;
      streaming.push_back(thread_cpu_ms() - start);
      streaming_faults.push_back(thread_minor_faults() - faults);
      const double release = thread_cpu_ms();
      clear_records(record);
      streaming_release.push_back(thread_cpu_ms() - release);
    }
    {
      auto whole = std::make_unique<VELQUOR_INITIAL_DATA>();
      whole->raw_bytes = bytes;
      Kept kept;
      const double start = thread_cpu_ms();
      if (!read_as_the_login_does(*whole, kept)) return 1;
      full.push_back(thread_cpu_ms() - start);
      kept.apps = std::move(whole->apps);
      kept.bridges = std::move(whole->bridges);
      kept.final_servers = std::move(whole->final_servers);
      kept.datacenters = std::move(whole->datacenters);
      kept.ip_groups = std::move(whole->ip_groups);
      const double release = thread_cpu_ms();
      whole.reset();
      full_release.push_back(thread_cpu_ms() - release);
    }
  }
  double load[3] = {};
  if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3) load[0] = -1;
    std::fclose(f);
  }
  std::printf("catalogue %.1f MB, %d rounds, load average %.1f %.1f %.1f\n",
              static_cast<double>(bytes.size()) / 1e6, rounds, load[0], load[1], load[2]);
  const auto line = [](const char* what, const std::vector<double>& ms) {
    std::printf("%-38s median %7.1f ms  fastest %7.1f ms\n", what, median_of(ms),
                *std::min_element(ms.begin(), ms.end()));
  };
  const auto faults = [](const char* what, const std::vector<double>& counts) {
    std::printf("%-38s median %7.0f       fewest  %7.0f\n", what, median_of(counts),
                *std::min_element(counts.begin(), counts.end()));
  };
  line("generated ParseFromString", parse);
  faults("  its page faults", parse_faults);
  line("  release of the parsed message", parse_release);
  line("check as the generated parser", check);
  line("streaming pass", streaming);
  faults("  its page faults", streaming_faults);
  line("  release of the built records", streaming_release);
  line("whole read as the login makes it", full);
  line("  release of what the login drops", full_release);
  line("datacenter ranges decoded only", ranges_decoded);
  line("datacenter ranges built from lists", ranges_built);
  line("datacenter ranges built from bytes", ranges_from_bytes);
  std::printf(
      "ParseFromString / whole read: median %.2fx, fastest %.2fx\n",
      median_of(parse) / median_of(full),
      *std::min_element(parse.begin(), parse.end()) / *std::min_element(full.begin(), full.end()));
  std::printf(
      "the same, each with what the login drops of it: median %.2fx\n",
      (median_of(parse) + median_of(parse_release)) / (median_of(full) + median_of(full_release)));
  return 0;
}

// One reading in a fresh process, on memory it has not touched yet, as the login makes it once:
// "parse" the generated parse alone, "whole" the login's whole read. Prints its CPU time (page
// faults included) on one line.
int run_first_read(const char* what) {
  const std::string& bytes = catalogue_bytes();
  malloc_trim(0);  // give the generator's freed memory back first
  if (std::strcmp(what, "parse") == 0) {
    auto parsed = std::make_unique<Velquor_WebService_Protocol_L2::InitialData2>();
    const double faults = thread_minor_faults();
    const double start = thread_cpu_ms();
    if (!parsed->ParseFromString(bytes)) return 1;
    std::printf("first generated parse %.1f ms, %.0f page faults\n", thread_cpu_ms() - start,
                thread_minor_faults() - faults);
    return 0;
  }
  if (std::strcmp(what, "whole") == 0) {
    VELQUOR_INITIAL_DATA record;
    record.raw_bytes = bytes;
    Kept kept;
    const double faults = thread_minor_faults();
    const double start = thread_cpu_ms();
    if (!read_as_the_login_does(record, kept)) return 1;
    std::printf("first whole read %.1f ms, %.0f page faults\n", thread_cpu_ms() - start,
                thread_minor_faults() - faults);
    return 0;
  }
  return 2;
}

}  // namespace
}  // namespace libvelquor::bench

// `--side-by-side[=N]` alternates the generated parse and the login's whole read N times (15 by
// default) and prints their medians, instead of running the benchmarks.
// `--first-read=parse` and `--first-read=whole` time one generated parse or one whole read in a
// fresh process (run them by turns for a login's figure), instead of running the benchmarks.
// `--peak-rss` reads the catalogue once in a fresh process and prints the peak resident size
// before and after, and the time and page faults of that first whole read (the one a program's
// login makes, on memory it has not touched yet), instead of running the benchmarks.
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--side-by-side", 14) == 0) {
      const int rounds = argv[i][14] == '=' ? std::atoi(argv[i] + 15) : 15;
      return libvelquor::bench::run_side_by_side(rounds > 0 ? rounds : 15);
    }
    if (std::strncmp(argv[i], "--first-read=", 13) == 0) {
      return libvelquor::bench::run_first_read(argv[i] + 13);
    }
    if (std::strcmp(argv[i], "--peak-rss") == 0) {
      using namespace libvelquor::bench;
      const std::string& bytes = catalogue_bytes();
      malloc_trim(0);  // give the generator's freed memory back first
      reset_peak_rss();
      const long before = peak_rss_kib();
      {
        VELQUOR_INITIAL_DATA record;
        record.raw_bytes = bytes;
        const double faults = thread_minor_faults();
        const double start = thread_cpu_ms();
        const int code = libvelquor::deserialize_initial_data(record, kUser).code();
        std::printf("first whole read %.1f ms, %.0f page faults\n", thread_cpu_ms() - start,
                    thread_minor_faults() - faults);
        std::printf("catalogue %.1f MB, code %d, datacenters %zu, bridges %zu, apps %zu\n",
                    static_cast<double>(bytes.size()) / 1e6, code, record.datacenters.size(),
                    record.bridges.size(), record.apps.size());
      }
      const long after = peak_rss_kib();
      std::printf("resident before read %.1f MB, peak during read %.1f MB, growth %.1f MB\n",
                  before / 1024.0, after / 1024.0, (after - before) / 1024.0);
      return 0;
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
