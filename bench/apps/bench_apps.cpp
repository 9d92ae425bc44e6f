// The proxy-rule parser over a generated catalogue, and the lookups the packet path makes per
// flow: longest-prefix match and process-name patterns.
#include <QString>

#include <benchmark/benchmark.h>
#include <boost/asio/ip/address.hpp>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "client/apps/proxy_rule_parser.h"
#include "client/netbase/ip_prefix_set.h"
#include "client/netbase/wildcard_pattern.h"

namespace {

// Constant-initialised, so allocations made by static constructors before `main` find it ready.
// The benchmarks compare its value before and after their loops, never the absolute number.
std::atomic<long> allocations{0};

// Rule texts shaped like the service's: defaults, variables, proxify rules with files, ports and
// ranges, drops and passes, comments.
class RuleTextGenerator {
 public:
  // The benchmarks pass fixed seeds, so the same build parses the same texts in each run and its
  // times can be compared.
  explicit RuleTextGenerator(unsigned seed) : random_(seed) {}

  // `rules` includes the default and define blocks, which is why the loop starts at 2: a value of
  // 5 gives those two and three calls of `rule`. Values below 2 still give both blocks.
  std::string app_text(int rules) {
    std::string text;
    text += "// generated game " + std::to_string(next(1, 100000)) + "\n";
    text += "default { tcp_bridges: " + std::to_string(next(1, 2)) +
            "; udp_bridges: " + std::to_string(next(1, 2)) + "; semi_auto_fs: true; }\n";
    // Generated rules refer to `$lan` and `$exe`, so a text has to begin with this block. Text
    // made from `rule` alone would use variables it never defines.
    text += "define { lan: 10.0.0.0/8, 192.168.0.0/16; exe: game" + std::to_string(next(1, 9)) +
            "; }\n";
    for (int i = 2; i < rules; ++i) text += rule();
    return text;
  }

  std::string rule() {
    switch (next(0, 5)) {
      case 0:
        return "[launcher] proxify tcp { file: launcher" + std::to_string(next(1, 9)) +
               ".exe; remote_port: 443, 80; }\n";
      case 1:
        // The two draws for the range do not overlap, so its low end is always below its high end.
        return "proxify udp via 2 udp { file: $exe.exe, $exe-win64-shipping.exe; remote_port: " +
               std::to_string(next(1000, 20000)) + "-" + std::to_string(next(20001, 40000)) +
               " except " + std::to_string(next(20001, 40000)) + "; }\n";
      case 2:
        return "proxify { file: game.exe; remote_ip: " + ip() + "/" + std::to_string(next(16, 28)) +
               ", " + ip() + "/24; domain_name: *.game" + std::to_string(next(1, 99)) + ".com; }\n";
      case 3:
        return "drop udp ipv4 { remote_ip: $lan; remote_port: 53; }\n";
      case 4:
        return "pass tcp { remote_port: from " + std::to_string(next(40000, 60000)) + "; }\n";
      default:
        return "logconnection udp { duration: " + std::to_string(next(1, 59)) + "m; }\n";
    }
  }

  // Both ends are included, and `low` must not exceed `high`. Each call advances the shared
  // `random_`, so an added or removed draw changes everything generated after it.
  int next(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  std::string ip() {
    return std::to_string(next(1, 223)) + "." + std::to_string(next(0, 255)) + "." +
           std::to_string(next(0, 255)) + ".0";
  }

  std::mt19937 random_;
};

void BM_ParseCatalogue(benchmark::State& state) {
  RuleTextGenerator generator(1);
  std::vector<QString> texts;
  std::size_t characters = 0;
  for (int i = 0; i < 1500; ++i) {
    // Texts are generated and converted before the timed loop, so the loop holds parsing alone.
    // Each text has 5 to 40 blocks.
    texts.push_back(QString::fromStdString(generator.app_text(generator.next(5, 40))));
    characters += static_cast<std::size_t>(texts.back().size());
  }
  auto datacenters = std::make_shared<DatacenterTable>();
  auto ip_groups = std::make_shared<IpGroupTable>();
  std::size_t rules = 0;
  for (auto _ : state) {
    // Reset in each pass, so the counter reports the rules of one catalogue rather than a sum that
    // grows with the iterations.
    rules = 0;
    for (const QString& text : texts)
      rules += parse_proxy_rules(text, datacenters, ip_groups)->size();
  }
  state.counters["apps"] = 1500;
  state.counters["rules"] = static_cast<double>(rules);
  state.counters["characters"] = static_cast<double>(characters);
}
BENCHMARK(BM_ParseCatalogue)->Unit(benchmark::kMillisecond);

// One long text, to see that the parse stays linear in the input.
void BM_ParseLongText(benchmark::State& state) {
  RuleTextGenerator generator(2);
  std::string text = generator.app_text(5);
  while (text.size() < static_cast<std::size_t>(state.range(0))) text += generator.rule();
  const QString rules = QString::fromStdString(text);
  auto datacenters = std::make_shared<DatacenterTable>();
  for (auto _ : state) benchmark::DoNotOptimize(parse_proxy_rules(rules, datacenters, nullptr));
  // Uses the real length, since the last rule appended can carry the text past the requested size.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
// Each size is four times the one before. A linear parse keeps the bytes per second about level,
// while a quadratic one would cut them to about a quarter at each step.
BENCHMARK(BM_ParseLongText)
    ->Arg(25 * 1024)
    ->Arg(100 * 1024)
    ->Arg(400 * 1024)
    ->Arg(1600 * 1024)
    ->Unit(benchmark::kMillisecond);

// A set of random prefixes, and addresses that fall inside one (hit) or in none (miss).
struct PrefixFixture {
  IpPrefixSet set;
  std::vector<boost::asio::ip::address> hits;
  std::vector<boost::asio::ip::address> misses;
};

// Each step adds one prefix and one address inside it, so `hits` has `count` entries. Prefixes may
// repeat: for 100000 IPv4 ones, some 11,000 are /16 networks drawn from only 23,040 possible ones.
// The fixed seed gives the hit and miss cases the same set.
PrefixFixture make_prefixes(int count, bool v6) {
  PrefixFixture fixture;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < count; ++i) {
    if (v6) {
      boost::asio::ip::address_v6::bytes_type bytes{};
      bytes[0] = 0x20;
      bytes[1] = 0x01;
      for (int b = 2; b < 8; ++b) bytes[b] = static_cast<uint8_t>(byte(random));
      const boost::asio::ip::address_v6 network(bytes);
      // Lengths run from 48 to 64. The last byte lies beyond the longest of them, so setting it to
      // 1 keeps the address inside the prefix.
      fixture.set.add(network.to_string() + "/" + std::to_string(48 + i % 17));
      bytes[15] = 1;
      fixture.hits.emplace_back(boost::asio::ip::address_v6(bytes));
    } else {
      // 10.0.0.0/8 through 100.0.0.0/8 hold the prefixes; misses come from 200.0.0.0/8.
      const uint32_t network = (static_cast<uint32_t>(10 + byte(random) % 90) << 24) |
                               (static_cast<uint32_t>(byte(random)) << 16) |
                               (static_cast<uint32_t>(byte(random)) << 8);
      const int length = 16 + i % 9;
      const uint32_t masked = network & (~uint32_t{0} << (32 - length));
      fixture.set.add(boost::asio::ip::address_v4(masked).to_string() + "/" +
                      std::to_string(length));
      fixture.hits.emplace_back(boost::asio::ip::address_v4(masked | 1));
    }
  }
  for (int i = 0; i < 1024; ++i) {
    if (v6) {
      boost::asio::ip::address_v6::bytes_type bytes{};
      bytes[0] = 0x3f;
      // Just the low byte of `i` is kept, so the 1024 IPv6 misses repeat 256 addresses. They begin
      // with 3f00, whereas the prefixes begin with 2001.
      bytes[5] = static_cast<uint8_t>(i);
      fixture.misses.emplace_back(boost::asio::ip::address_v6(bytes));
    } else {
      fixture.misses.emplace_back(
          boost::asio::ip::address_v4(0xC8000000u | static_cast<uint32_t>(i) << 8));
    }
  }
  return fixture;
}

// The fixture is built outside the timed loop. The argument must be at least 1 for hits, or there
// would be no address to index.
void prefix_lookup(benchmark::State& state, bool v6, bool hit) {
  const PrefixFixture fixture = make_prefixes(static_cast<int>(state.range(0)), v6);
  const auto& addresses = hit ? fixture.hits : fixture.misses;
  std::size_t i = 0;
  std::size_t found = 0;
  const long before = allocations.load();
  for (auto _ : state) {
    found += fixture.set.find(addresses[i]) ? 1 : 0;
    // Wraps by comparison, which spares the measured loop a division.
    if (++i == addresses.size()) i = 0;
  }
  // Read before the counters are stored, since adding them to their map allocates as well.
  const long made = allocations.load() - before;
  // Averaged per iteration, so 1 means every lookup hit and 0 that none did. The allocations below
  // are a total for the whole run.
  state.counters["found"] =
      benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
  state.counters["allocations"] = static_cast<double>(made);
}

void BM_PrefixLookupIpv4Hit(benchmark::State& state) { prefix_lookup(state, false, true); }
void BM_PrefixLookupIpv4Miss(benchmark::State& state) { prefix_lookup(state, false, false); }
void BM_PrefixLookupIpv6Hit(benchmark::State& state) { prefix_lookup(state, true, true); }
void BM_PrefixLookupIpv6Miss(benchmark::State& state) { prefix_lookup(state, true, false); }
BENCHMARK(BM_PrefixLookupIpv4Hit)->Arg(1000)->Arg(100000);
BENCHMARK(BM_PrefixLookupIpv4Miss)->Arg(1000)->Arg(100000);
BENCHMARK(BM_PrefixLookupIpv6Hit)->Arg(1000)->Arg(100000);
BENCHMARK(BM_PrefixLookupIpv6Miss)->Arg(1000)->Arg(100000);

// A game's process patterns against the module name of a flow's owner.
void wildcard(benchmark::State& state, bool hit) {
  const std::vector<WildcardPattern> patterns = {
      WildcardPattern("game.exe"),          WildcardPattern("game-win64-shipping.exe"),
      WildcardPattern("launcher*.exe"),     WildcardPattern("*\\\\bin\\\\game_server.exe"),
      WildcardPattern("crashreporter.exe"), WildcardPattern("easyanticheat*"),
      WildcardPattern("*-updater.exe"),     WildcardPattern("voicechat.exe")};
  // The hit name matches just the last of the eight patterns, so both cases try all eight, and the
  // hit case shows the longest search that succeeds.
  const std::string name = hit ? "voicechat.exe" : "explorer.exe";
  std::size_t matches = 0;
  const long before = allocations.load();
  for (auto _ : state) {
    for (const WildcardPattern& pattern : patterns) {
      if (pattern.matches(name)) {
        ++matches;
        break;
      }
    }
  }
  const long made = allocations.load() - before;
  benchmark::DoNotOptimize(matches);
  state.counters["allocations"] = static_cast<double>(made);
}
void BM_WildcardPatternsHit(benchmark::State& state) { wildcard(state, true); }
void BM_WildcardPatternsMiss(benchmark::State& state) { wildcard(state, false); }
BENCHMARK(BM_WildcardPatternsHit);
BENCHMARK(BM_WildcardPatternsMiss);

}  // namespace

// Counts heap allocations, so that the lookups can show they make none.
void* operator new(std::size_t size) {
  // Relaxed order is enough because no other data depends on the count. Allocations on any thread
  // are included, and the default array form is counted too, as it calls this one.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // `malloc(0)` may return null, which would look like a failure here, so a request for zero bytes
  // asks for one.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Memory from the replaced `new` comes from `malloc`, so both forms of `delete` must return it
// with `free`.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
