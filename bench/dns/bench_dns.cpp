// ns per DNS exchange: the query leaves (the tracker remembers it), its answer comes back (the
// tracker matches it and sniffs it, the redirection rules rewrite it into a copy). A thousand
// tracked names and templates, and as many redirection templates. Allocations are counted.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "client/apps/app.h"
#include "client/dns/dns_redirector.h"
#include "client/dns/domain_name_server.h"
#include "tests/client/dns/dns_test_games.h"
#include "tests/support/dns_messages.h"

namespace {

// Atomic because operator new below serves every thread of the program. It only grows, so
// exchange() works with the difference of two readings.
std::atomic<std::uint64_t> allocations{0};

}  // namespace

// Replaces the allocator for the whole program, libraries that use operator new included. The
// default new[] forwards here and is counted too; direct malloc calls are not. A size of 0 asks
// for 1 byte, since malloc(0) may return null, which would be taken for a failure.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Both forms must use free(), because the memory came from malloc above.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Each of the 500 rounds adds one plain name and one template, which makes 1000 tracked entries
// and 1000 rules. Round 42 gives login42.game42.com and *.cdn42.game.net, which the benchmarks
// below rely on, so a change to these patterns must be made there as well.
struct World {
  World() {
    DomainNameServer::Options options;
    options.resolver = [](const std::string&) { return std::nullopt; };
    tracker = std::make_shared<DomainNameServer>(options);
    app = games.add(1, true);
    std::vector<DnsRedirection> rules;
    for (int i = 0; i < 500; ++i) {
      const std::string name = "login" + std::to_string(i) + ".game" + std::to_string(i) + ".com";
      const std::string pattern = "*.cdn" + std::to_string(i) + ".game.net";
      tracker->add_domain_name(name);
      tracker->add_domain_name(pattern);
      rules.push_back({name, 0x0100000a});
      rules.push_back({pattern, 0x0200000a});
    }
    redirector.add_redirections(app, rules);
  }

  Games games;
  App* app = nullptr;
  std::shared_ptr<DomainNameServer> tracker;
  DnsRedirector redirector;
};

// Built on the first call and shared by all three benchmarks. The application comes before the
// World, so it exists while the World is built and outlives it. argc and argv are static because
// QCoreApplication keeps referring to them.
World& world() {
  static int argc = 1;
  static char name[] = "bench_dns";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  static World instance;
  return instance;
}

void exchange(benchmark::State& state, const std::string& name, bool matches) {
  World& w = world();
  const ConnectionInfo flow(17, 50000, 53, boost::asio::ip::make_address("192.168.1.10"),
                            boost::asio::ip::make_address("203.0.113.53"));
  const testdns::Bytes query = testdns::build(testdns::query(name));
  const testdns::Bytes answer =
      testdns::build(testdns::response(name, {testdns::cname("edge.cdn.example.net"),
                                              testdns::a("198.51.100.1", "edge.cdn.example.net"),
                                              testdns::a("198.51.100.2", "edge.cdn.example.net")}));
  testdns::Bytes incoming = answer;
  std::vector<std::uint8_t> built;
  // Room is reserved up front so that growing this buffer does not show up among the counted
  // allocations.
  built.reserve(512);
  // Warm up the per-thread buffers.
  for (int i = 0; i < 16; ++i) {
    w.tracker->filter_outbound(flow, query);
    w.tracker->filter_inbound(flow, incoming, built);
    std::uint8_t* copy = nullptr;
    w.redirector.rewrite_dns_response(incoming.data(), incoming.size(), built, &copy);
  }
  {
    // The exchange measured is the one meant: a rule rewrites the answer exactly when it matches.
    testdns::Bytes probe = answer;
    std::uint8_t* copy = nullptr;
    const bool rewritten =
        w.redirector.rewrite_dns_response(probe.data(), probe.size(), built, &copy).has_value();
    if (rewritten != matches) state.SkipWithError("the rules did not answer as expected");
  }
  // Read after the warm-up and the probe, so their allocations are left out. 3000 allocations over
  // 1000 iterations would be reported as 3.
  const std::uint64_t before = allocations.load();
  for (auto _ : state) {
    w.tracker->filter_outbound(flow, query);
    w.tracker->filter_inbound(flow, incoming, built);
    std::uint8_t* copy = nullptr;
    benchmark::DoNotOptimize(
        w.redirector.rewrite_dns_response(incoming.data(), incoming.size(), built, &copy));
  }
  state.counters["allocations_per_exchange"] = benchmark::Counter(
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}

void BM_ExchangeOfATrackedName(benchmark::State& state) {
  exchange(state, "login42.game42.com", true);
}
// Two labels, eu and west, stand where the template has its star, so this case also expects the
// star to span more than one label.
void BM_ExchangeOfATemplateMatch(benchmark::State& state) {
  exchange(state, "eu.west.cdn42.game.net", true);
}
// The cost of a miss: no rule fits, and the probe in exchange() checks that the answer is left
// unrewritten.
void BM_ExchangeOfANameMatchingNothing(benchmark::State& state) {
  exchange(state, "www.unrelated.example.org", false);
}

}  // namespace

BENCHMARK(BM_ExchangeOfATrackedName);
BENCHMARK(BM_ExchangeOfATemplateMatch);
BENCHMARK(BM_ExchangeOfANameMatchingNothing);
BENCHMARK_MAIN();
