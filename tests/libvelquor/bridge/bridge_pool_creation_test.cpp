// API::create_bridge_pool: checks, final-server choice and the pool-id pool.
#include <boost/asio/io_context.hpp>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "../network_map/log_capture.h"
#include "../network_map/routes_fixture.h"
#include "libvelquor/api/api.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/process_information.h"
#include "libvelquor/network_map/community_server.h"

namespace libvelquor::testing {
namespace {

VELQUOR_HOST_ADDRESS v4(const char* text) { return host_v4(text); }

// FS 1 (Europe) reached by datacenter 100 (192.0.2.0/24); FS 2 (North America); community
// server 50 of application 7.
class BridgePoolCreationTest : public RoutesFixture {
 protected:
  BridgePoolCreationTest() {
    api->io_context = std::make_shared<boost::asio::io_context>();
    api->network_map = map;
    app->targets.final_servers = {final_server(1, VELQUOR_CONTINENT_EUROPE),
                                  final_server(2, VELQUOR_CONTINENT_NORTH_AMERICA)};
    app->targets.datacenters = {datacenter(100, "192.0.2.0", 24)};
    datacenter_to_final(100, 1, 5);
    bridge(10, {{0, 20}});
    bridge(11, {{0, 20}});
    final_to_bridge(1, 10, 10);
    final_to_bridge(2, 11, 10);
    Velquor_WebService_Protocol_L2::CommunityServer message;
    message.set_id(50);
    message.set_original_app_id(7);
    message.add_allowed_fs_ids(1);
    community = std::make_shared<CommunityServer>(
        std::get<CommunityServer>(community_server_from_message(message, *map)));
    map->community_servers[community->id] = community;
  }

  // A request that is accepted as it stands: UDP, two routes, static FS 1 and a destination inside
  // the datacenter's range. Tests change single fields of it, so a refusal can be traced to the
  // field changed.
  CreateConnectionArgs args() const {
    CreateConnectionArgs a;
    a.target = AppID(7);
    a.protocol = 4;
    a.udp_routes = 2;
    a.final_server = FinalServerID(1);
    a.destination = v4("192.0.2.5");
    a.port = 27015;
    a.process = std::make_shared<ProcessInformation>("game.exe", 4242);
    return a;
  }

  // The pool, or a failure with the error's text.
  std::shared_ptr<BridgePool> create(const CreateConnectionArgs& a) {
    // The result holds either an error or a pool. On an error the test is marked as failed but
    // goes on, so callers have to check for null before they use the pool.
    auto result = api->create_bridge_pool(a);
    if (auto* error = std::get_if<Error>(&result)) {
      ADD_FAILURE() << "unexpected error: " << error->c_str();
      return nullptr;
    }
    return std::get<std::shared_ptr<BridgePool>>(result);
  }

  // A pool created against expectation gives a marker text, so the comparison in the test fails
  // readably. That pool is destroyed on return. The error's text is copied into the string before
  // the result holding it goes away.
  std::string failure(const CreateConnectionArgs& a) {
    auto result = api->create_bridge_pool(a);
    if (std::holds_alternative<std::shared_ptr<BridgePool>>(result)) return "<pool created>";
    return std::get<Error>(result).c_str();
  }

  // The library code of the failure (0 when a pool was created).
  int failure_code(const CreateConnectionArgs& a) {
    // This is a creation attempt of its own: a test that asks for both text and code runs the
    // creation twice.
    auto result = api->create_bridge_pool(a);
    return has_error(result) ? std::get<Error>(result).code() : 0;
  }

  // Takes the pool's mutex because ids can be given back from other threads.
  std::size_t ids_in_use() {
    std::lock_guard<std::mutex> lock(api->bridge_pool_id_pool.mutex);
    return api->bridge_pool_id_pool.in_use.size();
  }

  std::shared_ptr<CommunityServer> community;
};

TEST_F(BridgePoolCreationTest, RefusesBadArgumentsWithTheirTexts) {
  struct Case {
    const char* name;
    // A lambda without captures converts to a plain function pointer, which keeps the table a
    // simple array.
    void (*change)(CreateConnectionArgs&);
    int code;
    const char* text;
  };
  const Case cases[] = {
      {"protocol neither TCP nor UDP", [](CreateConnectionArgs& a) { a.protocol = 17; },
       VELQUOR_E_BAD_PROTOCOL, "Invalid protocol"},
      {"unknown community server",
       [](CreateConnectionArgs& a) { a.target = CommunityServerID(51); }, VELQUOR_E_NOT_FOUND,
       "CommunityServer #51 not found"},
      {"unknown application", [](CreateConnectionArgs& a) { a.target = AppID(8); },
       VELQUOR_E_NOT_FOUND, "App #8 not found"},
      {"tcp above four",
       [](CreateConnectionArgs& a) {
         // Five also exceeds the total of four, so the expected text shows that the limit on a
         // single count is checked before the sum.
         a.tcp_routes = 5;
         a.udp_routes = 0;
       },
       VELQUOR_E_INVALID_INPUT,
       "Invalid number of routes to use (negative or greater than allowed)"},
      {"a count of 0xFF", [](CreateConnectionArgs& a) { a.udp_routes = 0xFF; },
       VELQUOR_E_INVALID_INPUT,
       "Invalid number of routes to use (negative or greater than allowed)"},
      {"three plus two",
       [](CreateConnectionArgs& a) {
         // Each count is within its own limit of four. Only the sum, 3 + 2 = 5, is too large.
         a.tcp_routes = 3;
         a.udp_routes = 2;
       },
       VELQUOR_E_INVALID_INPUT, "Exceeded total allowed number of routes to use"},
      {"static final server unknown",
       [](CreateConnectionArgs& a) { a.final_server = FinalServerID(9); }, VELQUOR_E_NOT_FOUND,
       "FS 9 not found"},
      {"no process information", [](CreateConnectionArgs& a) { a.process.reset(); },
       VELQUOR_E_NULL_POINTER, "Null pointer to process information"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from fresh arguments, so no change carries over to the next one.
    CreateConnectionArgs a = args();
    c.change(a);
    EXPECT_EQ(failure(a), c.text);
    EXPECT_EQ(failure_code(a), c.code);
  }
  // None of the failures kept an id: the next pool gets the first one after those spent.
  auto pool = create(args());
  ASSERT_TRUE(pool);
  // Declared after the pool, so the mutex is released before the pool is destroyed and gives its
  // id back.
  std::lock_guard<std::mutex> lock(api->bridge_pool_id_pool.mutex);
  EXPECT_EQ(api->bridge_pool_id_pool.in_use.size(), 1u);
}

// A destination version other than 0, 4 and 6 has no text: refused where a log line reads it,
// with the id given back.
TEST_F(BridgePoolCreationTest, DestinationWithoutTextIsRefusedWhereALogLineReadsIt) {
  LogCapture log;
  CreateConnectionArgs a = args();
  a.destination.version = 9;
  // The construction's "Destination" line.
  EXPECT_EQ(failure(a), "Bad IP-address version");
  EXPECT_EQ(failure_code(a), VELQUOR_E_BAD_IP_VERSION);
  // The automatic choice's warning for a destination without a registered route.
  a.final_server = uint8_t{VELQUOR_CONTINENT_NORTH_AMERICA};
  EXPECT_EQ(failure(a), "Bad IP-address version");
  EXPECT_EQ(failure_code(a), VELQUOR_E_BAD_IP_VERSION);
  // The address has no text, so the warning must not appear at all, not even with part of its
  // content.
  for (const std::string& line : log.warnings()) {
    EXPECT_EQ(line.find("No registered route"), std::string::npos) << line;
  }
  // Four attempts have failed by now, two for each way of choosing the final server, and none may
  // have kept its id.
  EXPECT_EQ(ids_in_use(), 0u);
}

TEST_F(BridgePoolCreationTest, NeedsAStartedLibrary) {
  api->network_map.reset();
  EXPECT_EQ(failure(args()), "Not started");
  // With the map back in place, the second refusal can only come from the missing applications.
  api->network_map = map;
  api->set_apps(nullptr);
  EXPECT_EQ(failure(args()), "Not started");
}

TEST_F(BridgePoolCreationTest, AcceptsRouteCountsUpToFourInAll) {
  // Zero routes of both kinds are accepted too. Each pool is a temporary that ends with its
  // statement.
  for (auto [tcp, udp] : std::vector<std::pair<uint8_t, uint8_t>>{{4, 0}, {0, 4}, {2, 2}, {0, 0}}) {
    CreateConnectionArgs a = args();
    a.tcp_routes = tcp;
    a.udp_routes = udp;
    // The casts print the counts as numbers, since a uint8_t would be streamed as a character.
    EXPECT_TRUE(create(a)) << int(tcp) << "+" << int(udp);
  }
}

// Community server 50 stands for application 7 and allows FS 1, so the static choice from the
// default arguments remains valid for this target.
TEST_F(BridgePoolCreationTest, CommunityServerTargetUsesItsApplication) {
  CreateConnectionArgs a = args();
  a.target = CommunityServerID(50);
  auto pool = create(a);
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->get_fs()->id, FinalServerID(1));
  EXPECT_TRUE(pool->is_original_conn_udp());
}

TEST_F(BridgePoolCreationTest, ChoosesTheFinalServerAutomatically) {
  LogCapture log;
  CreateConnectionArgs a = args();
  // The empty alternative asks for an automatic choice without any filter.
  a.final_server = std::monostate{};
  auto pool = create(a);
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->get_fs()->id, FinalServerID(1));
  EXPECT_TRUE(log.has_debug("[BridgePool #1] Search FS automatically..."));

  // An unregistered destination with a continent filter: the warning names app and address.
  a.destination = v4("203.0.113.9");
  a.final_server = uint8_t{VELQUOR_CONTINENT_NORTH_AMERICA};
  pool = create(a);
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->get_fs()->id, FinalServerID(2));
  EXPECT_TRUE(log.has_warning("No registered route for app #7 and 203.0.113.9"));

  // A region the application does not have: the network map's failure, with its code's text.
  a.final_server = RegionID(99);
  const std::string text = failure(a);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix. The
  // text after it depends on the failure's code and is left open.
  EXPECT_EQ(text.rfind("Cannot find FS automatically: ", 0), 0u) << text;
}

TEST_F(BridgePoolCreationTest, StaticChoiceIsLogged) {
  // The capture has to exist before the pool is created, as the line is logged during the
  // creation.
  LogCapture log;
  ASSERT_TRUE(create(args()));
  EXPECT_TRUE(log.has_debug("[BridgePool #1] Use static FS #1"));
}

TEST_F(BridgePoolCreationTest, IdsCountUpAndSkipThoseInUse) {
  auto first = create(args());
  auto second = create(args());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->get_id(), BridgePoolID(1));
  EXPECT_EQ(second->get_id(), BridgePoolID(2));
  first.reset();  // id 1 returns to the pool; the counter goes on
  auto third = create(args());
  ASSERT_TRUE(third);
  EXPECT_EQ(third->get_id(), BridgePoolID(3));

  // After a wrap past the largest id, 0 is skipped and ids still in use are passed over.
  api->bridge_pool_id_pool.counter = std::numeric_limits<uint32_t>::max() - 1;
  auto last = create(args());
  ASSERT_TRUE(last);
  EXPECT_EQ(last->get_id(), BridgePoolID(std::numeric_limits<uint32_t>::max()));
  auto wrapped = create(args());  // 1 is free again
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(wrapped->get_id(), BridgePoolID(1));
  auto next = create(args());  // 2 and 3 are still in use
  ASSERT_TRUE(next);
  EXPECT_EQ(next->get_id(), BridgePoolID(4));
}

TEST_F(BridgePoolCreationTest, IdsReturnFromOtherThreads) {
  std::vector<std::shared_ptr<BridgePool>> pools;
  for (int i = 0; i < 64; ++i) pools.push_back(create(args()));
  // Moving the vector into the thread leaves it with the last references, so all 64 pools are
  // destroyed there. The lambda is mutable because clear changes its captured vector.
  std::thread releaser([moved = std::move(pools)]() mutable { moved.clear(); });
  // After the join every id has been returned, so the check below does not race with the releases.
  releaser.join();
  std::lock_guard<std::mutex> lock(api->bridge_pool_id_pool.mutex);
  EXPECT_TRUE(api->bridge_pool_id_pool.in_use.empty());
}

}  // namespace
}  // namespace libvelquor::testing
