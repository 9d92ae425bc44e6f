// A game's flows end to end through the program's core on the simulated flow-filter driver:
// the client core logged in to velquor-testbed, the game of the testbed's data set enabled, the
// core's proxy (capture, local server) and a bridge pool through the testbed's bridges to the
// game's server, which the testbed's final server reaches through a map onto a loopback echo
// peer. Disabled, the game's flows go straight to its server (a loopback peer the driver maps
// the server onto).
#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "client/app/client_context.h"
#include "client/app/core_routing.h"
#include "client/platform/sim/sim_flow_divert.h"
#include "client/routing/game_page_controller.h"
#include "client/routing/network_map_controller.h"
#include "tests/client/proxy/e2e/e2e_support.h"
#include "tests/client/proxy/e2e/game_server.h"
#include "tests/client/proxy/e2e/program_core.h"
#include "tests/client/proxy/routing_library_fixture.h"
#include "tests/support/dns_messages.h"

namespace {

using namespace proxy_test;
namespace asio = boost::asio;

const asio::ip::address kServer = asio::ip::make_address("11.0.0.2");
const asio::ip::tcp::endpoint kServerTcp{kServer, 7000};
const asio::ip::udp::endpoint kServerUdp{kServer, 7001};
constexpr std::size_t kMiB = 1 << 20;
constexpr auto kGame = ProgramCore::kGamePid;

class ProxyCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program = std::make_unique<ProgramCore>(
        mapped_testbed(peers, kServer.to_string(), kServerTcp.port(), kServerUdp.port()));
    direct.run();
    program->flow().map_tcp_destination(kServerTcp, direct.tcp());
    program->flow().map_udp_destination(kServerUdp, direct.udp());
    const std::string started = program->start();
    ASSERT_EQ(started, "");
  }

  void TearDown() override {
    log.print_if_failed();
    program.reset();
  }

  CaseLog log;
  EchoPeers peers;
  GameServer direct{asio::ip::address_v4::loopback(), 0, 0};
  std::unique_ptr<ProgramCore> program;
};

TEST_F(ProxyCoreTest, AGamesFlowsGoThroughTheBridgesWhileItIsEnabledAndDirectAfter) {
  SimFlowDivert& flow = program->flow();
  EXPECT_EQ(program->run([&] { return tcp_exchange(flow, kGame, kServerTcp, "hi"); }), "direct:hi");

  ASSERT_EQ(program->enable_game(), "");
  // 1 MiB each way through capture, local server, pool and bridges to the echo peer the map
  // leads to, and back as if from the game's server.
  const auto request = pattern(kMiB, 7);
  const auto answer = program->run([&] { return tcp_exchange(flow, kGame, kServerTcp, request); });
  EXPECT_EQ(answer.size(), request.size());
  EXPECT_TRUE(answer == request);
  // Datagrams of one socket, answered one by one.
  program->run([&] {
    const FlowEndpointId socket = flow.open_udp(kGame);
    for (int i = 0; i < 20; ++i) {
      const std::string text = "ping " + std::to_string(i);
      flow.send_udp(socket, kServerUdp, std::vector<std::uint8_t>(text.begin(), text.end()));
      const auto echo = flow.receive_udp(socket, std::chrono::seconds(30));
      ASSERT_TRUE(echo) << i;
      EXPECT_EQ(std::string(echo->data.begin(), echo->data.end()), text);
      EXPECT_EQ(echo->from, kServerUdp);
    }
    flow.close_udp(socket);
  });
  // The core heard of both connections; the bridges were asked for the game's destination.
  EXPECT_TRUE(program->settle([&] { return program->connections_created() == 2; }))
      << program->connections_created();
  EXPECT_EQ(peers.tcp_accepted(), 1);
  const auto setups = program->testbed().bridge_control("setups");
  EXPECT_NE(setups.body.find(kServer.to_string()), std::string::npos) << setups.body;

  program->disable_game();
  EXPECT_EQ(program->run([&] { return tcp_exchange(flow, kGame, kServerTcp, "after"); }),
            "direct:after");
  EXPECT_EQ(program->run([&] { return udp_exchange(flow, kGame, kServerUdp, "later"); }),
            "direct-udp:later");
  EXPECT_EQ(program->connections_created(), 2);
}

TEST_F(ProxyCoreTest, RefusedSetupsAreShownAndResetsAtOnceLeaveTheServerServing) {
  SimFlowDivert& flow = program->flow();
  ASSERT_EQ(program->enable_game(), "");
  // The game resets its connection as soon as it is made.
  program->run([&] {
    for (int i = 0; i < 3; ++i) {
      asio::io_context context;
      asio::ip::tcp::socket socket(context);
      const auto connect = flow.connect_tcp(kGame, socket, kServerTcp);
      ASSERT_FALSE(connect.error) << connect.error.message();
      socket.set_option(asio::socket_base::linger(true, 0));
      socket.close();
      flow.close_tcp(connect.id);
    }
  });
  EXPECT_EQ(program->run([&] { return tcp_exchange(flow, kGame, kServerTcp, "ok"); }), "ok");

  // Every bridge refuses the next setups: the program shows the user why, and the game gets
  // nothing.
  ASSERT_EQ(program->testbed().bridge_control("refuse", R"({"status":9,"count":-1})").status, 200);
  const FlowEndpointId socket = flow.open_udp(kGame);
  const std::string text = "refused";
  flow.send_udp(socket, kServerUdp, std::vector<std::uint8_t>(text.begin(), text.end()));
  ASSERT_TRUE(program->settle([&] { return !program->notifications().empty(); }));
  EXPECT_EQ(program->notifications().front().rfind("Connected rejected | ", 0), 0u)
      << program->notifications().front();
  EXPECT_FALSE(flow.receive_udp(socket, std::chrono::milliseconds(0)));
  flow.close_udp(socket);
}

// How a game's TCP connection ends when nothing comes back on it: "end of stream", "reset",
// or "open" when it is still open after `limit` (anything the game is sent is kept too).
std::string tcp_ending(SimFlowDivert& flow, const asio::ip::tcp::endpoint& server,
                       const std::string& request, std::chrono::seconds limit) {
  asio::io_context context;
  asio::ip::tcp::socket socket(context);
  const auto connect = flow.connect_tcp(kGame, socket, server);
  if (connect.error) return "not connected: " + connect.error.message();
  boost::system::error_code error;
  asio::write(socket, asio::buffer(request), error);
  if (error) return "not written: " + error.message();
  std::string received;
  std::array<char, 4096> buffer;
  std::string ending = "open";
  std::function<void()> read = [&] {
    socket.async_read_some(asio::buffer(buffer),
                           [&](const boost::system::error_code& e, std::size_t n) {
                             received.append(buffer.data(), n);
                             if (e == asio::error::eof) {
                               ending = "end of stream";
                             } else if (e == asio::error::connection_reset) {
                               ending = "reset";
                             } else if (e) {
                               ending = e.message();
                             } else {
                               read();
                             }
                           });
  };
  read();
  context.run_for(limit);
  flow.close_tcp(connect.id);
  return received.empty() ? ending : ending + " after \"" + received + "\"";
}

TEST_F(ProxyCoreTest, AGamesConnectionEndsWhenItsPoolGivesUpOnBridgesThatAllRefuse) {
  SimFlowDivert& flow = program->flow();
  ASSERT_EQ(program->enable_game(), "");
  ASSERT_EQ(program->testbed().bridge_control("refuse", R"({"status":9,"count":-1})").status, 200);
  // The pool's bridges and every spare it tries refuse the setup: the pool gives up, and the
  // game's connection ends instead of hanging open with nobody behind it.
  const std::string ending = program->run(
      [&] { return tcp_ending(flow, kServerTcp, "anyone?", std::chrono::seconds(90)); });
  EXPECT_TRUE(ending == "end of stream" || ending == "reset") << ending;
  EXPECT_GT(log.captured.writer->countContaining(LogLevel::Debug, "Close: No alive bridges"), 0u);
  ASSERT_TRUE(program->settle([&] { return !program->notifications().empty(); }));
  EXPECT_EQ(program->notifications().front().rfind("Connected rejected | ", 0), 0u)
      << program->notifications().front();
  EXPECT_EQ(peers.tcp_accepted(), 0);
}

// The core logged in to a testbed whose data set gives the game other rules than the core's,
// with the system's resolver as a process of the simulated host.
class ProxyCoreRulesTest : public ::testing::Test {
 protected:
  static constexpr std::uint32_t kResolverPid = 4343;

  // Logs in with the game's route counts and then its rules `rules`; empty on success, else what
  // did not happen.
  std::string start_with_rules(const QString& rules) {
    QFile core(QStringLiteral(VQ_CORE_DATA));
    if (!core.open(QIODevice::ReadOnly)) return "the core's data set does not open";
    QJsonObject data = QJsonDocument::fromJson(core.readAll()).object();
    QJsonObject catalogue = data[QStringLiteral("catalogue")].toObject();
    QJsonArray apps = catalogue[QStringLiteral("sorted_apps")].toArray();
    for (qsizetype i = 0; i < apps.size(); ++i) {
      QJsonObject app = apps[i].toObject();
      if (app[QStringLiteral("id")].toInt() != ProgramCore::kGameId) continue;
      app[QStringLiteral("proxy_rules")] =
          QStringLiteral(
              "default { tcp_connection_routes: 2 tcp; udp_connection_routes: 2 udp; } ") +
          rules;
      apps[i] = app;
    }
    catalogue[QStringLiteral("sorted_apps")] = apps;
    data[QStringLiteral("catalogue")] = catalogue;
    QFile written(folder.filePath(QStringLiteral("core-rules.json")));
    if (!written.open(QIODevice::WriteOnly)) return "the data set cannot be written";
    written.write(QJsonDocument(data).toJson());
    written.close();
    velquor_test::TestbedProcess::Options options;
    options.data_path = written.fileName().toStdString();
    program = std::make_unique<ProgramCore>(std::move(options));
    program->flow().set_process(kResolverPid, "/usr/lib/systemd/systemd-resolved");
    return program->start();
  }

  // The system's resolver asks for `name` and gets `answers` (A records): the answer passes the
  // capture on its way.
  void resolve(const std::string& name, const std::vector<std::string>& answers) {
    SimFlowDivert& flow = program->flow();
    const asio::ip::udp::endpoint resolver{asio::ip::make_address("11.0.0.53"), 53};
    flow.map_udp_destination(resolver, dns_server.local_endpoint());
    std::vector<testdns::Record> records;
    for (const std::string& address : answers) records.push_back(testdns::a(address));
    program->run([&] {
      const FlowEndpointId socket = flow.open_udp(kResolverPid);
      flow.send_udp(socket, resolver, testdns::build(testdns::query(name)));
      EXPECT_TRUE(flow.wait_until_idle());
      flow.deliver_udp(socket, resolver, testdns::build(testdns::response(name, records)));
      EXPECT_TRUE(flow.receive_udp(socket, std::chrono::seconds(30)));
      flow.close_udp(socket);
    });
  }

  // Whether a line of the log says both.
  bool logged(const std::string& first, const std::string& second) {
    for (const auto& [level, line] : log.captured.writer->snapshot()) {
      if (line.find(first) != std::string::npos && line.find(second) != std::string::npos)
        return true;
    }
    return false;
  }

  void TearDown() override {
    log.print_if_failed();
    program.reset();
  }

  CaseLog log;
  QTemporaryDir folder;
  asio::io_context context;
  asio::ip::udp::socket dns_server{context, {asio::ip::address_v4::loopback(), 0}};
  std::unique_ptr<ProgramCore> program;
};

// A "cdn" redirection in the game's rules: the game's connections to the addresses that DNS
// answers give for its content host go to the address of the rule's target instead (this
// machine's, here).
TEST_F(ProxyCoreRulesTest, AGamesConnectionsToItsContentHostGoWhereItsCdnRuleSays) {
  constexpr char kContentHost[] = "cdn.relayarena.test";
  ASSERT_EQ(start_with_rules(
                QStringLiteral("proxify { file: relayarena.exe; } [cdn] redirect %1 to localhost;")
                    .arg(QLatin1String(kContentHost))),
            "");
  // The game page, as the program makes it, offers the download through the service's network.
  NetworkMapController& map = program->context().network_map();
  GamePageController page(map.environment(), map);
  connect_game_page(program->core(), page);
  page.setAppId(ProgramCore::kGameId);
  EXPECT_TRUE(page.downloadFromVelquorCDNisAvailable());
  EXPECT_TRUE(page.downloadFromVelquorCDN());
  page.setAppId(-1);

  ASSERT_EQ(program->enable_game(), "");
  // The rule's target is resolved by the program's own resolver.
  ASSERT_TRUE(program->settle([&] {
    return log.captured.writer->countContaining(LogLevel::Debug,
                                                "[DNS] Resolved: localhost -> 127.0.0.1") > 0;
  }));
  resolve(kContentHost, {"11.0.0.9"});

  // The game's connection to that address reaches this machine on the port it asked for.
  asio::ip::tcp::acceptor content(context, {asio::ip::address_v4::loopback(), 0});
  const asio::ip::tcp::endpoint address{asio::ip::make_address("11.0.0.9"),
                                        content.local_endpoint().port()};
  SimFlowDivert& flow = program->flow();
  const bool reached = program->run([&] {
    asio::ip::tcp::socket game(context);
    const auto connect = flow.connect_tcp(ProgramCore::kGamePid, game, address);
    if (connect.error) return false;
    content.non_blocking(true);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < give_up) {
      asio::ip::tcp::socket accepted(context);
      boost::system::error_code error;
      content.accept(accepted, error);
      if (!error) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  });
  EXPECT_TRUE(reached) << "the connection did not go where the rule says";
  EXPECT_GT(log.captured.writer->countContaining(LogLevel::Info, "Redirected connection "), 0u);
}

// A rule that names the game's server by its host name: the addresses DNS answers gave for it
// stay its own, however many more come after, and the game that reconnects to the first of them
// is routed.
TEST_F(ProxyCoreRulesTest, AnAddressSniffedLongAgoStillMatchesItsRule) {
  constexpr char kServerHost[] = "play.relayarena.test";
  ASSERT_EQ(start_with_rules(QStringLiteral("proxify { file: relayarena.exe; domain_name: %1; }")
                                 .arg(QLatin1String(kServerHost))),
            "");
  ASSERT_EQ(program->enable_game(), "");
  resolve(kServerHost, {"11.0.0.20"});
  // A host behind a large pool of addresses, asked again and again: 1,250 more of them.
  for (int round = 0; round < 5; ++round) {
    std::vector<std::string> more;
    for (int i = 1; i <= 250; ++i) {
      more.push_back("11.1." + std::to_string(round) + "." + std::to_string(i));
    }
    resolve(kServerHost, more);
  }
  ASSERT_TRUE(logged("[DNS] Sniffed IPv4: ", "11.1.4.250"));
  SimFlowDivert& flow = program->flow();
  program->run([&] {
    asio::ip::tcp::socket game(context);
    (void)flow.connect_tcp(ProgramCore::kGamePid, game,
                           {asio::ip::make_address("11.0.0.20"), 7000});
  });
  EXPECT_TRUE(logged("-> 11.0.0.20:7000 [", "] -> proxify"))
      << "the game's server is no longer known by its name";
}

}  // namespace
