// The pages' models over the program's core: the client core logged in to velquor-testbed with
// the core's data set, the host the program gives its QML objects (CoreUiHost) and the
// application controller and models that read it. A game flow runs through the simulated
// flow-filter driver, the core's proxy and the testbed's bridges to an echo peer.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <QStringList>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "client/app/client_context.h"
#include "client/app/core_ui_host.h"
#include "client/apps/app.h"
#include "client/platform/sim/sim_flow_divert.h"
#include "client/shell/app_controller.h"
#include "client/shell/apps_filter_model.h"
#include "client/shell/apps_model.h"
#include "client/shell/community_servers_filter_model.h"
#include "client/shell/connection_details.h"
#include "client/shell/connections_model.h"
#include "client/shell/register_qml_types.h"
#include "tests/client/proxy/e2e/e2e_support.h"
#include "tests/client/proxy/e2e/game_server.h"
#include "tests/client/proxy/e2e/program_core.h"

namespace {

using namespace proxy_test;
namespace asio = boost::asio;

const asio::ip::address kGameServer = asio::ip::make_address("11.0.0.2");
const asio::ip::tcp::endpoint kGameServerTcp{kGameServer, 7000};
const asio::ip::udp::endpoint kGameServerUdp{kGameServer, 7001};

// The rows' names in their order, ", " between them.
std::string names(const QAbstractItemModel& model) {
  QStringList list;
  for (int row = 0; row < model.rowCount(); ++row) {
    list.append(model.index(row, 0).data(AppsModel::Name).toString());
  }
  return list.join(QStringLiteral(", ")).toStdString();
}

quint64 figure(const QModelIndex& index) {
  const QVariantList pair = index.data().toList();
  return pair.isEmpty() ? 0 : pair.front().toULongLong();
}

// A TCP connection the game keeps open on the simulated driver; each exchange writes bytes and
// reads their echo. Blocking: run through ProgramCore::run.
class GameTcpFlow {
 public:
  explicit GameTcpFlow(SimFlowDivert& flow) : flow_(flow), socket_(context_) {}
  ~GameTcpFlow() { close(); }

  std::string open() {
    const auto connect = flow_.connect_tcp(ProgramCore::kGamePid, socket_, kGameServerTcp);
    if (connect.error) return connect.error.message();
    id_ = connect.id;
    open_ = true;
    return {};
  }
  // Empty when the echo came back whole.
  std::string exchange(std::size_t size, std::uint8_t seed) {
    const std::vector<std::uint8_t> request = pattern(size, seed);
    std::vector<std::uint8_t> answer(size);
    boost::system::error_code error;
    asio::write(socket_, asio::buffer(request), error);
    if (error) return "not written: " + error.message();
    asio::read(socket_, asio::buffer(answer), error);
    if (error) return "not read: " + error.message();
    return answer == request ? std::string() : std::string("another answer");
  }
  void close() {
    if (!open_) return;
    open_ = false;
    boost::system::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    flow_.close_tcp(id_);
  }

 private:
  SimFlowDivert& flow_;
  asio::io_context context_;
  asio::ip::tcp::socket socket_;
  FlowEndpointId id_{};
  bool open_ = false;
};

class UiCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program = std::make_unique<ProgramCore>(mapped_testbed(
        peers, kGameServer.to_string(), kGameServerTcp.port(), kGameServerUdp.port()));
    // As the program does: the host exists before the core starts, and the controller and the
    // pages' models are made once it is installed.
    host = std::make_unique<CoreUiHost>(nullptr, program->context(), &program->core(), nullptr);
    register_shell_qml_types([shell = host.get()] { return ShellQmlServices{shell}; });
    controller = std::make_unique<AppController>();
    ASSERT_EQ(program->start(), "");
    // The login's catalogue reaches the apps model, the community servers model and the
    // controller's count in separate steps: wait for all of them.
    ASSERT_TRUE(program->settle([&] {
      return host->appsModel()->rowCount() > 0 && host->communityServersModel()->rowCount() > 0 &&
             controller->numCommunityServers() > 0 && controller->proxyRunning();
    })) << "the login's catalogue did not reach the models";
  }

  void TearDown() override {
    log.print_if_failed();
    controller.reset();
    register_shell_qml_types();
    program.reset();
    host.reset();
  }

  ConnectionsModel& connections() { return program->context().connections(); }

  CaseLog log;
  EchoPeers peers;
  std::unique_ptr<ProgramCore> program;
  std::unique_ptr<CoreUiHost> host;
  std::unique_ptr<AppController> controller;
};

TEST_F(UiCoreTest, TheAppsModelAndItsFilterShowTheLoginsCatalogue) {
  AppsModel& apps = *host->appsModel();
  // As QML makes it: over the host's model, sorted once QML has set its properties.
  AppsFilterModel filter;
  filter.classBegin();
  filter.componentComplete();
  ASSERT_EQ(filter.sourceModel(), &apps);
  // The game whose proxy rules do not read is not offered.
  EXPECT_EQ(names(filter), "Demo Arena, Relay Arena, Rule Arena");
  EXPECT_FALSE(controller->hasEnabledApps());
  EXPECT_TRUE(controller->proxyRunning());
  EXPECT_EQ(controller->numCommunityServers(), 1);

  struct Case {
    const char* search;
    const char* category;
    bool ascending;
    const char* shown;
  };
  const Case cases[] = {
      {"arena", "", true, "Demo Arena, Relay Arena, Rule Arena"},
      {"ARENA", "", false, "Rule Arena, Relay Arena, Demo Arena"},
      {"ru", "", true, "Rule Arena"},
      {"", "Shooter", true, "Demo Arena"},
      {"arena", "Game", true, "Relay Arena, Rule Arena"},
      {"broken", "", true, ""},
      {"nowhere", "", true, ""},
      {"", "No such category", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.search) + " / " + c.category);
    filter.setFilter(QString::fromUtf8(c.search));
    filter.setCategory(QString::fromUtf8(c.category));
    filter.setSortAscending(c.ascending);
    EXPECT_EQ(names(filter), c.shown);
  }

  // The game page enables a game: its row and the enabled-first order follow the registry.
  filter.setFilter(QString());
  filter.setCategory(QString());
  filter.setSortAscending(true);
  filter.setSortRole(AppsModel::Enabled);
  ASSERT_EQ(program->enable_game(), "");
  ASSERT_TRUE(program->settle([&] { return controller->hasEnabledApps(); }));
  EXPECT_EQ(names(filter), "Relay Arena, Demo Arena, Rule Arena");
  EXPECT_TRUE(filter.index(0, 0).data(AppsModel::Enabled).toBool());
  EXPECT_EQ(filter.index(0, 0).data(AppsModel::Id).toInt(), ProgramCore::kGameId);
  program->disable_game();
  ASSERT_TRUE(program->settle([&] { return !controller->hasEnabledApps(); }));
  EXPECT_EQ(names(filter), "Demo Arena, Relay Arena, Rule Arena");
}

TEST_F(UiCoreTest, TheCommunityServersFilterShowsTheLoginsServers) {
  CommunityServersFilterModel filter;
  ASSERT_EQ(filter.rowCount(), 1);
  const QModelIndex server = filter.index(0, 0);
  EXPECT_EQ(server.data(CommunityServersModel::Name).toString(), "Arena Community");
  EXPECT_EQ(server.data(CommunityServersModel::GameName).toString(), "Rule Arena");
  const QString region = server.data(CommunityServersModel::Region).toString();

  struct Case {
    QString search;
    QString genre;
    QStringList regions;
    int shown;
  };
  const Case cases[] = {
      {"community", "", {}, 1},
      {"RULE ARENA", "", {}, 1},
      {"nowhere", "", {}, 0},
      {"", "No such genre", {}, 0},
      {"", "", {region}, 1},
      {"", "", {"No such region"}, 0},
      {"arena", "", {"No such region", region}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.search + " / " + c.genre + " / " + c.regions.join(",")).toStdString());
    filter.setSearch(c.search);
    filter.setGenre(c.genre);
    filter.setRegions(c.regions);
    EXPECT_EQ(filter.rowCount(), c.shown);
  }
}

TEST_F(UiCoreTest, AGameFlowIsShownWithLiveFiguresAndGoesWhenItEnds) {
  SimFlowDivert& flow = program->flow();
  ASSERT_EQ(program->enable_game(), "");
  ConnectionsModel& model = connections();
  EXPECT_TRUE(model.connectionsModelEmpty());

  GameTcpFlow tcp(flow);
  ASSERT_EQ(program->run([&] { return tcp.open(); }), "");
  ASSERT_EQ(program->run([&] { return tcp.exchange(4000, 1); }), "");
  ASSERT_TRUE(program->settle([&] { return model.rowCount() == 1; }))
      << "the game's connection is not shown";
  const QModelIndex game = model.index(0, 0);
  EXPECT_EQ(game.data(ConnectionsModel::GameName).toString(), "Relay Arena");
  EXPECT_EQ(game.data(ConnectionsModel::AppId).toInt(), ProgramCore::kGameId);
  EXPECT_EQ(model.index(0, 0).data().toString(), "Relay Arena");
  EXPECT_EQ(model.index(0, 1).data().toString(), "Frankfurt 1");
  EXPECT_EQ(model.index(0, 3).data().toString(), "TCP");
  EXPECT_FALSE(model.connectionsModelEmpty());
  const int id = game.data(ConnectionsModel::Id).toInt();
  ASSERT_TRUE(model.topConnection(libvelquor::AppID(ProgramCore::kGameId)));

  // The figures refresh on their own while the game talks.
  ASSERT_TRUE(program->settle([&] {
    return figure(model.index(0, 4)) >= 4000 && figure(model.index(0, 5)) >= 4000;
  })) << figure(model.index(0, 4))
      << " sent, " << figure(model.index(0, 5)) << " received";

  ConnectionDetails details;
  details.setConnectionId(id);
  EXPECT_EQ(details.connectionId(), id);
  EXPECT_EQ(details.velquorServer(), "Frankfurt 1");
  EXPECT_TRUE(details.gameServer().startsWith("11.0.0.2 (")) << details.gameServer().toStdString();
  EXPECT_EQ(details.protocol(), "TCP");
  EXPECT_EQ(details.port(), 7000);
  ASSERT_TRUE(program->settle([&] { return details.routes()->rowCount() > 0; })) << "no route rows";
  ASSERT_EQ(program->run([&] { return tcp.exchange(6000, 2); }), "");
  ASSERT_TRUE(program->settle([&] {
    return details.bytesSent() >= 10000 && details.bytesReceived() >= 10000 &&
           figure(model.index(0, 4)) >= 10000;
  })) << details.bytesSent()
      << " sent, " << details.bytesReceived() << " received";
  EXPECT_FALSE(details.duration().isEmpty());

  // A second flow of the game (a UDP socket) is a further row under the game's.
  const FlowEndpointId udp = flow.open_udp(ProgramCore::kGamePid);
  const std::string echoed = program->run([&] {
    const std::string text = "hello";
    flow.send_udp(udp, kGameServerUdp, std::vector<std::uint8_t>(text.begin(), text.end()));
    const auto answer = flow.receive_udp(udp, std::chrono::seconds(60));
    return answer ? std::string(answer->data.begin(), answer->data.end()) : "no answer";
  });
  EXPECT_EQ(echoed, "hello");
  ASSERT_TRUE(program->settle([&] { return model.rowCount(model.index(0, 0)) == 1; }))
      << "the second flow is not shown";
  const QModelIndex group = model.index(0, 0);
  EXPECT_EQ(group.data(ConnectionsModel::Connections).toInt(), 1);
  const QModelIndex further = model.index(0, 3, group);
  EXPECT_EQ(further.data().toString(), "UDP");
  EXPECT_NE(model.index(0, 0, group).data(ConnectionsModel::Id).toInt(), id);

  // The flows end: their rows go, the game's too.
  flow.close_udp(udp);
  program->run([&] {
    tcp.close();
    return 0;
  });
  ASSERT_TRUE(program->settle([&] { return model.rowCount() == 0; }))
      << model.rowCount() << " games still shown";
  EXPECT_TRUE(model.connectionsModelEmpty());
  EXPECT_FALSE(model.topConnection(libvelquor::AppID(ProgramCore::kGameId)));
}

}  // namespace
