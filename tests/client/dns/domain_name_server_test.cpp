#include "client/dns/domain_name_server.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/address.hpp>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "client/platform/sim/sim_dns_cache.h"
#include "tests/client/support/log_capture.h"
#include "tests/support/dns_messages.h"

namespace {

using boost::asio::ip::address_v4;
using boost::asio::ip::address_v6;
using boost::asio::ip::make_address;
using boost::asio::ip::make_address_v4;
using boost::asio::ip::make_address_v6;
using std::chrono::seconds;
using Set4 = domain_name_server::BoundedAddressSet<address_v4, domain_name_server::Ipv4KeyHash>;

const char* const kLocal = "192.168.1.10";
const char* const kServer = "203.0.113.53";
constexpr std::uint16_t kClientPort = 51000;

ConnectionInfo flow_to(const char* server, std::uint16_t client_port = kClientPort,
                       std::uint16_t server_port = 53) {
  return ConnectionInfo(17, client_port, server_port, make_address(kLocal), make_address(server));
}

std::set<std::string> ipv4_of(const domain_name_server::SniffedRecord& record,
                              const std::vector<std::string>& candidates) {
  std::set<std::string> present;
  for (const std::string& text : candidates) {
    if (text.find(':') == std::string::npos) {
      if (record.has_ipv4(make_address_v4(text))) present.insert(text);
    } else if (record.has_ipv6(make_address_v6(text))) {
      present.insert(text);
    }
  }
  return present;
}

// Waits (up to 20 s) for a condition another thread makes true.
template <typename Predicate>
bool eventually(Predicate predicate) {
  const auto until = std::chrono::steady_clock::now() + seconds(20);
  while (!predicate()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// One query and its answer through the tracker's two filters.
struct Exchange {
  // The query that left; none when the answer comes unasked.
  std::optional<testdns::Message> query;
  const char* query_server = kServer;
  std::uint16_t query_port = kClientPort;
  testdns::Message answer;
  const char* answer_server = kServer;
  std::uint16_t answer_port = kClientPort;
  std::uint16_t answer_server_port = 53;
  // Bytes cut from the end of the answer.
  std::size_t cut = 0;
};

void run(DomainNameServer& tracker, const Exchange& exchange) {
  if (exchange.query) {
    const testdns::Bytes bytes = testdns::build(*exchange.query);
    EXPECT_FALSE(
        tracker.filter_outbound(flow_to(exchange.query_server, exchange.query_port), bytes));
  }
  testdns::Bytes bytes = testdns::build(exchange.answer);
  bytes.resize(bytes.size() - exchange.cut);
  const testdns::Bytes before = bytes;
  std::vector<std::uint8_t> built;
  EXPECT_FALSE(tracker.filter_inbound(
      flow_to(exchange.answer_server, exchange.answer_port, exchange.answer_server_port), bytes,
      built));
  EXPECT_EQ(bytes, before) << "the sniffer never changes a datagram";
  EXPECT_TRUE(built.empty());
}

struct SniffCase {
  const char* title;
  Exchange exchange;
  // Addresses expected in the record of "www.example.com" and of "*.example.com".
  std::vector<std::string> exact;
  std::vector<std::string> wildcard;
};

testdns::Message answer_with(std::vector<testdns::Record> answers,
                             const char* name = "www.example.com") {
  return testdns::response(name, std::move(answers));
}

std::vector<SniffCase> sniff_cases() {
  std::vector<SniffCase> cases;
  const auto asked = [](const char* name = "www.example.com", std::uint16_t type = 1,
                        std::uint16_t id = 0x1234) { return testdns::query(name, type, id); };
  cases.push_back({"an A answer to a query",
                   {asked(), kServer, kClientPort, answer_with({testdns::a("198.51.100.1")})},
                   {"198.51.100.1"},
                   {"198.51.100.1"}});
  cases.push_back({"an answer without a query",
                   {std::nullopt, kServer, kClientPort, answer_with({testdns::a("198.51.100.1")})},
                   {},
                   {}});
  {
    Exchange e{asked("www.example.com", 1, 0x9999), kServer, kClientPort,
               answer_with({testdns::a("198.51.100.1")})};
    cases.push_back({"an answer with another id", e, {}, {}});
  }
  {
    Exchange e{asked(), kServer, kClientPort, answer_with({testdns::a("198.51.100.1")})};
    e.answer_server = "198.51.100.200";
    cases.push_back({"an answer from another server", e, {}, {}});
  }
  {
    Exchange e{asked(), kServer, kClientPort, answer_with({testdns::a("198.51.100.1")})};
    e.answer_port = kClientPort + 1;
    cases.push_back({"an answer to another port", e, {}, {}});
  }
  {
    Exchange e{asked("other.example.com"), kServer, kClientPort,
               answer_with({testdns::a("198.51.100.1")})};
    cases.push_back({"an answer to another question", e, {}, {}});
  }
  {
    Exchange e{asked("www.example.com", 28), kServer, kClientPort,
               answer_with({testdns::a("198.51.100.1")})};
    cases.push_back({"an answer to a question of another type", e, {}, {}});
  }
  {
    Exchange e{asked(), kServer, kClientPort, answer_with({testdns::a("198.51.100.1")})};
    e.answer_server_port = 5353;
    cases.push_back({"an answer from a port other than 53", e, {}, {}});
  }
  {
    Exchange e{asked(), kServer, kClientPort, answer_with({testdns::a("198.51.100.1")})};
    e.answer.response = false;
    cases.push_back({"a query coming in", e, {}, {}});
  }
  cases.push_back({"a CNAME followed by two A answers",
                   {asked(), kServer, kClientPort,
                    answer_with({testdns::cname("edge.cdn.example.net"),
                                 testdns::a("198.51.100.1", "edge.cdn.example.net"),
                                 testdns::a("198.51.100.2", "edge.cdn.example.net")})},
                   {"198.51.100.1", "198.51.100.2"},
                   {"198.51.100.1", "198.51.100.2"}});
  cases.push_back({"owner names written out, not pointers",
                   {asked(), kServer, kClientPort,
                    answer_with({testdns::cname("edge.cdn.example.net", "www.example.com"),
                                 testdns::a("198.51.100.3", "edge.cdn.example.net")})},
                   {"198.51.100.3"},
                   {"198.51.100.3"}});
  cases.push_back({"a question in mixed case",
                   {asked("WwW.ExAmple.COM"), kServer, kClientPort,
                    answer_with({testdns::a("198.51.100.4")}, "WwW.ExAmple.COM")},
                   {"198.51.100.4"},
                   {"198.51.100.4"}});
  cases.push_back({"a deeper name matches the template only",
                   {asked("a.b.example.com"), kServer, kClientPort,
                    answer_with({testdns::a("198.51.100.5")}, "a.b.example.com")},
                   {},
                   {"198.51.100.5"}});
  cases.push_back({"the bare suffix matches nothing",
                   {asked("example.com"), kServer, kClientPort,
                    answer_with({testdns::a("198.51.100.6")}, "example.com")},
                   {},
                   {}});
  cases.push_back({"AAAA answers go to the IPv6 set; wrong lengths and classes are skipped",
                   {asked(), kServer, kClientPort,
                    [] {
                      testdns::Record long_a = testdns::a("198.51.100.7");
                      long_a.rdata.resize(16);
                      testdns::Record chaos = testdns::a("198.51.100.8");
                      chaos.klass = 3;
                      return answer_with({long_a, chaos, testdns::aaaa("2001:db8::1")});
                    }()},
                   {"2001:db8::1"},
                   {"2001:db8::1"}});
  {
    Exchange e{asked(), kServer, kClientPort,
               answer_with({testdns::a("198.51.100.9"), testdns::a("198.51.100.10")})};
    e.cut = 1;
    cases.push_back({"a last record cut short: the addresses read before it stay",
                     e,
                     {"198.51.100.9"},
                     {"198.51.100.9"}});
  }
  {
    Exchange e{asked(), kServer, kClientPort, answer_with({testdns::a("198.51.100.11")})};
    e.answer.ancount = 3;
    cases.push_back({"more answers counted than present", e, {"198.51.100.11"}, {"198.51.100.11"}});
  }
  {
    // With another question count the answers do not start where the one question ends: what
    // lies there is no address.
    Exchange e{asked(), kServer, kClientPort, answer_with({testdns::a("198.51.100.12")})};
    e.answer.qdcount = 2;
    cases.push_back({"two questions", e, {}, {}});
  }
  {
    Exchange e{asked(), kServer, kClientPort, answer_with({testdns::a("198.51.100.13")})};
    e.answer.answers.clear();
    e.answer.authority = {testdns::a("198.51.100.13")};
    cases.push_back({"addresses outside the answer section", e, {}, {}});
  }
  return cases;
}

DomainNameServer::Options quiet_options() {
  DomainNameServer::Options options;
  options.resolver = [](const std::string&) { return std::nullopt; };
  return options;
}

TEST(DomainNameServerSniffing, TableOfAnswers) {
  for (const SniffCase& c : sniff_cases()) {
    SCOPED_TRACE(c.title);
    auto tracker = std::make_shared<DomainNameServer>(quiet_options());
    const auto exact = tracker->add_domain_name("www.example.com");
    const auto wildcard = tracker->add_domain_name("*.example.com");
    ASSERT_TRUE(exact && wildcard);
    run(*tracker, c.exchange);
    const std::vector<std::string> all = {
        "198.51.100.1",  "198.51.100.2",  "198.51.100.3",  "198.51.100.4", "198.51.100.5",
        "198.51.100.6",  "198.51.100.7",  "198.51.100.8",  "198.51.100.9", "198.51.100.10",
        "198.51.100.11", "198.51.100.12", "198.51.100.13", "2001:db8::1"};
    EXPECT_EQ(ipv4_of(*exact, all), std::set<std::string>(c.exact.begin(), c.exact.end()));
    EXPECT_EQ(ipv4_of(*wildcard, all), std::set<std::string>(c.wildcard.begin(), c.wildcard.end()));
  }
}

TEST(DomainNameServerSniffing, AnAnswerIsBelievedOnceAndOnlyWhileItsQueryIsFresh) {
  auto steady = std::make_shared<std::atomic<std::chrono::steady_clock::rep>>(0);
  DomainNameServer::Options options = quiet_options();
  options.steady_now = [steady] {
    return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(*steady));
  };
  auto tracker = std::make_shared<DomainNameServer>(options);
  const auto record = tracker->add_domain_name("www.example.com");

  run(*tracker, {testdns::query("www.example.com"), kServer, kClientPort,
                 answer_with({testdns::a("198.51.100.1")})});
  // A second answer with the same id: its query was answered already.
  run(*tracker, {std::nullopt, kServer, kClientPort, answer_with({testdns::a("198.51.100.2")})});
  EXPECT_TRUE(record->has_ipv4(make_address_v4("198.51.100.1")));
  EXPECT_FALSE(record->has_ipv4(make_address_v4("198.51.100.2")));

  // An answer 31 s after its query is too late.
  const testdns::Bytes query = testdns::build(testdns::query("www.example.com", 1, 7));
  tracker->filter_outbound(flow_to(kServer), query);
  *steady += std::chrono::steady_clock::duration(seconds(31)).count();
  run(*tracker, {std::nullopt, kServer, kClientPort,
                 testdns::response("www.example.com", {testdns::a("198.51.100.3")}, 1, 7)});
  EXPECT_FALSE(record->has_ipv4(make_address_v4("198.51.100.3")));
}

TEST(DomainNameServerSniffing, ManyQueriesInFlightKeepTheirOwnAnswers) {
  auto tracker = std::make_shared<DomainNameServer>(quiet_options());
  const auto record = tracker->add_domain_name("*.example.com");
  // Many clients ask at once; each answer must find its query.
  for (std::uint16_t i = 0; i < 200; ++i) {
    const testdns::Bytes query = testdns::build(testdns::query("h.example.com", 1, i));
    tracker->filter_outbound(flow_to(kServer, static_cast<std::uint16_t>(40000 + i)), query);
  }
  for (std::uint16_t i = 0; i < 200; ++i) {
    const std::string address = "10.0." + std::to_string(i / 100) + "." + std::to_string(i % 100);
    testdns::Bytes answer =
        testdns::build(testdns::response("h.example.com", {testdns::a(address)}, 1, i));
    std::vector<std::uint8_t> built;
    tracker->filter_inbound(flow_to(kServer, static_cast<std::uint16_t>(40000 + i)), answer, built);
    EXPECT_TRUE(record->has_ipv4(make_address_v4(address))) << address;
  }
}

TEST(DomainNameServerSniffing, SniffedAddressesAreLoggedAtDebug) {
  ScopedCapturedLog log;
  auto tracker = std::make_shared<DomainNameServer>(quiet_options());
  tracker->add_domain_name("www.example.com");
  run(*tracker,
      {testdns::query("WWW.example.com"), kServer, kClientPort,
       answer_with({testdns::a("198.51.100.1"), testdns::aaaa("2001:db8::5")}, "WWW.example.com")});
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Debug, "[DNS] Sniffed IPv4: www.example.com -> 198.51.100.1"));
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Debug, "[DNS] Sniffed IPv6: www.example.com -> 2001:db8::5"));
}

TEST(DomainNameServerRegistration, OneRecordPerNameAndRefusedTemplates) {
  auto tracker = std::make_shared<DomainNameServer>(quiet_options());
  const auto first = tracker->add_domain_name("game.example.com");
  EXPECT_EQ(first, tracker->add_domain_name("game.example.com"));
  EXPECT_EQ(first, tracker->add_domain_name("Game.Example.COM"));
  EXPECT_NE(first, tracker->add_domain_name("*.game.example.com"));
  ScopedCapturedLog log;
  for (const char* refused : {"*", "*.", "a.*.c", "*.a*b", "**.c", "*.*.c"}) {
    EXPECT_FALSE(tracker->add_domain_name(refused)) << refused;
  }
  EXPECT_EQ(log.writer->count(LogLevel::Error,
                              "Asterisk (*) in domain name template may be used only for "
                              "subdomains"),
            6u);
}

// An address once sniffed stays, however many come after it; at the set's capacity new ones are
// refused, never old ones dropped.
TEST(BoundedAddressSet, AFullSetKeepsWhatItHoldsAndRefusesNewAddresses) {
  using Set = domain_name_server::BoundedAddressSet<address_v4, domain_name_server::Ipv4KeyHash>;
  Set set(3);
  const auto a = make_address_v4("10.0.0.1");
  const auto b = make_address_v4("10.0.0.2");
  const auto c = make_address_v4("10.0.0.3");
  const auto d = make_address_v4("10.0.0.4");
  EXPECT_EQ(set.insert(a), Set::Insert::added);
  EXPECT_EQ(set.insert(b), Set::Insert::added);
  EXPECT_EQ(set.insert(c), Set::Insert::added);
  EXPECT_EQ(set.insert(a), Set::Insert::present);
  EXPECT_EQ(set.insert(d), Set::Insert::refused);
  for (const auto& kept : {a, b, c}) EXPECT_TRUE(set.contains(kept)) << kept.to_string();
  EXPECT_FALSE(set.contains(d));
  EXPECT_EQ(set.size(), 3u);
}

// The tracker's records keep the addresses of every answer past the thousands a large pool gives;
// one that would hold more says so once.
TEST(DomainNameServerSniffing, ARecordKeepsEveryAddressUpToItsCapacity) {
  auto tracker = std::make_shared<DomainNameServer>(quiet_options());
  const auto record = tracker->add_domain_name("*.pool.example.com");
  ScopedCapturedLog log;
  std::size_t sent = 0;
  std::uint16_t id = 1;
  while (sent < Set4::kCapacity + 300) {
    std::vector<testdns::Record> answers;
    for (int i = 0; i < 250; ++i, ++sent) {
      answers.push_back(
          testdns::a(make_address_v4(static_cast<std::uint32_t>(0x0b000000 + sent)).to_string()));
    }
    const std::string name = "host" + std::to_string(id) + ".pool.example.com";
    Exchange exchange;
    exchange.query = testdns::query(name, 1, id);
    exchange.answer = testdns::response(name, answers, 1, id);
    run(*tracker, exchange);
    ++id;
  }
  EXPECT_TRUE(record->has_ipv4(make_address_v4(0x0b000000)));
  EXPECT_TRUE(record->has_ipv4(make_address_v4(0x0b000000 + Set4::kCapacity - 1)));
  EXPECT_FALSE(record->has_ipv4(make_address_v4(0x0b000000 + Set4::kCapacity)));
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "[DNS] No more addresses are kept for "),
            1u);
}

// A resolver whose answers the test scripts, with a clock the test moves.
struct ScriptedWorld {
  std::mutex mutex;
  std::map<std::string, std::vector<std::optional<address_v4>>> answers;
  std::map<std::string, int> calls;
  std::vector<seconds> pauses;
  std::atomic<std::int64_t> seconds_now{1'000'000};

  DomainNameServer::Options options() {
    DomainNameServer::Options o;
    o.resolver = [this](const std::string& name) -> std::optional<address_v4> {
      std::lock_guard lock(mutex);
      ++calls[name];
      auto& script = answers[name];
      if (script.empty()) return std::nullopt;
      const auto answer = script.front();
      if (script.size() > 1) script.erase(script.begin());
      return answer;
    };
    o.now = [this] { return std::chrono::system_clock::time_point(seconds(seconds_now.load())); };
    o.pause = [this](seconds pause) {
      {
        std::lock_guard lock(mutex);
        pauses.push_back(pause);
      }
      seconds_now += pause.count();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    return o;
  }
  int calls_of(const std::string& name) {
    std::lock_guard lock(mutex);
    return calls[name];
  }
  void script(const std::string& name, std::vector<std::optional<address_v4>> list) {
    std::lock_guard lock(mutex);
    answers[name] = std::move(list);
  }
};

std::optional<domain_name_server::SimpleRecord::Resolved> resolved_of(
    const domain_name_server::SimpleRecord& record) {
  std::lock_guard lock(record.mutex);
  return record.resolved;
}

TEST(DomainNameServerResolver, ResolvesAtOnceAndRefreshesAfterThreeHours) {
  ScriptedWorld world;
  world.script("target.example.com", {make_address_v4("192.0.2.1"), make_address_v4("192.0.2.2")});
  auto tracker = std::make_shared<DomainNameServer>(world.options());
  const std::int64_t start = world.seconds_now.load();
  const auto record = tracker->resolve_domain_name("target.example.com");
  ASSERT_TRUE(eventually([&] { return resolved_of(*record).has_value(); }));
  auto resolved = *resolved_of(*record);
  EXPECT_EQ(resolved.address, make_address_v4("192.0.2.1"));
  EXPECT_EQ(resolved.expires,
            std::chrono::system_clock::time_point(seconds(start) + std::chrono::hours(3)));

  // Exactly at expiry nothing is due; one second later it is resolved again.
  world.seconds_now = start + 3 * 3600;
  tracker->wake_resolver();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(world.calls_of("target.example.com"), 1);
  world.seconds_now = start + 3 * 3600 + 1;
  tracker->wake_resolver();
  ASSERT_TRUE(
      eventually([&] { return resolved_of(*record)->address == make_address_v4("192.0.2.2"); }));
  tracker->stop();
}

TEST(DomainNameServerResolver, AFailureIsRetriedAfterThreeSecondsAndKeepsTheLastAddress) {
  ScriptedWorld world;
  // The first answer, then failures for as long as the script stays so.
  world.script("flaky.example.com", {make_address_v4("192.0.2.7"), std::nullopt});
  auto tracker = std::make_shared<DomainNameServer>(world.options());
  const auto record = tracker->resolve_domain_name("flaky.example.com");
  ASSERT_TRUE(eventually([&] { return resolved_of(*record).has_value(); }));
  world.seconds_now += 3 * 3600 + 1;
  tracker->wake_resolver();
  ASSERT_TRUE(eventually([&] { return world.calls_of("flaky.example.com") >= 3; }));
  // While the refresh fails, the last address stays readable.
  EXPECT_EQ(resolved_of(*record)->address, make_address_v4("192.0.2.7"));
  world.script("flaky.example.com", {make_address_v4("192.0.2.8")});
  ASSERT_TRUE(
      eventually([&] { return resolved_of(*record)->address == make_address_v4("192.0.2.8"); }));
  tracker->stop();
  std::lock_guard lock(world.mutex);
  ASSERT_GE(world.pauses.size(), 2u);
  for (const seconds pause : world.pauses) EXPECT_EQ(pause, seconds(3));
}

TEST(DomainNameServerResolver, RequestsForOneNameGetRecordsOfTheirOwnAndReleasedOnesAreDropped) {
  ScriptedWorld world;
  world.script("shared.example.com", {make_address_v4("192.0.2.3")});
  world.script("dropped.example.com", {make_address_v4("192.0.2.4")});
  auto tracker = std::make_shared<DomainNameServer>(world.options());
  const auto first = tracker->resolve_domain_name("shared.example.com");
  const auto second = tracker->resolve_domain_name("shared.example.com");
  auto dropped = tracker->resolve_domain_name("dropped.example.com");
  EXPECT_NE(first, second);
  ASSERT_TRUE(eventually(
      [&] { return resolved_of(*first) && resolved_of(*second) && resolved_of(*dropped); }));
  EXPECT_EQ(world.calls_of("shared.example.com"), 2);
  dropped.reset();
  world.seconds_now += 3 * 3600 + 1;
  tracker->wake_resolver();
  ASSERT_TRUE(eventually([&] { return world.calls_of("shared.example.com") == 4; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(world.calls_of("dropped.example.com"), 1);
  tracker->stop();
}

TEST(DomainNameServerResolver, StopWithoutThreadAfterStopAndTwice) {
  ScopedCapturedLog log;
  ScriptedWorld world;
  world.script("late.example.com", {make_address_v4("192.0.2.9")});
  auto tracker = std::make_shared<DomainNameServer>(world.options());
  tracker->add_domain_name("sniffed.example.com");  // starts nothing
  tracker->stop();
  tracker->stop();
  const auto record = tracker->resolve_domain_name("late.example.com");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(resolved_of(*record));
  EXPECT_EQ(world.calls_of("late.example.com"), 0);
  EXPECT_FALSE(log.writer->contains(LogLevel::Debug, "DNS-resolver started"));
}

TEST(DomainNameServerResolver, StopEndsAWaitingResolverAndLogsItsLife) {
  ScopedCapturedLog log;
  auto tracker = std::make_shared<DomainNameServer>(quiet_options());  // real pauses
  const auto record = tracker->resolve_domain_name("never.example.com");
  ASSERT_TRUE(
      eventually([&] { return log.writer->contains(LogLevel::Debug, "DNS-resolver started"); }));
  const auto before = std::chrono::steady_clock::now();
  tracker->stop();
  // The 3-second pause after the failure ends with the stop.
  EXPECT_LT(std::chrono::steady_clock::now() - before, seconds(3));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "DNS-resolver finished"));
  std::weak_ptr<DomainNameServer> weak = tracker;
  tracker.reset();
  EXPECT_TRUE(weak.expired()) << "the thread let the tracker go";
}

TEST(DomainNameServerResolver, TheThreadKeepsTheTrackerUntilStop) {
  ScriptedWorld world;
  world.script("kept.example.com", {make_address_v4("192.0.2.10")});
  auto tracker = std::make_shared<DomainNameServer>(world.options());
  const auto record = tracker->resolve_domain_name("kept.example.com");
  ASSERT_TRUE(eventually([&] { return resolved_of(*record).has_value(); }));
  DomainNameServer* raw = tracker.get();
  std::weak_ptr<DomainNameServer> weak = tracker;
  tracker.reset();
  EXPECT_FALSE(weak.expired());
  raw->stop();
  EXPECT_TRUE(eventually([&] { return weak.expired(); }));
}

// A stop by a caller that holds no reference: the resolver thread must not destroy the tracker
// at its end while the stop still runs; the caller's stop lets it go, on the caller's thread.
TEST(DomainNameServerResolver, AStopWithoutAReferenceEndsTheTrackerOnTheStoppingThread) {
  struct Witness {
    std::atomic<std::thread::id> destroyed_on{};
  };
  struct Mark {
    Witness* witness = nullptr;
    ~Mark() { witness->destroyed_on = std::this_thread::get_id(); }
  };
  Witness witness;
  ScriptedWorld world;
  world.script("kept.example.com", {make_address_v4("192.0.2.11")});
  DomainNameServer::Options options = world.options();
  auto mark = std::make_shared<Mark>();
  mark->witness = &witness;
  options.now = [mark, now = std::move(options.now)] { return now(); };
  mark.reset();
  auto tracker = std::make_shared<DomainNameServer>(std::move(options));
  const auto record = tracker->resolve_domain_name("kept.example.com");
  ASSERT_TRUE(eventually([&] { return resolved_of(*record).has_value(); }));
  DomainNameServer* raw = tracker.get();
  tracker.reset();
  raw->stop();
  EXPECT_EQ(witness.destroyed_on.load(), std::this_thread::get_id());
}

struct FlushCase {
  const char* title;
  bool has_cache;
  DnsCache::FlushResult result;
  LogLevel level;
  const char* line;
  bool diagnostics;
};

TEST(FlushDnsCache, EachOutcomeHasItsLine) {
  const std::vector<FlushCase> cases = {
      {"cleared",
       true,
       {DnsCache::Outcome::cleared, 0, {}},
       LogLevel::Debug,
       "The system's DNS cache cleared",
       true},
      {"no cache on this system",
       true,
       {DnsCache::Outcome::not_available, 0, {}},
       LogLevel::Warning,
       "This system has no DNS cache the program can flush",
       false},
      {"no cache at all",
       false,
       {},
       LogLevel::Warning,
       "This system has no DNS cache the program can flush",
       false},
      {"refused",
       true,
       {DnsCache::Outcome::failed, 5, {}},
       LogLevel::Error,
       "Cannot flush the system's DNS cache (error 5)",
       false},
  };
  for (const FlushCase& c : cases) {
    SCOPED_TRACE(c.title);
    ScopedCapturedLog log;
    SimDnsCache cache;
    cache.result = c.result;
    std::vector<std::string> records;
    flush_windows_dns_cache(c.has_cache ? &cache : nullptr,
                            [&](const std::string& type, const std::string& payload) {
                              records.push_back(type + "|" + payload);
                            });
    EXPECT_TRUE(log.writer->contains(c.level, c.line));
    EXPECT_EQ(records, c.diagnostics ? std::vector<std::string>{"dns_cache_clear|"}
                                     : std::vector<std::string>{});
  }
}

TEST(FlushDnsCache, TheTrackerAsksForTheCachesFlushWhenItIsMade) {
  int asked = 0;
  DomainNameServer::Options options = quiet_options();
  options.flush_dns_cache = [&asked] { ++asked; };
  auto tracker = std::make_shared<DomainNameServer>(options);
  EXPECT_EQ(asked, 1);
}

}  // namespace
