// Games routed as a player routes them: the program (routed_program: the core, logged in to
// velquor-testbed, on this system's flow-filter driver) runs as a normal user with a runtime
// folder of its own, velquor-helper is started for that user's id as its service unit starts it,
// and the games are stock programs copied under the executable name the data set's "Relay Arena"
// names, started with no gate: their sockets exist, bound or connected, before the program has
// found and moved them. Each case is checked at the wire from its first packet: the answers come
// from the echo peers behind the bridges (the game's server answers with "direct"), the peers got
// every byte sent, and the server itself got nothing. The traffic shaper's limit on such a game is
// measured with iperf3 as the game. The watch of the connections that the game-request form
// switches on has the helper read the user's own packets, and leaves nothing of it behind. Needs
// root (CI runs as root) to make the namespaces and the user; elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include "tests/client/platform/flow_netns_fixture.h"
#include "tests/client/proxy/e2e/game_server.h"
#include "tests/support/helper_process.h"
#include "tests/support/helper_stand_in.h"
#include "tests/support/netns_gtest.h"

namespace {

using namespace proxy_test;
namespace fs = std::filesystem;

constexpr std::uint16_t kUserTcpPort = 7000;
constexpr std::uint16_t kUserUdpPort = 7001;
constexpr char kUserGameName[] = "relayarena.exe";
// iperf3's port at the game's server; the testbed's final server reaches it at the same port on
// loopback, where a second iperf3 serves the game's routed flows.
constexpr int kIperfPort = 5201;

const std::string kUserGameServer = flow_test::kServerAddress;

class UserRoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    for (const char* tool : {"/usr/bin/setpriv", "/usr/bin/socat", "/usr/bin/sockperf"}) {
      if (!fs::exists(tool)) GTEST_SKIP() << tool << " is not installed (scripts/install-deps)";
    }
    std::string error;
    ASSERT_TRUE(spaces.make("vqu0", "vqu1", error)) << error;
    spaces.server->run([&] {
      server = std::make_unique<GameServer>(asio::ip::make_address(flow_test::kServerAddress),
                                            kUserTcpPort, kUserUdpPort);
    });
    server->run();
    // A user of no one's: the program's, the helper's served user, the games'.
    uid = 61000 + static_cast<unsigned>(::getpid() % 1000);
    // Under /tmp: the runner's own temporary folder is not the user's to enter.
    folder = fs::path("/tmp") / ("vq-user-" + std::to_string(::getpid()));
    fs::create_directories(folder / "home");
    for (const fs::path& each : {folder, folder / "home"}) {
      ::chmod(each.c_str(), 0755);
    }
    ASSERT_EQ(::chown((folder / "home").c_str(), uid, uid), 0);
    helper = velquor_test::HelperProcess::start(*spaces.host, error, {}, uid);
    ASSERT_TRUE(helper) << error;

    const std::string iperf = std::to_string(kIperfPort);
    std::vector<std::string> argv = {VQ_ROUTED_PROGRAM,
                                     "--helper-socket",
                                     helper->socket_path(),
                                     "--log",
                                     log_path().string(),
                                     "--map-destination",
                                     kUserGameServer + ":" + iperf + "=127.0.0.1:" + iperf};
    for (std::string& more : program_arguments()) argv.push_back(std::move(more));
    program = spaces.host->spawn(as_user(argv), error);
    ASSERT_TRUE(program) << error;
    const std::string ready = program->read_line(60000).value_or("no answer");
    ASSERT_EQ(ready, "ready");
  }

  void TearDown() override {
    games.clear();
    if (program) {
      program->send_line("quit");
      program->wait(20000);
      program.reset();
    }
    next_helper.reset();
    helper.reset();
    server.reset();
    std::error_code ignored;
    if (!folder.empty()) fs::remove_all(folder, ignored);
  }

  // iperf3's server across the wire (the game's server), and the one behind the bridges, on the
  // loopback, where the testbed's final server reaches the game's; each started with `option`.
  struct IperfServers {
    std::unique_ptr<testns::Child> direct;
    std::unique_ptr<testns::Child> routed;
  };
  IperfServers iperf_servers(const std::string& option) {
    const std::string port = std::to_string(kIperfPort);
    std::string error;
    IperfServers servers;
    servers.direct = spaces.server->spawn(
        {"/usr/bin/iperf3", "-s", option, "-B", kUserGameServer, "-p", port}, error);
    EXPECT_TRUE(servers.direct) << error;
    servers.routed =
        spaces.host->spawn({"/usr/bin/iperf3", "-s", option, "-B", "127.0.0.1", "-p", port}, error);
    EXPECT_TRUE(servers.routed) << error;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return servers;
  }

  // More of the program's command line, for a case that needs it.
  virtual std::vector<std::string> program_arguments() { return {}; }
  // The core's data set as `change` leaves it, written to `name` in the run's folder: its path.
  std::string changed_data_set(const std::string& name,
                               const std::function<void(QJsonObject&)>& change) {
    QFile core(QStringLiteral(VQ_CORE_DATA));
    EXPECT_TRUE(core.open(QIODevice::ReadOnly));
    QJsonObject data = QJsonDocument::fromJson(core.readAll()).object();
    change(data);
    const fs::path path = folder / name;
    QFile out(QString::fromStdString(path.string()));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(data).toJson());
    out.close();
    ::chmod(path.c_str(), 0644);
    return path.string();
  }

  // `argv` run as the user, with the runtime folder the helper serves and a home of its own.
  std::vector<std::string> as_user(std::vector<std::string> argv, unsigned user = 0) const {
    return velquor_test::as_user(user ? user : uid, *helper, (folder / "home").string(),
                                 std::move(argv));
  }

  fs::path log_path() const { return folder / "home" / "program.log"; }
  std::string program_log() const {
    std::ifstream in(log_path());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // A stock program copied under the game's executable name (each in a folder of its own).
  std::string game_copy(const std::string& stock) {
    const fs::path place = folder / fs::path(stock).filename();
    fs::create_directories(place);
    ::chmod(place.c_str(), 0755);
    const fs::path copy = place / kUserGameName;
    fs::copy_file(stock, copy, fs::copy_options::overwrite_existing);
    ::chmod(copy.c_str(), 0755);
    return copy.string();
  }

  testns::Child& start_game(const std::vector<std::string>& argv, unsigned user = 0) {
    std::string error;
    games.push_back(spaces.host->spawn(as_user(argv, user), error));
    EXPECT_TRUE(games.back()) << error;
    return *games.back();
  }

  std::string ask(const std::string& line) {
    program->send_line(line);
    return program->read_line().value_or("no answer");
  }
  // The echo peers' TCP and UDP bytes.
  std::pair<std::uint64_t, std::uint64_t> routed() {
    std::istringstream words(ask("received"));
    std::pair<std::uint64_t, std::uint64_t> bytes;
    words >> bytes.first >> bytes.second;
    return bytes;
  }
  // Waits until the peers hold at least `tcp` and `udp` bytes; their counts then.
  std::pair<std::uint64_t, std::uint64_t> routed_at_least(std::uint64_t tcp, std::uint64_t udp) {
    std::pair<std::uint64_t, std::uint64_t> bytes;
    for (int i = 0; i < 100; ++i) {
      bytes = routed();
      if (bytes.first >= tcp && bytes.second >= udp) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return bytes;
  }

  // Waits until the program has told the user `title`; what it told.
  std::string told(const std::string& title) {
    std::string notices;
    for (int i = 0; i < 100; ++i) {
      notices = ask("notifications");
      if (notices.find(title) != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return notices;
  }

  // How many of the program's notices hold `part`.
  int notices_with(const std::string& part) {
    const std::string notices = ask("notifications");
    int n = 0;
    for (std::size_t at = notices.find(part); at != std::string::npos;
         at = notices.find(part, at + 1)) {
      ++n;
    }
    return n;
  }

  flow_test::Namespaces spaces;
  std::unique_ptr<GameServer> server;
  unsigned uid = 0;
  fs::path folder;
  std::unique_ptr<velquor_test::HelperProcess> helper;
  std::unique_ptr<velquor_test::HelperProcess> next_helper;
  std::unique_ptr<testns::Child> program;
  std::vector<std::unique_ptr<testns::Child>> games;
};

// Writes `text` into a Unix socket once it is there and reads as much back (the door's far side
// echoes); what came back.
std::string through_door(const std::string& path, const std::string& text) {
  for (int i = 0; i < 100 && !fs::exists(path); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.c_str());
  std::string got;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size())) {
    timeval limit{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    char buffer[256];
    while (got.size() < text.size()) {
      const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
      if (n <= 0) break;
      got.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return got;
}

// socat's UDP client binds and connects its socket as it starts, before its first datagram.
std::vector<std::string> socat_udp(const std::string& program) {
  return {program, "-t", "5", "-", "UDP:" + kUserGameServer + ":" + std::to_string(kUserUdpPort)};
}
std::vector<std::string> socat_tcp(const std::string& program) {
  return {program, "-t", "5", "-", "TCP:" + kUserGameServer + ":" + std::to_string(kUserTcpPort)};
}

TEST_F(UserRoutingTest, EveryFlowOfAStockGameGoesThroughTheBridgesFromItsFirstPacket) {
  const std::string socat = game_copy("/usr/bin/socat");
  const std::string sockperf = game_copy("/usr/bin/sockperf");
  std::uint64_t tcp_sent = 0, udp_sent = 0;

  {
    SCOPED_TRACE("UDP bound at once, its first datagram sent at its start");
    testns::Child& game = start_game(socat_udp(socat));
    for (const std::string& line : {"first", "second"}) {
      ASSERT_TRUE(game.send_line(line));
      EXPECT_EQ(game.read_line(5000).value_or("no answer"), line);
      udp_sent += line.size() + 1;
      // The second once the program has surely found and moved the process.
      std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
  }
  {
    SCOPED_TRACE("a second process of the same game, beside the first");
    testns::Child& game = start_game(socat_udp(socat));
    ASSERT_TRUE(game.send_line("another"));
    EXPECT_EQ(game.read_line(5000).value_or("no answer"), "another");
    udp_sent += 8;
    ASSERT_TRUE(games.front()->send_line("third"));
    EXPECT_EQ(games.front()->read_line(5000).value_or("no answer"), "third");
    udp_sent += 6;
  }
  {
    SCOPED_TRACE("TCP connected at once");
    testns::Child& game = start_game(socat_tcp(socat));
    ASSERT_TRUE(game.send_line("hello"));
    EXPECT_EQ(game.read_line(5000).value_or("no answer"), "hello");
    tcp_sent += 6;
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    ASSERT_TRUE(game.send_line("later on the same connection"));
    EXPECT_EQ(game.read_line(5000).value_or("no answer"), "later on the same connection");
    tcp_sent += 29;
  }
  {
    SCOPED_TRACE("TCP connected after a delay, by a process of the game forked once it was moved");
    const std::string door = (folder / "home" / "door").string();
    start_game({socat, "UNIX-LISTEN:" + door + ",fork",
                "TCP:" + kUserGameServer + ":" + std::to_string(kUserTcpPort)});
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(through_door(door, "delayed"), "delayed");
    tcp_sent += 7;
  }
  {
    SCOPED_TRACE("UDP bound at its first send (sockperf), datagrams from its start");
    testns::Child& game =
        start_game({sockperf, "throughput", "-i", kUserGameServer, "-p",
                    std::to_string(kUserUdpPort), "-m", "100", "--mps", "200", "-t", "1"});
    EXPECT_EQ(game.wait(20000), std::optional<int>(0));
  }
  const auto [tcp, udp] = routed_at_least(tcp_sent, udp_sent + 100);
  EXPECT_EQ(tcp, tcp_sent);
  // sockperf's datagrams all came too: a whole number of 100-byte messages on top of socat's.
  EXPECT_GE(udp, udp_sent + 100);
  EXPECT_EQ((udp - udp_sent) % 100, 0u) << udp;
  // Nothing went straight to the server.
  EXPECT_EQ(server->udp_bytes(), 0u);
  EXPECT_EQ(server->tcp_bytes(), 0u);
  EXPECT_EQ(server->tcp_accepted(), 0);
  // The bridges were asked for the game's own server.
  EXPECT_NE(ask("setups").find(kUserGameServer), std::string::npos);
}

// A stock game asking the stub resolver of its machine (127.0.0.53, as systemd-resolved listens)
// is answered by it through the program, which reads the query and its answer as it reads those
// to any resolver.
TEST_F(UserRoutingTest, AStockGamesQueryToTheLocalStubResolverPassesTheProgram) {
  flow_test::EchoServer stub(*spaces.host, "stub", "127.0.0.53", 0, 53);
  const std::string socat = game_copy("/usr/bin/socat");
  testns::Child& game = start_game({socat, "-t", "5", "-", "UDP:127.0.0.53:53"});
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  ASSERT_TRUE(game.send_line("query"));
  EXPECT_EQ(game.read_line(5000).value_or("no answer"), "stub-udp:query");
  EXPECT_EQ(stub.datagrams(), 1);
  const std::string log = program_log();
  EXPECT_NE(log.find("127.0.0.53:53 [relayarena.exe"), std::string::npos) << log;
}

TEST_F(UserRoutingTest, AnotherUsersDatagramFromTheExitedGamesPortGoesToItsServer) {
  const std::string socat = game_copy("/usr/bin/socat");
  const std::string from_port =
      "UDP:" + kUserGameServer + ":" + std::to_string(kUserUdpPort) + ",sourceport=40123,reuseaddr";
  {
    testns::Child& game = start_game({socat, "-t", "5", "-", from_port});
    ASSERT_TRUE(game.send_line("routed"));
    EXPECT_EQ(game.read_line(5000).value_or("no answer"), "routed");
  }
  games.clear();
  // Another user's program, of the same name even, from the port the game had.
  testns::Child& other = start_game({socat, "-t", "5", "-", from_port}, uid + 1);
  ASSERT_TRUE(other.send_line("theirs"));
  EXPECT_EQ(other.read_line(5000).value_or("no answer"), "direct-udp:theirs");
  EXPECT_EQ(server->udp_bytes(), 7u);
}

TEST_F(UserRoutingTest, AKilledHelperIsToldOfAndANewOneTakesOverByItself) {
  const std::string socat = game_copy("/usr/bin/socat");
  {
    testns::Child& game = start_game(socat_udp(socat));
    ASSERT_TRUE(game.send_line("before"));
    EXPECT_EQ(game.read_line(5000).value_or("no answer"), "before");
  }
  helper->kill_hard();
  const std::string stopped = told("Games are not routed");
  EXPECT_NE(stopped.find("Games are not routed"), std::string::npos) << stopped;
  EXPECT_NE(stopped.find("velquor-helper has ended"), std::string::npos) << stopped;

  // The service starts a new one in the same place; the program takes it up unasked.
  std::string error;
  next_helper = velquor_test::HelperProcess::restart(*spaces.host, *helper, error, uid);
  ASSERT_TRUE(next_helper) << error;
  const std::string resumed = told("Games are routed again");
  EXPECT_NE(resumed.find("Games are routed again"), std::string::npos) << resumed;
  // A game started now is routed from its first datagram.
  testns::Child& game = start_game(socat_udp(socat));
  ASSERT_TRUE(game.send_line("after"));
  EXPECT_EQ(game.read_line(5000).value_or("no answer"), "after");
  EXPECT_EQ(server->udp_bytes(), 0u);
}

// A connection to a Unix socket that a game listens on, kept open: each line written through it
// is one datagram the game sends, each line read its answer.
class Door {
 public:
  explicit Door(const std::string& path) {
    for (int i = 0; i < 100 && !fs::exists(path); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.c_str());
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~Door() {
    if (fd_ >= 0) ::close(fd_);
  }
  Door(const Door&) = delete;
  Door& operator=(const Door&) = delete;
  bool open() const { return fd_ >= 0; }
  bool send(const std::string& line) {
    const std::string text = line + "\n";
    return fd_ >= 0 && ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) >= 0;
  }
  // Ends this side and reads all that comes back until the far side ends too.
  std::string finish() {
    ::shutdown(fd_, SHUT_WR);
    timeval wait{10, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    char buffer[256];
    ssize_t n = 0;
    while ((n = ::recv(fd_, buffer, sizeof(buffer), 0)) > 0) {
      pending_.append(buffer, static_cast<std::size_t>(n));
    }
    return std::exchange(pending_, {});
  }
  // Sends `line` and waits up to `limit_ms` for one line back; empty when none came.
  std::string ask(const std::string& line, int limit_ms = 5000) {
    if (!send(line)) return {};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    while (pending_.find('\n') == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return {};
      timeval wait{static_cast<long>(left.count() / 1000),
                   static_cast<long>(left.count() % 1000) * 1000};
      ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
      char buffer[256];
      const ssize_t n = ::recv(fd_, buffer, sizeof(buffer), 0);
      if (n <= 0) return {};
      pending_.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t end = pending_.find('\n');
    std::string got = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    return got;
  }

 private:
  int fd_ = -1;
  std::string pending_;
};

// The helper killed while games are routed that keep their sockets, each steered another way:
// one marked at its birth (its thread carries the game's name), one marked as its process was
// moved (started under another name, so not marked at birth), and one made after the move in the
// control group, which only its group steers; and one started while no helper ran, whose move
// failed then. While no helper runs each datagram reaches the game's server directly and its
// answer comes back; a routed TCP connection under way waits, and one made then from the group
// goes direct, and stays so.
// Once a new helper has taken over, which the window says only then, every one is routed again
// and the TCP connection carries on.
TEST_F(UserRoutingTest, AfterANewHelperTakesOverEverySocketOfTheGamesIsRoutedAgain) {
  const std::string socat = game_copy("/usr/bin/socat");
  // A name of its own for the thread; /proc/PID/exe is still the game's executable.
  const fs::path unnamed = fs::path(socat).parent_path() / "launcher";
  fs::create_symlink(socat, unnamed);
  const std::string door_path = (folder / "home" / "door").string();
  const std::string udp = "UDP:" + kUserGameServer + ":" + std::to_string(kUserUdpPort);

  testns::Child& at_birth = start_game(socat_udp(socat));
  testns::Child& at_move = start_game({unnamed.string(), "-t", "5", "-", udp});
  start_game({unnamed.string(), "UNIX-LISTEN:" + door_path, udp});
  testns::Child& tcp = start_game(socat_tcp(socat));
  const std::string tcp_door_path = (folder / "home" / "tcp-door").string();
  start_game({unnamed.string(), "UNIX-LISTEN:" + tcp_door_path,
              "TCP:" + kUserGameServer + ":" + std::to_string(kUserTcpPort)});
  // The door's side opens its UDP socket once the door is entered, long after the move.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  Door in_group(door_path);
  ASSERT_TRUE(in_group.open());

  struct Sender {
    const char* name;
    std::function<std::string(const std::string&)> ask;
  };
  std::vector<Sender> senders;
  const auto through = [](testns::Child& game) {
    return [&game](const std::string& line) {
      game.send_line(line);
      return game.read_line(5000).value_or("");
    };
  };
  senders = {
      {"marked at birth", through(at_birth)},
      {"marked at the move", through(at_move)},
      {"made in the group", [&](const std::string& line) { return in_group.ask(line); }},
  };
  for (const Sender& each : senders) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(each.ask("before"), "before");
  }
  ASSERT_TRUE(tcp.send_line("routed"));
  EXPECT_EQ(tcp.read_line(5000).value_or("no answer"), "routed");
  const std::uint64_t tcp_routed = routed_at_least(7, 0).first;
  EXPECT_EQ(tcp_routed, 7u);
  ASSERT_EQ(server->udp_bytes(), 0u) << "a game was not routed before the helper went";

  helper->kill_hard();
  const std::string stopped = told("Games are not routed");
  ASSERT_NE(stopped.find("Games are not routed"), std::string::npos) << stopped;
  // Found by the program's scan of the processes, which cannot move it now.
  senders.push_back({"started while no helper ran",
                     through(start_game({unnamed.string(), "-t", "5", "-", udp}))});
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  std::uint64_t direct = 0;
  for (const Sender& each : senders) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(each.ask("lost"), "direct-udp:lost") << "no direct path while no helper ran";
    direct += 5;
  }
  EXPECT_EQ(server->udp_bytes(), direct);
  // The routed connection's segment waits: the server across the wire never sees it.
  ASSERT_TRUE(tcp.send_line("held"));
  EXPECT_EQ(tcp.read_line(1000), std::nullopt);
  Door direct_tcp(tcp_door_path);
  ASSERT_TRUE(direct_tcp.send("made"));

  std::string error;
  next_helper = velquor_test::HelperProcess::restart(*spaces.host, *helper, error, uid);
  ASSERT_TRUE(next_helper) << error;
  const std::string resumed = told("Games are routed again");
  ASSERT_NE(resumed.find("Games are routed again"), std::string::npos) << resumed;
  const std::uint64_t udp_before = routed().second;
  for (const Sender& each : senders) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(each.ask("again"), "again") << "not routed once the window said so";
  }
  EXPECT_EQ(server->udp_bytes(), direct);
  EXPECT_EQ(routed_at_least(0, udp_before + 24).second, udp_before + 24);
  EXPECT_EQ(tcp.read_line(10000).value_or("no answer"), "held");
  ASSERT_TRUE(direct_tcp.send("on"));
  EXPECT_EQ(direct_tcp.finish(), "direct:made\non\n");
  EXPECT_EQ(server->tcp_bytes(), 8u);
  EXPECT_EQ(server->tcp_accepted(), 1);
}

// The v2 control group of a process, as the kernel lists it ("0::/path"); empty once it has gone.
std::string cgroup_of(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cgroup");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("0::", 0) == 0) return line.substr(3);
  }
  return {};
}

// The helper killed while a game is routed, and the game switched off before a new one takes
// over: the new helper takes up the killed one's control group with its members, and the game's
// process is let go of all the same, back where it came from (the kernel's list of its group
// tells), so that its flows no longer pass through the program.
TEST_F(UserRoutingTest, AGameSwitchedOffWhileNoHelperRanIsLetGoAfterTheTakeOver) {
  const std::string socat = game_copy("/usr/bin/socat");
  testns::Child& game = start_game(socat_udp(socat));
  ASSERT_TRUE(game.send_line("before"));
  ASSERT_EQ(game.read_line(5000).value_or("no answer"), "before");
  // Its socket was steered from its birth; the process joins the helper's group at the scan.
  const std::string origin = cgroup_of(game.pid());
  std::string steered = origin;
  for (int i = 0; i < 100 && steered == origin; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    steered = cgroup_of(game.pid());
  }
  ASSERT_NE(steered, origin) << "the routed game was never moved";
  // The helper's folder, or one of its groups' ("g1" and on) below it.
  const std::string last = steered.substr(steered.rfind('/') + 1);
  const std::string folders =
      last.size() > 1 && last[0] == 'g' && std::isdigit(static_cast<unsigned char>(last[1]))
          ? steered.substr(0, steered.rfind('/'))
          : steered;
  const auto inside = [&](const std::string& path) {
    return path == folders || path.rfind(folders + "/", 0) == 0;
  };

  helper->kill_hard();
  const std::string stopped = told("Games are not routed");
  ASSERT_NE(stopped.find("Games are not routed"), std::string::npos) << stopped;
  ASSERT_EQ(ask("disable"), "ok");
  // Nothing can move it while no helper runs.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  ASSERT_EQ(cgroup_of(game.pid()), steered);

  std::string error;
  next_helper = velquor_test::HelperProcess::restart(*spaces.host, *helper, error, uid);
  ASSERT_TRUE(next_helper) << error;
  std::string now = steered;
  for (int i = 0; i < 100 && inside(now); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    now = cgroup_of(game.pid());
  }
  ASSERT_FALSE(now.empty()) << "the game has ended";
  EXPECT_FALSE(inside(now)) << "still in the helper's group after the take-over: " << now;
  // Its datagrams go to its server directly, as any program's.
  const std::uint64_t direct = server->udp_bytes();
  ASSERT_TRUE(game.send_line("after"));
  EXPECT_EQ(game.read_line(5000).value_or("no answer"), "direct-udp:after");
  EXPECT_EQ(server->udp_bytes(), direct + 6);
}

// A new helper that takes the program up but refuses a step of the routing (here a stand-in where
// the killed one listened): the window's routing state names that refusal, once, while routing
// stays off where the program tries again, and never says that games are routed.
class UserRoutingRefusedResumeTest : public UserRoutingTest {
 protected:
  // The routing state once it holds `expected`, with the game running and the helper killed.
  std::string refused_by_new_helper(velquor_helper::Command command, const std::string& expected) {
    const std::string socat = game_copy("/usr/bin/socat");
    testns::Child& game = start_game(socat_udp(socat));
    game.send_line("before");
    EXPECT_EQ(game.read_line(5000).value_or("no answer"), "before");
    const std::string socket = helper->socket_path();
    helper->kill_hard();
    EXPECT_NE(told("Games are not routed").find("Games are not routed"), std::string::npos);
    std::string error;
    refusing = velquor_test::HelperStandIn::start_at(socket, error);
    EXPECT_TRUE(refusing) << error;
    if (!refusing) return {};
    refusing->answer(command, velquor_helper::Status::refused, EPERM);
    std::string said;
    for (int i = 0; i < 100 && said.find(expected) == std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      said = ask("routing");
    }
    return said;
  }
  void TearDown() override {
    UserRoutingTest::TearDown();
    refusing.reset();
  }
  std::unique_ptr<velquor_test::HelperStandIn> refusing;
};

TEST_F(UserRoutingRefusedResumeTest, ANewHelperThatRefusesTheRulesIsSaidAndTriedAgain) {
  const std::string said =
      refused_by_new_helper(velquor_helper::Command::set_rules, "refused the routing rules");
  EXPECT_NE(said.find("A new helper started but refused the routing rules"), std::string::npos)
      << said;
  EXPECT_NE(said.find("tries again"), std::string::npos) << said;
  ASSERT_TRUE(refusing);
  for (int i = 0; i < 100 && refusing->received(velquor_helper::Command::set_rules) < 3; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_GE(refusing->received(velquor_helper::Command::set_rules), 3);
  EXPECT_EQ(notices_with("refused the routing rules"), 1);
  EXPECT_EQ(notices_with("Games are routed again"), 0);
}

TEST_F(UserRoutingRefusedResumeTest, AGameTheNewHelperDoesNotMoveIsNamedInsteadOfRoutedAgain) {
  const std::string said = refused_by_new_helper(velquor_helper::Command::move_process,
                                                 "but it refused to route relayarena.exe");
  EXPECT_NE(said.find("A new helper has taken over, but it refused to route relayarena.exe ("),
            std::string::npos)
      << said;
  EXPECT_EQ(notices_with("Games are routed again"), 0);
  // Once that game has ended, every selected game is routed.
  games.clear();
  EXPECT_NE(told("Games are routed again").find("Games are routed again"), std::string::npos);
  EXPECT_EQ(ask("routing"), "");
}

// The program's link may start a new helper through pkexec, here a stand-in (polkit cannot run
// in the namespace) that counts its starts, asks until the test answers each, and refuses with
// polkit's words or, answered yes, leaves the helper the test started (as root) to serve.
class UserRoutingResumeTest : public UserRoutingTest {
 protected:
  static constexpr int kRetryMs = 2000;

  std::vector<std::string> program_arguments() override {
    const fs::path home = folder / "home";
    const fs::path pkexec = home / "pkexec";
    std::ofstream(pkexec)
        << "#!/bin/sh\nn=$(( $(cat '" << (home / "count").string()
        << "' 2>/dev/null || echo 0) + 1 ))\n"
        << "echo $n >'" << (home / "count").string() << "'\n"
        << "echo \"start $n $(date +%s%N)\" >>'" << starts_path().string() << "'\n"
        << "while [ ! -e '" << home.string() << "/answer.'$n ]; do sleep 0.05; done\n"
        << "echo \"answered $n $(date +%s%N)\" >>'" << starts_path().string() << "'\n"
        << "[ \"$(cat '" << home.string() << "/answer.'$n)\" = yes ] && exit 0\n"
        << "echo 'Error executing command as another user: Request dismissed' >&2\nexit 126\n";
    ::chmod(pkexec.c_str(), 0755);
    ::chown(pkexec.c_str(), uid, uid);
    return {"--pkexec",  pkexec.string(),    "--helper-program",
            "/bin/true", "--start-retry-ms", std::to_string(kRetryMs)};
  }
  fs::path starts_path() const { return folder / "home" / "starts"; }
  // The time the stand-in wrote for its `n`th start or answer (ns since the epoch); 0 before.
  long long stamp(const char* what, int n) const {
    std::ifstream in(starts_path());
    std::string word;
    int number = 0;
    long long at = 0;
    while (in >> word >> number >> at) {
      if (word == what && number == n) return at;
    }
    return 0;
  }
  int starts() const {
    int n = 0;
    while (stamp("start", n + 1) != 0) ++n;
    return n;
  }
  bool wait_for_start(int n) {
    for (int i = 0; i < 600 && stamp("start", n) == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return stamp("start", n) != 0;
  }
  void answer(int n, const std::string& word) {
    std::ofstream(folder / "home" / ("answer." + std::to_string(n))) << word;
  }
  // Waits until the window's word on routing holds `part` (empty: until it says nothing).
  std::string routing_until(const std::string& part) {
    std::string said;
    for (int i = 0; i < 200; ++i) {
      said = ask("routing");
      if (part.empty() ? said.empty() : said.find(part) != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return said;
  }
};

// The helper killed while a game is routed: the window's routing state says that games are not
// routed, why, and what the program does; an Apply keeps the choice and says the same instead of
// a success; each start of a new helper that polkit refuses is the window's state, with its
// reason, the next one made no sooner than its retry interval, and the user is notified of a
// refusal only when it says something new (not again for a start refused as the last was, unless
// the window said meanwhile that the system asks for the password); the third start, answered,
// routes again by itself.
TEST_F(UserRoutingResumeTest, AKilledHelperIsTheWindowsStateUntilANewOneTakesOver) {
  const std::string socat = game_copy("/usr/bin/socat");
  {
    testns::Child& game = start_game(socat_udp(socat));
    ASSERT_TRUE(game.send_line("before"));
    EXPECT_EQ(game.read_line(5000).value_or("no answer"), "before");
  }
  EXPECT_EQ(ask("routing"), "") << "routed, yet the window says it is not";
  helper->kill_hard();

  const std::string lost = routing_until("velquor-helper has ended");
  EXPECT_NE(lost.find("velquor-helper has ended"), std::string::npos) << lost;
  EXPECT_NE(lost.find("taking a new helper up"), std::string::npos) << lost;
  const std::string applied = ask("apply");
  EXPECT_EQ(applied.rfind("applied 1 ", 0), 0u) << applied;
  EXPECT_NE(applied.find("velquor-helper has ended"), std::string::npos)
      << "the Apply did not say that games are not routed: " << applied;

  // Two starts refused, each said with its reason, the second after the retry interval.
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(wait_for_start(n));
    answer(n, "no");
    const std::string refused = routing_until("was refused");
    EXPECT_NE(refused.find("The authorisation for the helper was refused"), std::string::npos)
        << refused;
    EXPECT_NE(refused.find("tries again in 2 s"), std::string::npos) << refused;
    for (int i = 0; i < 50 && notices_with("was refused") < 1; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_GE(notices_with("was refused"), 1) << "the refusal is told";
  }
  const long long gap_ns = stamp("start", 2) - stamp("answered", 1);
  EXPECT_GE(gap_ns, static_cast<long long>(kRetryMs) * 1000000) << "started again too soon";

  // The third start is made once the second refusal has been seen: the notices so far hold no
  // refusal told twice in a row.
  ASSERT_TRUE(wait_for_start(3));
  {
    const std::string notices = ask("notifications");
    std::vector<std::string> kinds;
    for (std::size_t at = 0; at < notices.size();) {
      const std::size_t end = std::min(notices.find(" || ", at), notices.size());
      const std::string notice = notices.substr(at, end - at);
      if (notice.find("was refused") != std::string::npos) kinds.push_back("refused");
      if (notice.find("Password needed") != std::string::npos ||
          notice.find("asks for an administrator's password") != std::string::npos) {
        kinds.push_back("asked");
      }
      at = end + 4;
    }
    for (std::size_t i = 1; i < kinds.size(); ++i) {
      EXPECT_FALSE(kinds[i] == "refused" && kinds[i - 1] == "refused")
          << "a start refused as the last was is told again: " << notices;
    }
  }

  // The third start is answered: a helper runs where the first one did, and routing comes back.
  std::string error;
  next_helper = velquor_test::HelperProcess::restart(*spaces.host, *helper, error, uid);
  ASSERT_TRUE(next_helper) << error;
  answer(3, "yes");
  EXPECT_EQ(routing_until(""), "") << "routing is not back";
  EXPECT_GT(notices_with("Games are routed again"), 0);
  testns::Child& game = start_game(socat_udp(socat));
  ASSERT_TRUE(game.send_line("after"));
  EXPECT_EQ(game.read_line(5000).value_or("no answer"), "after");
  EXPECT_EQ(server->udp_bytes(), 0u);
  EXPECT_EQ(starts(), 3);
}

TEST_F(UserRoutingTest, AtItsEndTheProgramEndsTheRoutedConnectionsWithoutBeingRefused) {
  const std::string socat = game_copy("/usr/bin/socat");
  testns::Child& game = start_game(socat_tcp(socat));
  ASSERT_TRUE(game.send_line("open"));
  EXPECT_EQ(game.read_line(5000).value_or("no answer"), "open");
  ASSERT_EQ(routed_at_least(5, 0).first, 5u);

  program->send_line("quit");
  EXPECT_TRUE(program->wait(20000).has_value());
  program.reset();
  // The game's connection went with the routing: the game sees it end.
  EXPECT_TRUE(game.wait(15000).has_value());
  const std::string log = program_log();
  EXPECT_NE(log.find("Process routing stopped"), std::string::npos) << "the log was not written";
  EXPECT_EQ(log.find("Close TCP connection"), std::string::npos) << log;
  EXPECT_EQ(log.find("Operation not permitted"), std::string::npos) << log;
}

// Waits until `done` holds (a hang guard); whether it did.
bool eventually(const std::function<bool()>& done) {
  for (int i = 0; i < 200; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return done();
}

// The game-request form's watch of the connections, as the program switches it: a user's program
// has no packet socket, so the helper reads the packets of the user's own sockets for it.
class PacketWatchTest : public UserRoutingTest {
 protected:
  std::string table() const { return "table inet velquor_watch_" + std::to_string(uid); }
  bool watching() {
    return flow_test::kernel_tables(*spaces.host).find(table()) != std::string::npos &&
           !testns::packet_log_groups(*spaces.host).empty();
  }
  bool nothing_left() {
    return flow_test::kernel_tables(*spaces.host).find("velquor_watch_") == std::string::npos &&
           testns::packet_log_groups(*spaces.host).empty();
  }
  // A stock program's datagram of `line` to the game's server from `port`, as `user` (the
  // program's user unless named; 0 is root); the answer it printed. The program stays until the
  // case ends: the owner of a packet is looked for once the packet is seen.
  std::string datagram(int port, const std::string& line, std::optional<unsigned> user = {}) {
    const std::vector<std::string> argv = {"/usr/bin/socat", "-t", "5", "-",
                                           "UDP:" + kUserGameServer + ":" +
                                               std::to_string(kUserUdpPort) +
                                               ",sourceport=" + std::to_string(port)};
    std::string error;
    games.push_back(user == 0u ? spaces.host->spawn(argv, error)
                               : spaces.host->spawn(as_user(argv, user.value_or(uid)), error));
    EXPECT_TRUE(games.back()) << error;
    if (!games.back()) return {};
    games.back()->send_line(line);
    return games.back()->read_line(5000).value_or("no answer");
  }
};

TEST_F(PacketWatchTest, TheUsersOwnPacketsAreReportedWithTheirSizesAndNobodyElses) {
  ASSERT_EQ(ask("watch on"), "ok");
  ASSERT_TRUE(eventually([&] { return watching(); })) << ask("watch refusal");
  EXPECT_EQ(ask("watch refusal"), "watched");

  // Not a game: plain socat, whose flows go straight to the server.
  EXPECT_EQ(datagram(41003, "theirs-udp", uid + 1), "direct-udp:theirs-udp");
  EXPECT_EQ(datagram(41004, "roots-udp", 0u), "direct-udp:roots-udp");
  EXPECT_EQ(datagram(41001, "watched-udp"), "direct-udp:watched-udp");
  testns::Child& tcp = start_game(
      {"/usr/bin/socat", "-t", "5", "-",
       "TCP:" + kUserGameServer + ":" + std::to_string(kUserTcpPort) + ",sourceport=41002"});
  ASSERT_TRUE(tcp.send_line("watched-tcp"));
  // "watched-udp" and its newline out, the server's "direct-udp:" and both back; the TCP
  // segment's 12 bytes, and the server's acknowledgement.
  const std::vector<std::string> expected = {"out 17 41001 12", "in 17 41001 23", "out 6 41002 12",
                                             "in 6 41002 0"};
  std::string watched;
  EXPECT_TRUE(eventually([&] {
    watched = ask("watched");
    return std::all_of(expected.begin(), expected.end(), [&](const std::string& packet) {
      return watched.find(packet) != std::string::npos;
    });
  })) << watched;
  EXPECT_EQ(watched.find(" 41003 "), std::string::npos) << watched;
  EXPECT_EQ(watched.find(" 41004 "), std::string::npos) << watched;

  // Switched off, as the form's close switches it: the helper's table and packet log go.
  ASSERT_EQ(ask("watch off"), "ok");
  EXPECT_TRUE(eventually([&] { return nothing_left(); }))
      << flow_test::kernel_tables(*spaces.host) << testns::packet_log_groups(*spaces.host);
}

TEST_F(PacketWatchTest, AHelperKilledWhileItWatchesLeavesNothingAndTheProgramSaysSo) {
  ASSERT_EQ(ask("watch on"), "ok");
  ASSERT_TRUE(eventually([&] { return watching(); })) << ask("watch refusal");
  helper->kill_hard();
  EXPECT_TRUE(eventually([&] { return nothing_left(); }))
      << flow_test::kernel_tables(*spaces.host) << testns::packet_log_groups(*spaces.host);
  std::string refusal;
  EXPECT_TRUE(eventually([&] {
    refusal = ask("watch refusal");
    return refusal.find("has ended") != std::string::npos;
  })) << refusal;
}

// Bits per second the receiving end of an iperf3 run counted over the whole run: the client for a
// download, the server for an upload, from the client's JSON report with the server's in it.
// Single seconds say little: a lost segment's recovery holds a second's data back at the receiver
// and hands it over with the next.
double received_rate(const std::string& report, bool download) {
  const QJsonObject all = QJsonDocument::fromJson(QByteArray::fromStdString(report)).object();
  const QJsonObject receiver = download ? all : all["server_output_json"].toObject();
  return receiver["end"].toObject()["sum_received"].toObject()["bits_per_second"].toDouble();
}

TEST_F(UserRoutingTest,
       TheShaperHoldsAnUnroutedStockGameToItsLimitsAndLeavesItsRoutedFlowsUnlimited) {
  if (!fs::exists("/usr/bin/iperf3")) GTEST_SKIP() << "/usr/bin/iperf3 is not installed";
  constexpr std::uint64_t kUploadKbps = 3000;
  constexpr std::uint64_t kDownloadKbps = 6000;
  const std::string iperf = game_copy("/usr/bin/iperf3");
  const std::string port = std::to_string(kIperfPort);
  const IperfServers servers = iperf_servers("-J");
  ASSERT_TRUE(servers.direct && servers.routed);
  ASSERT_EQ(ask("shape " + std::to_string(kUploadKbps) + " " + std::to_string(kDownloadKbps) + " " +
                iperf),
            "ok");

  struct Case {
    const char* name;
    bool routed;
  };
  for (const Case& each : {Case{"not routed: held to its limits", false},
                           Case{"routed: its flows over the bridges are not limited", true}}) {
    SCOPED_TRACE(each.name);
    ASSERT_EQ(ask(each.routed ? "enable" : "disable"), "ok");
    double rates[2] = {0, 0};
    for (const bool download : {false, true}) {
      // Started at once, as a game starts: its sockets are made before the program has it.
      std::vector<std::string> argv = {iperf, "-c", kUserGameServer,      "-p", port, "-t",
                                       "8",   "-J", "--get-server-output"};
      if (download) argv.push_back("-R");
      testns::Child& game = start_game(argv);
      std::string report;
      while (const auto line = game.read_line(30000)) report += *line + "\n";
      EXPECT_EQ(game.wait(5000), std::optional<int>(0)) << report;
      rates[download] = received_rate(report, download);
    }
    const double up = rates[0], down = rates[1];
    std::printf("%s: up %.0f bit/s (limit %llu), down %.0f bit/s (limit %llu)\n", each.name, up,
                static_cast<unsigned long long>(kUploadKbps * 1000), down,
                static_cast<unsigned long long>(kDownloadKbps * 1000));
    if (!each.routed) {
      EXPECT_GE(up, kUploadKbps * 1000 * 0.75);
      EXPECT_LE(up, kUploadKbps * 1000 * 1.1);
      EXPECT_GE(down, kDownloadKbps * 1000 * 0.75);
      EXPECT_LE(down, kDownloadKbps * 1000 * 1.1);
    } else {
      EXPECT_GT(up, kUploadKbps * 1000 * 1.5);
      EXPECT_GT(down, kDownloadKbps * 1000 * 1.5);
      const std::string setups = ask("setups");
      EXPECT_NE(setups.find("\"destination_port\":" + port), std::string::npos) << setups;
    }
  }
}

// The tools of "proxify-tools" as this system has them: the program started with the name of a
// final server routes the flows of the stock /usr/bin/iperf3, run by the user as it is installed,
// through the bridges to that server. The data set adds the browser the tools are routed as.
class ToolRoutingTest : public UserRoutingTest {
 protected:
  std::vector<std::string> program_arguments() override {
    const std::string path = changed_data_set("tools.json", [](QJsonObject& data) {
      QJsonObject catalogue = data["catalogue"].toObject();
      QJsonArray apps = catalogue["sorted_apps"].toArray();
      apps.append(QJsonObject{{"id", 5020},
                              {"name", "Chrome"},
                              {"category", "Browser"},
                              {"created_at_timestamp", 1690000000},
                              {"protocol", "APP_PROTOCOL_TCP"},
                              {"allowed_fs_ids", QJsonArray{100}},
                              {"datacenter_ids", QJsonArray{10}}});
      catalogue["sorted_apps"] = apps;
      data["catalogue"] = catalogue;
    });
    return {"--data", path, "--proxify-tools", "Frankfurt 1"};
  }
};

TEST_F(ToolRoutingTest, TheSystemsIperf3IsRoutedThroughTheNamedServer) {
  if (!fs::exists("/usr/bin/iperf3")) GTEST_SKIP() << "/usr/bin/iperf3 is not installed";
  const std::string port = std::to_string(kIperfPort);
  const IperfServers servers = iperf_servers("-1");
  ASSERT_TRUE(servers.direct && servers.routed);

  testns::Child& tool =
      start_game({"/usr/bin/iperf3", "-c", kUserGameServer, "-p", port, "-t", "1", "-J"});
  std::string report;
  while (const auto line = tool.read_line(30000)) report += *line + "\n";
  EXPECT_EQ(tool.wait(5000), std::optional<int>(0)) << report;
  // The server behind the bridges served the run (and ended after it); the one across the wire
  // was never reached.
  EXPECT_EQ(servers.routed->wait(5000), std::optional<int>(0));
  EXPECT_FALSE(servers.direct->wait(200).has_value());
  const std::string setups = ask("setups");
  EXPECT_NE(setups.find("\"destination\":\"" + kUserGameServer + "\""), std::string::npos)
      << setups;
  EXPECT_NE(setups.find("\"destination_port\":" + port), std::string::npos) << setups;
  EXPECT_NE(setups.find("\"fs_alias\":\"fra-fs1\""), std::string::npos) << setups;
}

// A DNS server on port 53 of one address of a namespace, over UDP and over TCP: it answers each A
// query with one address of its own under the query's id and question, and counts the queries.
class DnsPeer {
 public:
  DnsPeer(const testns::Namespace& ns, const std::string& address, const std::string& answer) {
    inet_pton(AF_INET, answer.c_str(), answer_.data());
    ns.run([&] {
      sockaddr_in local{};
      local.sin_family = AF_INET;
      local.sin_port = htons(53);
      inet_pton(AF_INET, address.c_str(), &local.sin_addr);
      fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
      tcp_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      const int on = 1;
      ::setsockopt(tcp_fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
      bound_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof(local)) == 0 &&
               ::bind(tcp_fd_, reinterpret_cast<sockaddr*>(&local), sizeof(local)) == 0 &&
               ::listen(tcp_fd_, 8) == 0;
    });
    if (bound_) thread_ = std::thread([this] { serve(); });
  }
  ~DnsPeer() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    ::close(fd_);
    ::close(tcp_fd_);
  }
  bool bound() const { return bound_; }
  int queries() const { return queries_.load(); }
  int tcp_queries() const { return tcp_queries_.load(); }

 private:
  // The answer to `query`; empty when it is no question.
  std::vector<std::uint8_t> answer_to(const std::uint8_t* query, std::size_t n) const {
    if (n < 17) return {};
    // The question: its name up to the zero label, then type and class.
    std::size_t end = 12;
    while (end < n && query[end] != 0) end += query[end] + 1u;
    end += 5;
    if (end > n) return {};
    std::vector<std::uint8_t> answer(query, query + end);
    answer[2] = 0x81;  // a response, recursion desired
    answer[3] = 0x80;  // recursion available, no error
    answer[7] = 1;     // one answer
    answer[9] = answer[11] = 0;
    const std::uint8_t record[] = {0xc0, 0x0c, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4};
    answer.insert(answer.end(), std::begin(record), std::end(record));
    answer.insert(answer.end(), answer_.begin(), answer_.end());
    return answer;
  }

  // Reads exactly `n` bytes of a connection; false when it ended first.
  static bool read_exact(int fd, std::uint8_t* into, std::size_t n) {
    for (std::size_t got = 0; got < n;) {
      pollfd one{fd, POLLIN, 0};
      if (::poll(&one, 1, 5000) != 1) return false;
      const ssize_t r = ::recv(fd, into + got, n - got, 0);
      if (r <= 0) return false;
      got += static_cast<std::size_t>(r);
    }
    return true;
  }

  // One connection's queries, each a two-byte length and the message, until it ends.
  void serve_connection(int fd) {
    std::uint8_t length[2];
    while (!stopping_ && read_exact(fd, length, 2)) {
      std::vector<std::uint8_t> query((length[0] << 8) | length[1]);
      if (!read_exact(fd, query.data(), query.size())) break;
      ++tcp_queries_;
      ++queries_;
      const std::vector<std::uint8_t> answer = answer_to(query.data(), query.size());
      if (answer.empty()) break;
      std::vector<std::uint8_t> framed = {static_cast<std::uint8_t>(answer.size() >> 8),
                                          static_cast<std::uint8_t>(answer.size() & 0xff)};
      framed.insert(framed.end(), answer.begin(), answer.end());
      if (::send(fd, framed.data(), framed.size(), MSG_NOSIGNAL) <= 0) break;
    }
    ::close(fd);
  }

  void serve() {
    while (!stopping_) {
      pollfd both[] = {{fd_, POLLIN, 0}, {tcp_fd_, POLLIN, 0}};
      if (::poll(both, 2, 100) <= 0) continue;
      if (both[1].revents & POLLIN) {
        const int connection = ::accept4(tcp_fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) serve_connection(connection);
      }
      if (!(both[0].revents & POLLIN)) continue;
      std::uint8_t query[512];
      sockaddr_storage from{};
      socklen_t length = sizeof(from);
      const ssize_t n =
          ::recvfrom(fd_, query, sizeof(query), 0, reinterpret_cast<sockaddr*>(&from), &length);
      if (n < 17) continue;
      ++queries_;
      const std::vector<std::uint8_t> answer = answer_to(query, static_cast<std::size_t>(n));
      if (answer.empty()) continue;
      ::sendto(fd_, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
    }
  }

  std::array<std::uint8_t, 4> answer_{};
  int fd_ = -1;
  int tcp_fd_ = -1;
  bool bound_ = false;
  std::atomic<bool> stopping_{false};
  std::atomic<int> queries_{0};
  std::atomic<int> tcp_queries_{0};
  std::thread thread_;
};

// A system whose resolver is a stub of its own (systemd-resolved's on 127.0.0.53), with the
// service's DNS override server for the user's country across the wire: the data set's remote
// configuration names it, and its game lets its DNS pass unrouted.
class StubResolverRoutingTest : public UserRoutingTest {
 protected:
  static constexpr char kOverrideServer[] = "11.7.0.2";

  std::vector<std::string> program_arguments() override {
    const std::string path = changed_data_set("override.json", [](QJsonObject& data) {
      const QJsonArray overrides{QJsonObject{
          {"country",
           data.value("account").toObject().value("user").toObject().value("country_code")},
          {"dns_server", QString::fromLatin1(kOverrideServer)}}};
      QJsonObject content = data.value("content").toObject();
      content["remote_config"] = QJsonArray{QJsonObject{
          {"key", "win_dns_override"},
          {"value", QString::fromUtf8(QJsonDocument(overrides).toJson(QJsonDocument::Compact))}}};
      data["content"] = content;
      QJsonObject catalogue = data["catalogue"].toObject();
      QJsonArray apps = catalogue["sorted_apps"].toArray();
      for (QJsonValueRef app : apps) {
        QJsonObject entry = app.toObject();
        if (entry["name"].toString() != QLatin1String("Relay Arena")) continue;
        entry["proxy_rules"] = QStringLiteral(
                                   "pass udp { file: relayarena.exe; remote_port: 53; } "
                                   "pass tcp { file: relayarena.exe; remote_port: 53; } ") +
                               entry["proxy_rules"].toString();
        app = entry;
      }
      catalogue["sorted_apps"] = apps;
      data["catalogue"] = catalogue;
    });
    return {"--data", path};
  }

  // `argv` as the user, in a mount namespace of its own whose resolver configuration names only
  // the stub, as systemd-resolved writes it, and whose name service asks DNS alone.
  // With `options` "use-vc" the C library asks over TCP.
  std::vector<std::string> with_stub_resolver(std::vector<std::string> argv,
                                              const std::string& nameserver = "127.0.0.53",
                                              const std::string& options = "") {
    const fs::path resolv = folder / "resolv.conf";
    const fs::path nsswitch = folder / "nsswitch.conf";
    std::ofstream(resolv) << "nameserver " << nameserver << "\noptions timeout:2 attempts:2"
                          << (options.empty() ? "" : " " + options) << "\n";
    std::ofstream(nsswitch) << "hosts: dns\n";
    std::vector<std::string> wrapped = {
        "/usr/bin/unshare",
        "--mount",
        "--propagation",
        "private",
        "/bin/sh",
        "-c",
        "mount --bind \"$1\" /etc/resolv.conf && mount --bind \"$2\" /etc/nsswitch.conf && "
        "shift 2 && exec \"$@\"",
        "sh",
        resolv.string(),
        nsswitch.string()};
    for (std::string& each : as_user(std::move(argv))) wrapped.push_back(std::move(each));
    return wrapped;
  }
};

// The stock getent as the game looks a name up through the C library's resolver, which asks the
// one server it is given from a socket it connects to it: the program asks the override server in
// its own name and answers the game in the name of the server asked, so that the game gets the
// override server's address. The stub is never asked; nothing answers at the address across the
// wire, and the override server's answer from another address would never reach the connected
// socket.
TEST_F(StubResolverRoutingTest,
       AGamesLookupThroughTheLocalStubOrAnyResolverGetsTheOverridesAnswer) {
  DnsPeer stub(*spaces.host, "127.0.0.53", "45.10.20.53");
  DnsPeer override_server(*spaces.server, kOverrideServer, "45.10.20.31");
  ASSERT_TRUE(stub.bound() && override_server.bound());
  const std::string getent = game_copy("/usr/bin/getent");
  int asked = 0;
  for (const char* resolver : {"127.0.0.53", "12.34.56.78"}) {
    SCOPED_TRACE(resolver);
    std::string error;
    games.push_back(spaces.host->spawn(
        with_stub_resolver({getent, "ahostsv4", "game.example.com"}, resolver), error));
    ASSERT_TRUE(games.back()) << error;
    testns::Child& game = *games.back();
    std::string said;
    while (const auto line = game.read_line(15000)) said += *line + "\n";
    EXPECT_EQ(game.wait(5000), std::optional<int>(0)) << said;
    EXPECT_NE(said.find("45.10.20.31"), std::string::npos) << said;
    EXPECT_EQ(said.find("45.10.20.53"), std::string::npos) << said;
    EXPECT_GT(override_server.queries(), asked);
    asked = override_server.queries();
    const std::string log = program_log();
    EXPECT_NE(log.find(std::string(resolver) + ":53 [relayarena.exe"), std::string::npos) << log;
  }
  EXPECT_EQ(stub.queries(), 0);
}

// The same lookup over TCP (the C library's "use-vc", as it asks again when an answer was too long
// for a datagram): the game's connection to the stub is taken by the program, which asks the
// override server each query and writes its answers back on the game's connection; one to a
// resolver of another host is re-addressed to the override server. The stub is never asked.
TEST_F(StubResolverRoutingTest,
       AGamesLookupOverTcpThroughTheLocalStubOrAnyResolverGetsTheOverrides) {
  DnsPeer stub(*spaces.host, "127.0.0.53", "45.10.20.53");
  DnsPeer override_server(*spaces.server, kOverrideServer, "45.10.20.31");
  ASSERT_TRUE(stub.bound() && override_server.bound());
  const std::string getent = game_copy("/usr/bin/getent");
  int asked = 0;
  for (const char* resolver : {"127.0.0.53", "12.34.56.78"}) {
    SCOPED_TRACE(resolver);
    std::string error;
    games.push_back(spaces.host->spawn(
        with_stub_resolver({getent, "ahostsv4", "game.example.com"}, resolver, "use-vc"), error));
    ASSERT_TRUE(games.back()) << error;
    testns::Child& game = *games.back();
    std::string said;
    while (const auto line = game.read_line(15000)) said += *line + "\n";
    EXPECT_EQ(game.wait(5000), std::optional<int>(0)) << said;
    EXPECT_NE(said.find("45.10.20.31"), std::string::npos) << said;
    EXPECT_EQ(said.find("45.10.20.53"), std::string::npos) << said;
    // Asked over TCP, and only so.
    EXPECT_GT(override_server.tcp_queries(), asked);
    asked = override_server.tcp_queries();
    EXPECT_EQ(override_server.queries(), override_server.tcp_queries());
    const std::string log = program_log();
    EXPECT_NE(log.find(std::string(resolver) + ":53 [relayarena.exe"), std::string::npos) << log;
  }
  EXPECT_EQ(stub.queries(), 0);
}

// The same system without an override server for the user's country.
class StubResolverWithoutOverrideTest : public StubResolverRoutingTest {
 protected:
  std::vector<std::string> program_arguments() override { return {}; }
};

// Without the override, a game's lookup over TCP through the local stub still reaches the stub:
// the connection passes the program (which is shown it) and goes on to the resolver asked.
TEST_F(StubResolverWithoutOverrideTest, AGamesLookupOverTcpThroughTheLocalStubIsAnsweredByIt) {
  DnsPeer stub(*spaces.host, "127.0.0.53", "45.10.20.53");
  ASSERT_TRUE(stub.bound());
  const std::string getent = game_copy("/usr/bin/getent");
  std::string error;
  games.push_back(spaces.host->spawn(
      with_stub_resolver({getent, "ahostsv4", "game.example.com"}, "127.0.0.53", "use-vc"), error));
  ASSERT_TRUE(games.back()) << error;
  testns::Child& game = *games.back();
  std::string said;
  while (const auto line = game.read_line(15000)) said += *line + "\n";
  EXPECT_EQ(game.wait(5000), std::optional<int>(0)) << said;
  EXPECT_NE(said.find("45.10.20.53"), std::string::npos) << said;
  EXPECT_GT(stub.tcp_queries(), 0);
  const std::string log = program_log();
  EXPECT_NE(log.find("127.0.0.53:53 [relayarena.exe"), std::string::npos) << log;
}

}  // namespace
