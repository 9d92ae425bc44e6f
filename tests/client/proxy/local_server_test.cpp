// The local server against the routing library logged in to velquor-testbed: TCP and UDP flows
// of a game through bridge pools and the testbed's bridges to loopback echo peers and back.
#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

#include "client/log/log.h"
#include "client/platform/sim/sim_socket_tables.h"
#include "client/proxy/zombie_conn_closer.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "tests/client/proxy/local_server_fixture.h"
#include "tests/client/support/log_capture.h"

namespace {

using namespace proxy_test;
namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;

class LocalServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    log = new ScopedCapturedLog;
    library = new RoutingLibrary;
    peers = new EchoPeers;
  }
  static void TearDownTestSuite() {
    delete peers;
    delete library;
    delete log;
    peers = nullptr;
    library = nullptr;
    log = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(library->logged_in && library->pinged) << library->failure; }

  static tcp::endpoint echo_tcp() {
    return {asio::ip::make_address("127.0.0.1"), peers->tcp_port()};
  }
  static udp::endpoint echo_udp() {
    return {asio::ip::make_address("127.0.0.1"), peers->udp_port()};
  }

  // A game socket bound to a port of its own, not yet connected.
  tcp::socket bound_game_socket() {
    tcp::socket socket(context_);
    socket.open(tcp::v4());
    socket.bind({asio::ip::make_address("127.0.0.1"), 0});
    return socket;
  }

  // `count` games' connections relayed by `under`, each with one byte echoed.
  std::vector<tcp::socket> relayed_games(ServerUnderTest& under, int count) {
    std::vector<tcp::socket> games;
    for (int i = 0; i < count; ++i) {
      games.push_back(bound_game_socket());
      under.register_tcp(game_, games.back().local_endpoint().port(), echo_tcp());
      games.back().connect({asio::ip::make_address("127.0.0.1"), under.ports.tcp4_port});
      asio::write(games.back(), asio::buffer(std::string("x")));
      char echoed;
      asio::read(games.back(), asio::buffer(&echoed, 1));
    }
    return games;
  }

  static bool logged(const std::string& part) {
    return log->writer->countContaining(LogLevel::Error, part) > 0;
  }

  static inline ScopedCapturedLog* log = nullptr;
  static inline RoutingLibrary* library = nullptr;
  static inline EchoPeers* peers = nullptr;
  asio::io_context context_;
  GameFixture game_;
};

std::string random_bytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (auto& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// Processes the closer's events until none of its passes reads a table (a hang guard).
bool passes_end(const ZombieConnCloser& closer) {
  QDeadlineTimer limit(60000);
  while ((closer.reading(SocketIpVersion::v4) || closer.reading(SocketIpVersion::v6)) &&
         !limit.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return !closer.reading(SocketIpVersion::v4) && !closer.reading(SocketIpVersion::v6);
}

// The system's tables, with a TCP table that answers only when the test lets it.
class HeldTables : public SimSocketTables {
 public:
  bool tcp_table(SocketIpVersion version, std::vector<SocketRow>& rows) override {
    {
      std::unique_lock lock(mutex_);
      ++reads_;
      changed_.notify_all();
      changed_.wait(lock, [this] { return released_; });
    }
    return SimSocketTables::tcp_table(version, rows);
  }
  bool wait_for_read() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(60), [this] { return reads_ > 0; });
  }
  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  // Releases the read once `limit` has passed, unless the test has already.
  void release_after(std::chrono::seconds limit) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, limit, [this] { return released_; });
    released_ = true;
    changed_.notify_all();
  }
  int reads() {
    std::lock_guard lock(mutex_);
    return reads_;
  }
  bool released() {
    std::lock_guard lock(mutex_);
    return released_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int reads_ = 0;
  bool released_ = false;
};

// Reads until the peer ends its side; what came.
std::string read_to_end(tcp::socket& socket) {
  std::string received;
  std::array<char, 65536> buffer;
  boost::system::error_code error;
  for (;;) {
    const std::size_t n = socket.read_some(asio::buffer(buffer), error);
    received.append(buffer.data(), n);
    if (error) break;
  }
  return received;
}

TEST_F(LocalServerTest, ATcpFlowCarriesAMebibyteEachWayAndTheAnswerOutlivesTheGamesFin) {
  ServerUnderTest under(*library, DivertDriver::NetFilterSdk);
  tcp::socket game = bound_game_socket();
  const std::uint16_t game_port = game.local_endpoint().port();
  under.register_tcp(game_, game_port, echo_tcp());
  game.connect({asio::ip::make_address("127.0.0.1"), under.ports.tcp4_port});

  // The game sends its whole request and ends its side at once: most of the answer is still
  // on its way then, and must all arrive before the game sees the end of the stream.
  const std::string request = random_bytes(1 << 20, 17);
  std::thread writer([&] {
    boost::system::error_code error;
    asio::write(game, asio::buffer(request), error);
    game.shutdown(tcp::socket::shutdown_send, error);
  });
  const std::string answer = read_to_end(game);
  writer.join();
  EXPECT_EQ(answer.size(), request.size());
  EXPECT_TRUE(answer == request);

  ASSERT_TRUE(wait_for([&] { return under.reports.count(under.reports.closed) == 1; }));
  EXPECT_EQ(under.reports.count(under.reports.created), 1u);
  EXPECT_EQ(under.reports.count(under.reports.closing), 1u);
  const auto connection = under.reports.closed.front();
  EXPECT_EQ(connection->protocol, 2);
  EXPECT_EQ(connection->bytes_sent.load(), request.size());
  EXPECT_EQ(connection->bytes_received.load(), request.size());
  EXPECT_EQ(connection->source_port(), game_port);
  EXPECT_EQ(connection->destination_port, peers->tcp_port());
  EXPECT_EQ(connection->fs_id.value(), kFinalServerId);
  EXPECT_EQ(connection->fs_selection_mode, 1);
  EXPECT_EQ(connection->uuid.size(), 36);
  EXPECT_TRUE(connection->closed.load());
  // The closed connection's translation block is gone.
  EXPECT_EQ(under.tcp_blocks(), 0u);
}

// Answers are written to the game's socket as they come while it takes them, and queued (the
// pool's downstream paused) while it is full: a game that is slow to read gets them whole and in
// order all the same.
TEST_F(LocalServerTest, AGameThatReadsLateGetsItsWholeAnswerInOrder) {
  ServerUnderTest under(*library, DivertDriver::NetFilterSdk);
  tcp::socket game = bound_game_socket();
  game.set_option(asio::socket_base::receive_buffer_size(4096));
  under.register_tcp(game_, game.local_endpoint().port(), echo_tcp());
  game.connect({asio::ip::make_address("127.0.0.1"), under.ports.tcp4_port});

  const std::string request = random_bytes(4 << 20, 23);
  std::thread writer([&] {
    boost::system::error_code error;
    asio::write(game, asio::buffer(request), error);
    game.shutdown(tcp::socket::shutdown_send, error);
  });
  // The game is busy elsewhere for a while: the echo piles up in front of its socket.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::string answer = read_to_end(game);
  writer.join();
  EXPECT_EQ(answer.size(), request.size());
  EXPECT_TRUE(answer == request);
}

TEST_F(LocalServerTest, ConnectionsTheCaptureDidNotRecordAreClosedAndTheListenerGoesOn) {
  // The packet-filter back-end's listener sees the server's address as the peer.
  ServerUnderTest under(*library, DivertDriver::WinpkFilter);
  struct Case {
    const char* name;
    bool record;
    bool with_owner;
    const char* recorded_server;
  };
  const Case cases[] = {
      {"no record", false, true, "127.0.0.1"},
      {"record without owner", true, false, "127.0.0.1"},
      {"record of another server on the game's port", true, true, "192.0.2.7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tcp::socket game = bound_game_socket();
    const std::uint16_t game_port = game.local_endpoint().port();
    if (c.record) {
      under.register_tcp(game_, game_port,
                         {asio::ip::make_address(c.recorded_server), peers->tcp_port()},
                         "127.0.0.1", c.with_owner);
    }
    game.connect({asio::ip::make_address("127.0.0.1"), under.ports.tcp4_port});
    EXPECT_EQ(read_to_end(game), "");
    EXPECT_TRUE(wait_for([&] {
      return logged("No app, rule, or owner found for local port " + std::to_string(game_port) +
                    " and remote address 127.0.0.1");
    }));
  }
  EXPECT_EQ(under.reports.count(under.reports.created), 0u);

  // The listener still accepts, and a recorded flow is relayed.
  tcp::socket game = bound_game_socket();
  under.register_tcp(game_, game.local_endpoint().port(), echo_tcp());
  game.connect({asio::ip::make_address("127.0.0.1"), under.ports.tcp4_port});
  asio::write(game, asio::buffer(std::string("ping")));
  std::string answer(4, '\0');
  asio::read(game, asio::buffer(answer));
  EXPECT_EQ(answer, "ping");
}

TEST_F(LocalServerTest, AGameThatResetsAtOnceLeavesTheListenerAccepting) {
  ServerUnderTest under(*library, DivertDriver::NetFilterSdk);
  for (int i = 0; i < 3; ++i) {
    tcp::socket game = bound_game_socket();
    under.register_tcp(game_, game.local_endpoint().port(), echo_tcp());
    game.connect({asio::ip::make_address("127.0.0.1"), under.ports.tcp4_port});
    game.set_option(asio::socket_base::linger(true, 0));
    game.close();
  }
  tcp::socket game = bound_game_socket();
  under.register_tcp(game_, game.local_endpoint().port(), echo_tcp());
  game.connect({asio::ip::make_address("127.0.0.1"), under.ports.tcp4_port});
  asio::write(game, asio::buffer(std::string("still here")));
  std::string answer(10, '\0');
  asio::read(game, asio::buffer(answer));
  EXPECT_EQ(answer, "still here");
  // Every reset connection ends with its pool.
  EXPECT_TRUE(wait_for([&] {
    std::lock_guard lock(under.reports.mutex);
    return under.reports.closed.size() + 1 >= under.reports.created.size();
  }));
}

TEST_F(LocalServerTest, UdpOnThePacketFilterPathGoesThroughOnePoolAndBack) {
  ServerUnderTest under(*library, DivertDriver::WinpkFilter);
  ASSERT_NE(under.ports.udp_port, 0);
  udp::socket game(context_, udp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
  game.non_blocking(false);
  const std::uint16_t game_port = game.local_endpoint().port();
  // The capture side rewrites the game's datagrams to come from the server's address.
  under.register_udp(game_, game_port, echo_udp(), 0);
  const udp::endpoint local_server(asio::ip::make_address("127.0.0.1"), under.ports.udp_port);

  std::vector<std::string> sent;
  std::vector<std::string> answers;
  for (int i = 0; i < 3; ++i) {
    sent.push_back(random_bytes(128, 100 + i));
    game.send_to(asio::buffer(sent.back()), local_server);
    std::array<char, 2048> buffer;
    udp::endpoint from;
    const std::size_t n = game.receive_from(asio::buffer(buffer), from);
    answers.emplace_back(buffer.data(), n);
    EXPECT_EQ(from.port(), under.ports.udp_port);
  }
  EXPECT_EQ(answers, sent);
  EXPECT_EQ(under.reports.count(under.reports.created), 1u);
  const auto connection = under.reports.created.front();
  EXPECT_EQ(connection->protocol, 4);
  EXPECT_EQ(connection->bytes_sent.load(), 3u * 128u);
}

TEST_F(LocalServerTest, ADatagramFromASenderTheCaptureNeverRecordedMakesNoBlock) {
  ServerUnderTest under(*library, DivertDriver::WinpkFilter);
  udp::socket stranger(context_, udp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
  stranger.send_to(asio::buffer(std::string("hello")),
                   udp::endpoint(asio::ip::make_address("127.0.0.1"), under.ports.udp_port));
  EXPECT_TRUE(wait_for(
      [] { return logged("[Proxy] No app or/and rule found to proxify an UDP connection"); }));
  EXPECT_EQ(under.udp_blocks(), 0u);
  EXPECT_EQ(under.reports.count(under.reports.created), 0u);
}

TEST_F(LocalServerTest, FlowFilterAnswersFollowTheGamesSocketAcrossDetachAndReattach) {
  ServerUnderTest under(*library, DivertDriver::NetFilterSdk);
  EXPECT_EQ(under.ports.udp_port, 0);
  const std::uint16_t game_port = 41000;
  under.register_udp(game_, game_port, echo_udp(), peers->udp_port(), 11);
  const auto answers_to = [&](std::uint64_t id) {
    std::lock_guard lock(under.reports.mutex);
    std::size_t n = 0;
    for (const auto& [endpoint, payload] : under.reports.posted) n += endpoint == id;
    return n;
  };

  under.queue_datagram(game_port, echo_udp(), "first");
  under.queue_datagram(game_port, echo_udp(), "second");
  ASSERT_TRUE(wait_for([&] { return answers_to(11) == 2; }));
  ASSERT_EQ(under.reports.count(under.reports.created), 1u);
  const auto connection = under.reports.created.front();

  // The game's socket closed: answers are dropped, but counted.
  connection->detached = true;
  under.queue_datagram(game_port, echo_udp(), "third");
  ASSERT_TRUE(wait_for([&] { return connection->bytes_received.load() == 16; }));
  EXPECT_EQ(answers_to(11), 2u);

  // A new socket of the game takes the connection over: its answers go to that socket.
  under.register_udp(game_, game_port, echo_udp(), peers->udp_port(), 12);
  connection->reattached = true;
  under.queue_datagram(game_port, echo_udp(), "fourth");
  ASSERT_TRUE(wait_for([&] { return answers_to(12) == 1; }));
  EXPECT_FALSE(connection->detached.load());
  EXPECT_FALSE(connection->reattached.load());
  EXPECT_EQ(
      log->writer->count(LogLevel::Debug, "[Connection #" + std::to_string(connection->id.value()) +
                                              "] Reattach to endpoint: 12"),
      1u);
  EXPECT_EQ(under.reports.count(under.reports.created), 1u);
}

// A datagram the flow-filter capture hands over alone is on its bridges' sockets when its drain
// ends, not written from a handler posted behind the next look for events.
TEST_F(LocalServerTest, AFlowFilterDatagramHandedOverAloneLeavesWithinItsDrain) {
  ServerUnderTest under(*library, DivertDriver::NetFilterSdk);
  const std::uint16_t game_port = 41000;
  under.register_udp(game_, game_port, echo_udp(), peers->udp_port(), 11);
  under.queue_datagram(game_port, echo_udp(), "first");
  ASSERT_TRUE(wait_for([&] {
    std::lock_guard lock(under.reports.mutex);
    return under.reports.posted.size() == 1;
  }));
  ASSERT_EQ(under.reports.count(under.reports.created), 1u);
  const auto connection = under.reports.created.front();
  const auto bytes_sent = [&] {
    uint64_t sent = 0;
    for (const auto& socket : connection->bridge_pool->get_sockets()) {
      if (socket) sent += socket->get_bytes_sent();
    }
    return sent;
  };
  uint64_t before = 0;
  library->on_io([&] { before = bytes_sent(); });
  // The drain is queued on the I/O thread first, this look right behind it.
  under.queue_datagram(game_port, echo_udp(), "second");
  uint64_t after_drain = 0;
  library->on_io([&] { after_drain = bytes_sent(); });
  EXPECT_GT(after_drain, before);
}

TEST_F(LocalServerTest, StopReportsEveryLiveConnectionOnceAndClosesTheGamesSockets) {
  auto under = std::make_unique<ServerUnderTest>(*library, DivertDriver::NetFilterSdk);
  tcp::socket game = bound_game_socket();
  under->register_tcp(game_, game.local_endpoint().port(), echo_tcp());
  game.connect({asio::ip::make_address("127.0.0.1"), under->ports.tcp4_port});
  asio::write(game, asio::buffer(std::string("x")));
  char echoed;
  asio::read(game, asio::buffer(&echoed, 1));
  ASSERT_EQ(under->reports.count(under->reports.created), 1u);

  under->server->stop();
  under->server->stop();
  library->on_io([] {});
  EXPECT_EQ(under->reports.count(under->reports.closing), 1u);
  EXPECT_EQ(under->reports.count(under->reports.closed), 1u);
  EXPECT_EQ(read_to_end(game), "");
  library->on_io([&] { EXPECT_EQ(under->server->connection_count(), 0u); });

  // A drain the capture side posts after the server is gone reaches nothing.
  auto blocks = under->blocks;
  under->server.reset();
  under->queue_datagram(41001, echo_udp(), "late");
  library->on_io([] {});
  std::lock_guard lock(blocks->upstream_mutex);
  EXPECT_EQ(blocks->upstream_datagrams.size(), 1u);
}

// A connection that the library closes while answers still wait for a game that reads nothing
// keeps the game's socket for its grace only, and no longer than the server runs.
TEST_F(LocalServerTest, AClosedConnectionKeepsAGameThatReadsNothingForItsGraceOnly) {
  for (const bool stopped : {false, true}) {
    SCOPED_TRACE(stopped ? "the server stops" : "the grace ends");
    auto under = std::make_unique<ServerUnderTest>(
        *library, DivertDriver::NetFilterSdk,
        stopped ? std::chrono::hours(1) : std::chrono::milliseconds(50));
    tcp::socket game = bound_game_socket();
    game.set_option(asio::socket_base::receive_buffer_size(4096));
    under->register_tcp(game_, game.local_endpoint().port(), echo_tcp());
    game.connect({asio::ip::make_address("127.0.0.1"), under->ports.tcp4_port});
    const std::string request = random_bytes(4 << 20, 29);
    std::thread writer([&] {
      boost::system::error_code error;
      asio::write(game, asio::buffer(request), error);
    });
    // The game's end goes at last (a write still under way then fails), whatever it has not read.
    struct EndGame {
      tcp::socket& game;
      std::thread& writer;
      ~EndGame() {
        boost::system::error_code ignored;
        game.shutdown(tcp::socket::shutdown_both, ignored);
        writer.join();
      }
    } end_game{game, writer};
    ASSERT_TRUE(wait_for([&] { return under->reports.count(under->reports.created) == 1; }));
    const auto connection = under->reports.created.front();
    const auto queued = [&] {
      bool any = false;
      library->on_io([&] { any = !connection->tcp().write_queue.empty(); });
      return any;
    };
    const auto socket_open = [&] {
      bool open = false;
      library->on_io(
          [&] { open = connection->tcp().socket && connection->tcp().socket->is_open(); });
      return open;
    };
    ASSERT_TRUE(wait_for(queued)) << "the echo never waited for the game";
    library->on_io([&] { connection->bridge_pool->close("the game's server left"); });
    ASSERT_TRUE(wait_for([&] { return under->reports.count(under->reports.closed) == 1; }));
    if (stopped) {
      EXPECT_TRUE(socket_open()) << "the answers still queued were dropped at once";
      under->server->stop();
      library->on_io([] {});
    }
    EXPECT_TRUE(wait_for([&] { return !socket_open(); })) << "the game's socket stays open";
  }
}

// On the packet-filter path the capture side erases a connection's translation block once the
// game and the local server have exchanged their FINs; a game that vanished without either
// leaves it to the local server, which erases it when the connection's grace ends, unless a new
// connection of the game has taken the port meanwhile.
TEST_F(LocalServerTest, APacketFilterBlockOutlivesItsConnectionForTheGraceOnly) {
  ServerUnderTest under(*library, DivertDriver::WinpkFilter, std::chrono::milliseconds(50));
  std::vector<tcp::socket> games = relayed_games(under, 2);
  ASSERT_EQ(under.reports.count(under.reports.created), 2u);
  const auto has_block = [&](const tcp::socket& game) {
    std::unique_lock lock(under.blocks->tcp_mutex);
    return under.blocks->tcp_blocks.contains({true, game.local_endpoint().port()});
  };
  // The first game's port is taken by a new connection of the game once its own has closed.
  library->on_io([&] { under.reports.created[0]->bridge_pool->close("gone"); });
  ASSERT_TRUE(wait_for([&] { return under.reports.count(under.reports.closed) == 1; }));
  under.register_tcp(game_, games[0].local_endpoint().port(), echo_tcp());
  library->on_io([&] { under.reports.created[1]->bridge_pool->close("gone"); });
  // The later grace ends after the earlier one.
  EXPECT_TRUE(wait_for([&] { return !has_block(games[1]); })) << "the block is left behind";
  EXPECT_TRUE(has_block(games[0])) << "the new connection's block went";
}

// The closer's thread goes on while its passes read the system's tables: a read of this
// system's table may look through every process's descriptors, for longer than a frame.
TEST_F(LocalServerTest, ZombieCloserReadsTheTableOffItsOwnThread) {
  ServerUnderTest under(*library, DivertDriver::NetFilterSdk);
  auto tables = std::make_shared<HeldTables>();
  tables->set_current_process_id(100);
  ZombieConnCloser closer(library->host, tables);
  std::vector<tcp::socket> games = relayed_games(under, 1);
  ASSERT_EQ(under.reports.count(under.reports.created), 1u);
  closer.add_connection(under.reports.created.front());
  // A guard against the hang that a read on this thread would be.
  std::thread guard([&] { tables->release_after(std::chrono::seconds(30)); });
  closer.close_zombie_connections(SocketIpVersion::v4);
  const bool returned_while_held = !tables->released();
  ASSERT_TRUE(tables->wait_for_read());
  EXPECT_TRUE(returned_while_held) << "the pass read the table on the closer's thread";
  // A pass asked for while the last one still reads starts no second read.
  closer.close_zombie_connections(SocketIpVersion::v4);
  tables->release();
  EXPECT_TRUE(passes_end(closer));
  EXPECT_EQ(tables->reads(), 1);
  guard.join();
}

// A pass reads the system's table only while an open connection of its IP version is registered:
// at rest, with no such connection, the passes every five seconds read nothing, and a connection
// whose relay has closed is not kept for the passes after it.
TEST_F(LocalServerTest, ZombieCloserReadsNoTableWithoutAnOpenConnectionOfItsVersion) {
  ServerUnderTest under(*library, DivertDriver::NetFilterSdk);
  auto tables = std::make_shared<HeldTables>();
  tables->set_current_process_id(100);
  tables->release();
  ZombieConnCloser closer(library->host, tables);
  const auto pass = [&](SocketIpVersion version) {
    closer.close_zombie_connections(version);
    return passes_end(closer);
  };
  ASSERT_TRUE(pass(SocketIpVersion::v4));
  ASSERT_TRUE(pass(SocketIpVersion::v6));
  EXPECT_EQ(tables->reads(), 0) << "with nothing registered";

  std::vector<tcp::socket> games = relayed_games(under, 1);
  ASSERT_EQ(under.reports.count(under.reports.created), 1u);
  const std::shared_ptr<Connection> connection = under.reports.created.front();
  closer.add_connection(connection);
  tables->add_tcp(SocketRow{asio::ip::make_address("127.0.0.1"), games[0].local_endpoint().port(),
                            asio::ip::make_address("127.0.0.1"), peers->tcp_port(),
                            TcpRowState::established, game_.owner->pid});
  ASSERT_TRUE(pass(SocketIpVersion::v6));
  EXPECT_EQ(tables->reads(), 0) << "an IPv6 pass with an IPv4 connection only";
  ASSERT_TRUE(pass(SocketIpVersion::v4));
  EXPECT_EQ(tables->reads(), 1);
  EXPECT_FALSE(connection->closed.load()) << "the table lists it";

  library->on_io([&] { connection->bridge_pool->close("gone"); });
  ASSERT_TRUE(wait_for([&] { return connection->closed.load(); }));
  ASSERT_TRUE(pass(SocketIpVersion::v4));
  EXPECT_EQ(tables->reads(), 1) << "a pass read the table for a closed connection";
}

TEST_F(LocalServerTest, ZombieCloserEndsRelaysWhoseGameConnectionIsGone) {
  ServerUnderTest under(*library, DivertDriver::NetFilterSdk);
  auto tables = std::make_shared<SimSocketTables>();
  tables->set_current_process_id(100);
  ZombieConnCloser closer(library->host, tables);
  closer.start();

  // Two relayed connections of the game's process; the system table still lists the first.
  std::vector<tcp::socket> games = relayed_games(under, 2);
  ASSERT_EQ(under.reports.count(under.reports.created), 2u);
  for (const auto& connection : under.reports.created) closer.add_connection(connection);
  const auto port = [&](int i) { return games[i].local_endpoint().port(); };
  const auto row = [&](std::uint16_t local, TcpRowState state, std::uint32_t pid) {
    return SocketRow{asio::ip::make_address("127.0.0.1"),
                     local,
                     asio::ip::make_address("127.0.0.1"),
                     peers->tcp_port(),
                     state,
                     pid};
  };
  tables->add_tcp(row(port(0), TcpRowState::established, game_.owner->pid));
  // Neither a listener on the second port nor this program's own connection keeps it alive.
  tables->add_tcp(row(port(1), TcpRowState::listen, game_.owner->pid));
  tables->add_tcp(row(port(1), TcpRowState::established, 100));

  closer.close_zombie_connections(SocketIpVersion::v6);  // IPv4 connections are not its business
  closer.close_zombie_connections(SocketIpVersion::v4);
  ASSERT_TRUE(passes_end(closer));
  EXPECT_EQ(read_to_end(games[1]), "");
  EXPECT_TRUE(log->writer->contains(
      LogLevel::Debug, "Closing zombie connection: 127.0.0.1:" + std::to_string(port(1)) +
                           " -> 127.0.0.1:" + std::to_string(peers->tcp_port())));
  ASSERT_TRUE(wait_for([&] { return under.reports.count(under.reports.closed) == 1; }));
  EXPECT_EQ(under.reports.closed.front()->source_port(), port(1));

  // The first one still relays.
  asio::write(games[0], asio::buffer(std::string("y")));
  char echoed;
  asio::read(games[0], asio::buffer(&echoed, 1));
  EXPECT_EQ(echoed, 'y');
}

// A connection that the game opened while a pass read the system's table is not in that table:
// the pass must leave it alone, and only a pass whose table was read after it may judge it.
TEST_F(LocalServerTest, ZombieCloserNeverJudgesAConnectionByATableOlderThanIt) {
  ServerUnderTest under(*library, DivertDriver::NetFilterSdk);
  auto tables = std::make_shared<HeldTables>();
  tables->set_current_process_id(100);
  ZombieConnCloser closer(library->host, tables);
  std::thread guard([&] { tables->release_after(std::chrono::seconds(30)); });
  // An older connection, which the table lists, gives the pass a table to read.
  std::vector<tcp::socket> older = relayed_games(under, 1);
  ASSERT_EQ(under.reports.count(under.reports.created), 1u);
  closer.add_connection(under.reports.created.front());
  tables->add_tcp(SocketRow{asio::ip::make_address("127.0.0.1"), older[0].local_endpoint().port(),
                            asio::ip::make_address("127.0.0.1"), peers->tcp_port(),
                            TcpRowState::established, game_.owner->pid});

  closer.close_zombie_connections(SocketIpVersion::v4);
  ASSERT_TRUE(tables->wait_for_read());
  // Registered while the read is held; the table the read returns does not list it.
  std::vector<tcp::socket> games = relayed_games(under, 1);
  ASSERT_EQ(under.reports.count(under.reports.created), 2u);
  closer.add_connection(under.reports.created.back());
  tables->release();
  ASSERT_TRUE(passes_end(closer));
  const std::string closing =
      "Closing zombie connection: 127.0.0.1:" + std::to_string(games[0].local_endpoint().port());
  EXPECT_EQ(log->writer->countContaining(LogLevel::Debug, closing), 0u);
  boost::system::error_code error;
  asio::write(games[0], asio::buffer(std::string("y")), error);
  char echoed = 0;
  if (!error) asio::read(games[0], asio::buffer(&echoed, 1), error);
  EXPECT_EQ(echoed, 'y') << "a connection newer than the table was closed: " << error.message();

  // The next table, read after it was registered, still lacks it: now it is a zombie.
  closer.close_zombie_connections(SocketIpVersion::v4);
  ASSERT_TRUE(passes_end(closer));
  EXPECT_EQ(log->writer->countContaining(LogLevel::Debug, closing), 1u);
  EXPECT_EQ(read_to_end(games[0]), "");
  guard.join();
}

TEST_F(LocalServerTest, ABridgesRefusalIsReportedForTheConnection) {
  auto under = std::make_unique<ServerUnderTest>(*library, DivertDriver::NetFilterSdk);
  ASSERT_EQ(library->testbed.bridge_control("refuse", R"({"status":9,"count":-1})").status, 200);
  // The bridges take setups again whatever happens below.
  std::shared_ptr<void> accept_again(nullptr, [](void*) {
    library->testbed.bridge_control("refuse", R"({"status":9,"count":0})");
  });
  tcp::socket game = bound_game_socket();
  under->register_tcp(game_, game.local_endpoint().port(), echo_tcp());
  game.connect({asio::ip::make_address("127.0.0.1"), under->ports.tcp4_port});
  asio::write(game, asio::buffer(std::string("refused?")));
  EXPECT_TRUE(wait_for([&] {
    std::lock_guard lock(under->reports.mutex);
    return !under->reports.rejected.empty();
  }));
  // Stopping the server ends the game's connection, which got nothing.
  under.reset();
  EXPECT_EQ(read_to_end(game), "");
}

TEST_F(LocalServerTest, ConnectionRecordKeepsRoundTripFigures) {
  // A pool of the library for the record; it never starts.
  std::shared_ptr<Connection> connection;
  library->on_io([&] {
    VELQUOR_HOST_ADDRESS destination;
    address_to_host_address(asio::ip::make_address("127.0.0.1"), destination);
    auto args = LocalServer::make_connection_args(*game_.game, *game_.rule, true, destination,
                                                  peers->tcp_port(), *game_.owner);
    auto result = library->host->api->create_bridge_pool(*args);
    auto pool = std::get<std::shared_ptr<libvelquor::BridgePool>>(std::move(result));
    connection = std::make_shared<Connection>(*args, pool, game_.game.get(), game_.owner, false,
                                              false, std::nullopt);
  });
  ASSERT_TRUE(connection);
  std::int32_t min = -7, max = -7, mean = -7;
  EXPECT_FALSE(connection->rtt_stats(min, max, mean));
  EXPECT_EQ(min, -7);
  EXPECT_FALSE(connection->locked_value());
  EXPECT_EQ(connection->rtt_summary().average, 0);

  connection->add_rtt_sample(100);
  EXPECT_EQ(connection->rtt_summary().jitter, 0);
  connection->add_rtt_sample(120);
  const auto summary = connection->rtt_summary();
  EXPECT_EQ(summary.jitter, 1);  // 1.25 truncated
  EXPECT_EQ(summary.min, 100);
  EXPECT_EQ(summary.max, 120);
  EXPECT_EQ(summary.average, 110);
  EXPECT_EQ(summary.last, 120);
  ASSERT_TRUE(connection->rtt_stats(min, max, mean));
  EXPECT_EQ(mean, 110);

  // An IPv6 destination has no geolocation and asks the library nothing.
  connection->destination = asio::ip::make_address("2001:db8::1");
  EXPECT_EQ(connection->geolocation_text(*library->host), QString());
  library->on_io([&] { connection->bridge_pool->close("test over"); });
}

}  // namespace
