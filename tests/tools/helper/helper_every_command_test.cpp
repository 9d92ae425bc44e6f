// Every command velquor-helper's dispatcher answers, each with a second user beside the served
// one. The helper is asked every command number its header can carry; those it does not answer
// as unknown must be the table's commands, no more and no fewer, and each row of the table names
// the cases of this program that try the command against a second user's socket, process, flow
// or helper on the kernel, or says why the command touches nothing that is a user's own. A new
// command without its row fails here. The cases the table names that live in this file: the
// rules and the bypasses beside a second user's game, the uplink's shaping between two users'
// helpers, and a priority given back to a game whose number the kernel gave to a second user's
// process. Needs root (CI runs as root); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"
#include "tests/tools/helper/helper_test_client.h"
#include "tests/tools/helper/two_users_fixture.h"

// Named, as the test files of one program are compiled together.
namespace every_command_test {

using namespace velquor_helper;
using helper_test::Answer;
using helper_test::Client;
using helper_test::endpoint;
using helper_test::kLocal4;
using helper_test::kPeer4;
using helper_test::kPeerPort;
using helper_test::receive;
using helper_test::waiting;

// One command and what stands for it: the cases ("Suite.Name", of this program) in which a
// second user's thing is put before it, or why it has nothing of a user's to touch.
struct Row {
  Command command;
  std::vector<std::string> cases;
  std::string why;
};

const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      {Command::hello, {}, "answers the helper's version and features; it names nothing"},
      {Command::routing_start,
       {"HelperOwnerSteeringTest.TwoUidsOfTheSameLowBitsAreSteeredApart"},
       {}},
      {Command::routing_stop,
       {"HelperPidReuseTest.AReleasedNumberGivenToAnotherUsersProcessLeavesThatProcessWhereItIs",
        "HelperPidReuseTest.AtTheEndWhatIsNotTheUsersGoesNowhereTheUserHasASay",
        "HelperSecondUserPidTest.APriorityComesBackOnlyToTheGameThatWasRaised"},
       {}},
      {Command::set_rules,
       {"HelperSecondUserTest.TheRulesAndTheBypassesLeaveTheSecondUsersGameAlone",
        "HelperOwnerSteeringTest.ASetUserIdProgramOfTheGameIsNotHandedToTheUsersProgram"},
       {}},
      {Command::move_process,
       {"HelperSecondUserPidTest.APriorityComesBackOnlyToTheGameThatWasRaised",
        "HelperRefusalTest.WhatTheHelperDidNotMakeIsNotItsToTouch",
        "HelperPidReuseTest.AMoveWhoseProcessEndsAndWhoseNumberIsTakenAgainMovesNothing"},
       {}},
      {Command::release_process,
       {"HelperPidReuseTest.AReleasedNumberGivenToAnotherUsersProcessLeavesThatProcessWhereItIs"},
       {}},
      {Command::bypass_flow,
       {"HelperSecondUserTest.TheRulesAndTheBypassesLeaveTheSecondUsersGameAlone"},
       {}},
      {Command::bypass_socket,
       {"HelperSecondUserTest.TheRulesAndTheBypassesLeaveTheSecondUsersGameAlone"},
       {}},
      {Command::forget_socket,
       {"HelperSecondUserTest.TheRulesAndTheBypassesLeaveTheSecondUsersGameAlone"},
       {}},
      {Command::reply_socket,
       {"HelperTwoUsersTest.NoCommandActsInTheNameOfTheSecondUsersSocket"},
       {}},
      {Command::send_as, {"HelperTwoUsersTest.NoCommandActsInTheNameOfTheSecondUsersSocket"}, {}},
      {Command::set_game_names,
       {"HelperSecondUserTest.TheRulesAndTheBypassesLeaveTheSecondUsersGameAlone",
        "BirthMarks.OnlyTheServedUsersGameSocketsInTheHelpersNamespaceAreMarkedAtBirth",
        "HelperOwnerSteeringTest.ASetUserIdProgramOfTheGameIsNotHandedToTheUsersProgram"},
       {}},
      {Command::close_tcp, {"HelperRefusalTest.OnlyTheServedUsersOwnConnectionsAreClosed"}, {}},
      {Command::shaping_start,
       {"HelperSecondUserTest.TheUplinksShapingIsOneHelpersAndTakesNoOtherUsersFlow"},
       {}},
      {Command::shaping_stop,
       {"HelperSecondUserTest.TheUplinksShapingIsOneHelpersAndTakesNoOtherUsersFlow"},
       {}},
      {Command::class_add,
       {"HelperSecondUserTest.TheUplinksShapingIsOneHelpersAndTakesNoOtherUsersFlow"},
       {}},
      {Command::class_change,
       {"HelperSecondUserTest.TheUplinksShapingIsOneHelpersAndTakesNoOtherUsersFlow"},
       {}},
      {Command::class_delete,
       {"HelperSecondUserTest.TheUplinksShapingIsOneHelpersAndTakesNoOtherUsersFlow"},
       {}},
      {Command::class_stats,
       {"HelperSecondUserTest.TheUplinksShapingIsOneHelpersAndTakesNoOtherUsersFlow"},
       {}},
      {Command::classify_flow,
       {"HelperSecondUserTest.TheUplinksShapingIsOneHelpersAndTakesNoOtherUsersFlow"},
       {}},
      {Command::page_out,
       {"HelperSecondUserPidTest.APriorityComesBackOnlyToTheGameThatWasRaised",
        "HelperPageOutTest.AnotherUsersProcessIsRefusedAndKeepsItsMemory"},
       {}},
      {Command::drop_caches,
       {},
       "names nothing: it empties the machine's clean page cache, every user's alike, which the "
       "kernel fills again; no user's process, socket or file is read or written"},
      {Command::compact_memory,
       {},
       "names nothing: it moves the machine's free memory together, every user's alike; no user's "
       "process, socket or file is read or written"},
      {Command::set_priority,
       {"HelperSecondUserPidTest.APriorityComesBackOnlyToTheGameThatWasRaised"},
       {}},
      {Command::set_route_metric,
       {},
       "the metrics of the main table's default routes through an interface of the helper's "
       "network namespace: the system's order of its interfaces, which is no user's own (only "
       "that namespace's interfaces: "
       "HelperRouteMetricsTest.OnlyTheOrdersMetricsOfThisNamespacesInterfacesAreTaken)"},
      {Command::set_eee,
       {},
       "a physical network adapter's setting, the machine's, which is no user's own (only the "
       "physical adapters of the helper's namespace: "
       "HelperDeviceControlsTest.EnergyEfficientEthernetOnlyForThePhysicalAdaptersOfItsNamespace)"},
      {Command::set_amdgpu_control,
       {},
       "a control of a graphics card of the machine, which is no user's own (only the program's "
       "own values: HelperDeviceControlsTest.TheAmdgpuControlsTakeTheirOwnValuesOnly)"},
      {Command::watch_packets,
       {"HelperPacketWatchTest.TheRelayCarriesNoPacketOfASecondUsersSocketOnTheSamePort"},
       {}},
      {Command::prefetch_service,
       {},
       "a system service of the helper's own choice of unit, the machine's: stopped and given back "
       "as it was; no user's process, socket or file is named"},
  };
  return table;
}

// The cases this program has, by "Suite.Name".
std::set<std::string> registered_cases() {
  std::set<std::string> names;
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      names.insert(std::string(suite.name()) + "." + suite.GetTestInfo(j)->name());
    }
  }
  return names;
}

std::string named(std::uint16_t command) {
  return std::to_string(command) + " (" + command_name(command) + ")";
}

// Each row names a case that this program runs, or says why instead; one row a command.
TEST(HelperEveryCommandTable, EachRowNamesCasesOfThisProgramOrWhyNoneIsNeeded) {
  const std::set<std::string> cases = registered_cases();
  std::set<std::uint16_t> seen;
  for (const Row& row : rows()) {
    const auto command = static_cast<std::uint16_t>(row.command);
    SCOPED_TRACE(named(command));
    EXPECT_TRUE(seen.insert(command).second) << "a second row";
    EXPECT_NE(row.cases.empty(), row.why.empty()) << "a row has cases or a reason, not both";
    for (const std::string& name : row.cases) {
      EXPECT_EQ(cases.count(name), 1u) << name << " is no case of this program";
      EXPECT_EQ(name.find("DISABLED_"), std::string::npos) << name;
    }
  }
}

// The real helper asked every number: a body of one byte fits no command's layout, so that a
// command it knows is refused as malformed before it does anything, and one it does not know is
// answered as unknown.
TEST(HelperEveryCommandTable, TheDispatcherAnswersTheCommandsOfTheTableAndNoOther) {
  VQ_NEED_NETWORK_NAMESPACES();
  std::string error;
  const auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  // Its log (a line a refused request) goes to a file of the test's own.
  helper_test::HelperLog log;
  const auto helper = log.start(*ns, error);
  ASSERT_TRUE(helper) << error;
  Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());

  const std::uint8_t malformed[] = {0xa5};
  std::set<std::uint16_t> answered;
  for (std::uint32_t number = 0; number <= 0xffff; ++number) {
    const auto command = static_cast<std::uint16_t>(number);
    const Answer answer = client.raw(encode(command, number + 1, malformed));
    ASSERT_FALSE(answer.closed) << "the helper hung up at " << named(command);
    if (answer.status == Status::unknown_command) continue;
    answered.insert(command);
    EXPECT_EQ(answer.status, Status::bad_arguments) << named(command);
    EXPECT_TRUE(answer.fds.empty()) << named(command);
    for (int fd : answer.fds) ::close(fd);
  }
  std::set<std::uint16_t> tabled;
  for (const Row& row : rows()) tabled.insert(static_cast<std::uint16_t>(row.command));
  for (const std::uint16_t command : answered) {
    EXPECT_EQ(tabled.count(command), 1u)
        << named(command) << " is answered but has no row: give it a case with a second user";
  }
  for (const std::uint16_t command : tabled) {
    EXPECT_EQ(answered.count(command), 1u)
        << named(command) << " has a row but the dispatcher does not answer it";
  }
  // Still served after all of them, with nothing set up.
  EXPECT_EQ(client.call(Command::hello, HelloBody{}).status, Status::ok);
  EXPECT_EQ(helper_test::tables_in(*ns).find("velquor_"), std::string::npos);
}

bool wait_until(const std::function<bool()>& done, int limit_ms = 10000) {
  for (int waited = 0; waited < limit_ms; waited += 5) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

// The served user's helper, a second user, and the second user's own helper where a case starts
// one; games of either user from a copy of the game program that both reach.
class HelperSecondUserTest : public helper_test::TwoUsersNamespace {
 protected:
  void SetUp() override {
    TwoUsersNamespace::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    char pattern[] = "/tmp/vq-second-user-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder = pattern;
    ::chmod(pattern, 0755);
  }
  void TearDown() override {
    games.clear();
    second_helper.reset();
    TwoUsersNamespace::TearDown();
    if (!folder.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  }

  // A game of `user` in the namespace that says it is ready; null on failure.
  testns::Child* start_game(unsigned user) {
    const std::string copy = folder + "/game";
    std::error_code ignored;
    if (!std::filesystem::exists(copy)) {
      std::filesystem::copy_file(VQ_STEER_GAME_PROGRAM, copy, ignored);
      ::chmod(copy.c_str(), 0755);
    }
    const std::string id = std::to_string(user);
    std::string error;
    auto child = ns->spawn(
        {"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups", copy}, error);
    EXPECT_TRUE(child) << error;
    if (!child) return nullptr;
    const std::optional<std::string> ready = child->read_line();
    EXPECT_EQ(ready.value_or("(nothing)"), "ready");
    if (ready != "ready") return nullptr;
    games.push_back(std::move(child));
    return games.back().get();
  }
  // The port a game sent its datagram from, or 0.
  static int sent_from(testns::Child& game, const std::string& to) {
    if (!game.send_line("udp " + to)) return 0;
    const std::optional<std::string> line = game.read_line();
    EXPECT_TRUE(line && line->rfind("sent ", 0) == 0) << line.value_or("(nothing)");
    return line && line->rfind("sent ", 0) == 0 ? std::stoi(line->substr(5)) : 0;
  }
  // The second user's helper in the same namespace, and its program's connection.
  Client second_program() {
    std::string error;
    second_helper = velquor_test::HelperProcess::start(*ns, error, {}, second);
    EXPECT_TRUE(second_helper) << error;
    std::optional<Client> client;
    if (second_helper) {
      EXPECT_TRUE(ns->run_as(second, [&] { client.emplace(second_helper->socket_path()); }));
    }
    if (!client) client.emplace("");
    return std::move(*client);
  }

  // The served user's helper's map of classified IPv4 flows (UDP sockets, or TCP connections),
  // as the rule language lists it.
  std::string shaping_map(const char* map = "udp4") {
    std::string listing, error;
    ns->run([&] {
      NftRuleset nft;
      nft.query("list map netdev velquor_shape_" + std::to_string(uid) + " " + map, listing, error);
    });
    return listing;
  }
  bool classified(int port) {
    return shaping_map().find(std::string(kLocal4) + " . " + std::to_string(port) + " :") !=
           std::string::npos;
  }

  std::string folder;
  std::vector<std::unique_ptr<testns::Child>> games;
  std::unique_ptr<velquor_test::HelperProcess> second_helper;
};

// The rules steer every datagram of the selected processes, named as games or moved; the second
// user's game of the same name, not moved, sends past them to its server, and the program's
// bypasses that name the second user's socket leave its datagrams as they were.
TEST_F(HelperSecondUserTest, TheRulesAndTheBypassesLeaveTheSecondUsersGameAlone) {
  Client client = program();
  ASSERT_TRUE(client.connected());
  Answer started = client.call(Command::routing_start);
  ASSERT_EQ(started.status, Status::ok) << started.detail;
  ASSERT_EQ(started.fds.size(), kRoutingSockets);
  // Where the program is handed its games' IPv4 datagrams.
  const int handed = started.fds[2];
  RuleRecord rule;
  rule.protocol = 17;
  rule.direction = 2;
  rule.action = static_cast<std::uint8_t>(RuleAction::divert);
  const auto rules = encode_rules(std::span(&rule, 1));
  ASSERT_EQ(client.call(Command::set_rules, std::span<const std::uint8_t>(rules)).status,
            Status::ok);
  // Both games run the same program; where the kernel runs socket programs its name marks the
  // served user's sockets at their birth.
  const auto names = encode_game_names({"game"});
  const Status named =
      client.call(Command::set_game_names, std::span<const std::uint8_t>(names)).status;
  EXPECT_TRUE(named == Status::ok || named == Status::unavailable) << static_cast<int>(named);

  testns::Child* mine = start_game(uid);
  testns::Child* theirs = start_game(second);
  ASSERT_TRUE(mine && theirs);
  ProcessBody process;
  process.pid = static_cast<std::uint32_t>(mine->pid());
  ASSERT_EQ(client.call(Command::move_process, process).status, Status::ok);
  process.pid = static_cast<std::uint32_t>(theirs->pid());
  EXPECT_EQ(client.call(Command::move_process, process).status, Status::refused);

  // The second user's own socket at a port of its own, beside the games.
  const int beside = helper_test::udp_socket(*ns, second, kLocal4, 41301);
  ASSERT_GE(beside, 0);
  const std::string to = std::string(kPeer4) + " " + std::to_string(kPeerPort);
  const auto second_users_datagrams_go_direct = [&](const char* when) {
    SCOPED_TRACE(when);
    const int port = sent_from(*theirs, to);
    ASSERT_NE(port, 0);
    const auto direct = receive(remote4);
    ASSERT_TRUE(direct) << "the second user's game's datagram did not reach its server";
    EXPECT_EQ(direct->port, port);
    helper_test::send_to(beside, kPeer4, kPeerPort, 21);
    const auto own = receive(remote4);
    ASSERT_TRUE(own) << "the second user's socket's datagram did not reach its server";
    EXPECT_EQ(own->port, 41301);
    EXPECT_EQ(own->size, 21u);
    EXPECT_EQ(waiting(handed), 0) << "a datagram of the second user's was handed to the program";
    // The served user's game is still steered: what the rules do, they do.
    const int steered = sent_from(*mine, to);
    const auto taken = receive(handed);
    ASSERT_TRUE(taken) << "the served user's game's datagram was not handed to the program";
    EXPECT_EQ(taken->port, steered);
    EXPECT_EQ(waiting(remote4), 0);
  };
  second_users_datagrams_go_direct("with the rules");

  FlowBody flow;
  flow.local = endpoint(kLocal4, 41301);
  flow.remote = endpoint(kPeer4, kPeerPort);
  SocketBody socket;
  socket.local = endpoint(kLocal4, 41301);
  EXPECT_EQ(client.call(Command::bypass_flow, flow).status, Status::ok);
  EXPECT_EQ(client.call(Command::bypass_socket, socket).status, Status::ok);
  second_users_datagrams_go_direct("with the second user's socket and flow bypassed");
  socket.add = 0;
  EXPECT_EQ(client.call(Command::forget_socket, socket).status, Status::ok);
  second_users_datagrams_go_direct("with the second user's socket forgotten");
  ::close(beside);
  for (int fd : started.fds) ::close(fd);
}

// The classes of the tc listing of `device` in `ns`, by their ids ("5651:5").
std::set<std::string> classes_of(const testns::Namespace& ns, const std::string& device) {
  std::set<std::string> ids;
  for (const std::string& line :
       testns::command_lines(ns, {"/usr/sbin/tc", "class", "show", "dev", device})) {
    std::istringstream words(line);
    std::string kind, type, id;
    words >> kind >> type >> id;
    if (kind == "class") ids.insert(id);
  }
  return ids;
}

std::string root_qdisc_of(const testns::Namespace& ns, const std::string& device) {
  for (const std::string& line :
       testns::command_lines(ns, {"/usr/sbin/tc", "qdisc", "show", "dev", device})) {
    if (line.find(" root ") != std::string::npos) return line;
  }
  return {};
}

// The uplink has one queueing, which the helper of one user holds with its classes while it
// shapes: the second user's helper is told the uplink is taken, and neither user's program
// classifies, changes or removes what is the other's.
TEST_F(HelperSecondUserTest, TheUplinksShapingIsOneHelpersAndTakesNoOtherUsersFlow) {
  std::string error;
  ASSERT_TRUE(ns->add_default_route(kPeer4, error)) << error;
  Client client = program();
  ASSERT_TRUE(client.connected());
  const Answer started = client.call(Command::shaping_start);
  if (started.status == Status::unavailable) {
    GTEST_SKIP() << "no traffic shaping here (facility " << started.detail << ")";
  }
  ASSERT_EQ(started.status, Status::ok) << started.detail;
  ClassBody slow;
  slow.minor = 5;
  slow.outbound = 2000;
  slow.inbound = 2000;
  ASSERT_EQ(client.call(Command::class_add, slow).status, Status::ok);
  const int mine = helper_test::udp_socket(*ns, uid, "0.0.0.0", 41311, {true, false});
  ASSERT_GE(mine, 0);
  ClassifyBody flow;
  flow.protocol = 17;
  flow.minor = 5;
  flow.local = endpoint(kLocal4, 41311);
  EXPECT_EQ(client.call(Command::classify_flow, flow).status, Status::ok);
  const std::set<std::string> classes = classes_of(*ns, "vqw0");
  ASSERT_EQ(classes.count("5651:5"), 1u) << "the class was not made";

  Client other = second_program();
  ASSERT_TRUE(other.connected());
  EXPECT_EQ(other.call(Command::shaping_start).status, Status::busy);
  EXPECT_EQ(classes_of(*ns, "vqw0"), classes) << "the second user's start took the first's classes";
  // The second user's program has no shaping: nothing of the first's is its to touch.
  for (const Command command :
       {Command::class_add, Command::class_change, Command::class_delete, Command::class_stats}) {
    EXPECT_EQ(other.call(command, slow).status, Status::not_started)
        << command_name(static_cast<std::uint16_t>(command));
  }
  EXPECT_EQ(other.call(Command::classify_flow, flow).status, Status::not_started);
  EXPECT_EQ(other.call(Command::shaping_stop).status, Status::ok);
  EXPECT_EQ(classes_of(*ns, "vqw0"), classes) << "the second user's stop took the first's classes";

  // The second user's sockets beside the served user's: on the same port bound to the address
  // itself, on a port the served user's socket had until it closed, and on a port of their own.
  // The table matches a flow by its ports alone: what became the second user's leaves its class,
  // while what stays the served user's stays in it.
  const int kept = helper_test::udp_socket(*ns, uid, "0.0.0.0", 41313);
  int closed = helper_test::udp_socket(*ns, uid, "0.0.0.0", 41314);
  ASSERT_GE(kept, 0);
  ASSERT_GE(closed, 0);
  for (const int port : {41313, 41314}) {
    flow.local = endpoint(kLocal4, port);
    EXPECT_EQ(client.call(Command::classify_flow, flow).status, Status::ok) << port;
  }
  ASSERT_TRUE(classified(41311) && classified(41313) && classified(41314)) << shaping_map();
  ::close(closed);
  const int narrower = helper_test::udp_socket(*ns, second, kLocal4, 41311, {true, false});
  const int after = helper_test::udp_socket(*ns, second, "0.0.0.0", 41314);
  const int theirs = helper_test::udp_socket(*ns, second, kLocal4, 41312);
  ASSERT_GE(narrower, 0);
  ASSERT_GE(after, 0);
  ASSERT_GE(theirs, 0);
  EXPECT_TRUE(wait_until([&] { return !classified(41311) && !classified(41314); }))
      << "the second user's flows stay in the served user's class: " << shaping_map();
  EXPECT_TRUE(classified(41313)) << shaping_map();
  for (const int port : {41311, 41312, 41314}) {
    flow.local = endpoint(kLocal4, port);
    EXPECT_EQ(client.call(Command::classify_flow, flow).status, Status::not_ours) << port;
  }
  // A class this helper did not add, as another helper's would be.
  ClassBody unknown = slow;
  unknown.minor = 6;
  EXPECT_EQ(client.call(Command::class_change, unknown).status, Status::not_ours);
  EXPECT_EQ(client.call(Command::class_delete, unknown).status, Status::not_ours);
  EXPECT_EQ(client.call(Command::class_stats, unknown).status, Status::not_ours);
  for (const int fd : {narrower, after, theirs, kept}) ::close(fd);

  // A connection the served user's program classified leaves its class once it has ended: its
  // ends are the kernel's to give again.
  std::uint16_t server_port = 0;
  const int server = testns::listen_tcp(*peer, kPeer4, server_port);
  ASSERT_GE(server, 0);
  int connection = -1;
  int client_port = 0;
  ns->run_as(uid, [&] {
    connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    helper_test::SocketAddress to = helper_test::socket_address(kPeer4, server_port);
    if (::connect(connection, to.get(), to.length) != 0) return;
    helper_test::SocketAddress local;
    local.length = sizeof(local.storage);
    ::getsockname(connection, local.get(), &local.length);
    client_port = ntohs(reinterpret_cast<sockaddr_in&>(local.storage).sin_port);
  });
  ASSERT_NE(client_port, 0) << "no connection";
  const int accepted = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
  ClassifyBody tcp;
  tcp.protocol = 6;
  tcp.minor = 5;
  tcp.local = endpoint(kLocal4, client_port);
  tcp.remote = endpoint(kPeer4, server_port);
  EXPECT_EQ(client.call(Command::classify_flow, tcp).status, Status::ok);
  const auto connection_classified = [&] {
    return shaping_map("tcp4").find(std::string(kLocal4) + " . " + std::to_string(client_port) +
                                    " . ") != std::string::npos;
  };
  EXPECT_TRUE(connection_classified()) << shaping_map("tcp4");
  // This end closes first, so that the kernel keeps only its time-wait record.
  ::close(connection);
  ::close(accepted);
  ::close(server);
  EXPECT_TRUE(wait_until([&] { return !connection_classified(); }))
      << "an ended connection stays in its class: " << shaping_map("tcp4");

  // Once the first stops, the second may shape; then the first is told the uplink is taken, and
  // its stop leaves the second's queueing.
  EXPECT_EQ(client.call(Command::shaping_stop).status, Status::ok);
  EXPECT_EQ(root_qdisc_of(*ns, "vqw0").find("htb 5651:"), std::string::npos);
  ASSERT_EQ(other.call(Command::shaping_start).status, Status::ok);
  ASSERT_EQ(other.call(Command::class_add, slow).status, Status::ok);
  const std::set<std::string> seconds = classes_of(*ns, "vqw0");
  EXPECT_EQ(client.call(Command::shaping_start).status, Status::busy);
  EXPECT_EQ(client.call(Command::shaping_stop).status, Status::ok);
  EXPECT_EQ(classes_of(*ns, "vqw0"), seconds);
  EXPECT_NE(root_qdisc_of(*ns, "vqw0").find("htb 5651:"), std::string::npos);
  ::close(mine);
}

// The numbers of processes in a pid namespace of the test's own (pid_space), the helper among
// them, with its log in a file of the test's: a game's number given to the second user's process
// once the game has ended.
class HelperSecondUserPidTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string error;
    ns = testns::Namespace::create(error);
    ASSERT_TRUE(ns) << error;
    uid = 64000 + static_cast<unsigned>(::getpid() % 1000);
    second = uid + 1000;
    char pattern[] = "/tmp/vq-second-pid-XXXXXX";
    ASSERT_TRUE(::mkdtemp(pattern));
    runtime = pattern;
    ASSERT_EQ(::chown(pattern, uid, static_cast<gid_t>(-1)), 0);
    char log_pattern[] = "/tmp/vq-second-pid-log-XXXXXX";
    const int log_fd = ::mkstemp(log_pattern);
    ASSERT_GE(log_fd, 0);
    log_path = log_pattern;
    // The helpers the namespace starts write their log where its first process's standard error
    // goes.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(log_fd, STDERR_FILENO);
    space = ns->spawn({VQ_PID_SPACE, velquor_test::helper_program()}, error);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(log_fd);
    ASSERT_TRUE(space) << error;
    const std::optional<std::string> ready = space->read_line();
    ASSERT_TRUE(ready) << "the pid namespace did not start";
    if (*ready != "ready") {
      if (testns::required()) FAIL() << "no pid namespace: " << *ready;
      GTEST_SKIP() << "no pid namespace can be made here: " << *ready;
    }
    // The namespace's first process, whose namespace the others share.
    pid_namespace = pid_namespace_of_child(space->pid());
    ASSERT_FALSE(pid_namespace.empty());
  }
  void TearDown() override {
    if (space) {
      if (helper > 0) ask("stop " + std::to_string(helper));
      space.reset();
    }
    if (!runtime.empty()) std::filesystem::remove_all(runtime);
    if (!log_path.empty()) ::unlink(log_path.c_str());
  }

  static std::string pid_namespace_of(pid_t pid) {
    char target[256] = {};
    const std::string link = "/proc/" + std::to_string(pid) + "/ns/pid";
    const ssize_t n = ::readlink(link.c_str(), target, sizeof(target) - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
  }
  static std::string status_field(pid_t pid, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind(field + ":", 0) == 0) return line.substr(field.size() + 1);
    }
    return {};
  }
  static std::string pid_namespace_of_child(pid_t parent) {
    std::string found;
    wait_until([&] {
      for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = std::stoi(name);
        std::istringstream ppid(status_field(pid, "PPid"));
        pid_t number = 0;
        if (ppid >> number && number == parent) {
          found = pid_namespace_of(pid);
          return !found.empty();
        }
      }
      return false;
    });
    return found;
  }
  // The test's own number of the namespace's process `number`; 0 when there is none.
  pid_t outside(pid_t number) const {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      const std::string name = entry.path().filename();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      const pid_t pid = std::stoi(name);
      std::istringstream numbers(status_field(pid, "NSpid"));
      std::vector<pid_t> each;
      for (pid_t n = 0; numbers >> n;) each.push_back(n);
      if (each.size() >= 2 && each.back() == number && pid_namespace_of(pid) == pid_namespace) {
        return pid;
      }
    }
    return 0;
  }
  std::string ask(const std::string& request) {
    EXPECT_TRUE(space->send_line(request));
    return space->read_line().value_or("no answer to " + request);
  }
  pid_t spawn(unsigned user, pid_t number) {
    const std::string pid =
        ask("spawn " + std::to_string(user) + " " + std::to_string(number) + " -");
    return pid.rfind("error", 0) == 0 ? 0 : std::stoi(pid);
  }
  std::string socket_path() const { return runtime + "/velquor/helper.socket"; }
  void start_helper() {
    ::unlink(socket_path().c_str());
    const std::string pid = ask("helper " + std::to_string(uid) + " " + runtime);
    ASSERT_EQ(pid.find("error"), std::string::npos) << pid;
    helper = std::stoi(pid);
    struct stat info {};
    ASSERT_TRUE(wait_until([&] { return ::stat(socket_path().c_str(), &info) == 0; }))
        << "the helper made no socket";
  }
  // SIGTERM to the helper: the line its stop wrote.
  std::string stop_helper() {
    EXPECT_EQ(ask("stop " + std::to_string(helper)), "0");
    helper = 0;
    std::ifstream in(log_path);
    std::string line, last;
    while (std::getline(in, line)) {
      if (line.find("stopping: ") != std::string::npos) last = line;
    }
    return last;
  }
  std::unique_ptr<Client> program() {
    std::unique_ptr<Client> client;
    EXPECT_TRUE(ns->run_as(uid, [&] { client = std::make_unique<Client>(socket_path()); }));
    return client && client->connected() ? std::move(client) : nullptr;
  }

  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<testns::Child> space;
  std::string pid_namespace;
  std::string runtime;
  std::string log_path;
  pid_t helper = 0;
  unsigned uid = 0;
  unsigned second = 0;
};

int nice_of(pid_t pid) {
  errno = 0;
  return ::getpriority(PRIO_PROCESS, static_cast<id_t>(pid));
}

// The helper gives a raised game its nice value back as routing ends, and says so, only where
// that game is still there: a game that ended gets nothing back, and the second user's process
// that took its number keeps its own nice value. No process of the second user's is raised,
// moved or paged out for the served user's program.
TEST_F(HelperSecondUserPidTest, APriorityComesBackOnlyToTheGameThatWasRaised) {
  const struct Case {
    const char* name;
    bool game_ends;
  } cases[] = {
      {"the game still runs at the stop", false},
      {"the game ended and its number is the second user's", true},
  };
  pid_t number = 400;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    number += 20;
    start_helper();
    std::unique_ptr<Client> client = program();
    ASSERT_TRUE(client) << "the program cannot reach the helper";
    Answer started = client->call(Command::routing_start);
    for (int fd : started.fds) ::close(fd);
    if (started.status == Status::unavailable) {
      GTEST_SKIP() << "no routing here (facility " << started.detail << ")";
    }
    ASSERT_EQ(started.status, Status::ok) << started.detail;

    const pid_t game = spawn(uid, number);
    const pid_t strangers = spawn(second, number + 1);
    ASSERT_EQ(game, number);
    ASSERT_EQ(strangers, number + 1);
    const pid_t strangers_outside = outside(strangers);
    ASSERT_NE(strangers_outside, 0);
    ASSERT_EQ(::setpriority(PRIO_PROCESS, static_cast<id_t>(strangers_outside), 7), 0);

    // The second user's process is none of the program's.
    ProcessBody process;
    process.pid = static_cast<std::uint32_t>(strangers);
    EXPECT_EQ(client->call(Command::move_process, process).status, Status::refused);
    EXPECT_EQ(client->call(Command::page_out, process).status, Status::refused);
    for (const int nice : {-5, 5}) {
      PriorityBody priority;
      priority.pid = static_cast<std::uint32_t>(strangers);
      priority.nice = nice;
      EXPECT_EQ(client->call(Command::set_priority, priority).status, Status::refused) << nice;
    }
    EXPECT_EQ(nice_of(strangers_outside), 7);

    // The game's own nice value, which the suite's may make other than 0.
    const pid_t game_outside = outside(game);
    ASSERT_NE(game_outside, 0);
    const int before = nice_of(game_outside);
    process.pid = static_cast<std::uint32_t>(game);
    ASSERT_EQ(client->call(Command::move_process, process).status, Status::ok);
    PriorityBody raise;
    raise.pid = static_cast<std::uint32_t>(game);
    raise.nice = -5;
    ASSERT_EQ(client->call(Command::set_priority, raise).status, Status::ok);
    EXPECT_EQ(nice_of(outside(game)), -5);

    pid_t later = 0;
    pid_t later_outside = 0;
    if (c.game_ends) {
      ASSERT_EQ(ask("kill " + std::to_string(game)), "ok");
      later = spawn(second, number);
      ASSERT_EQ(later, number) << "the number was not given again";
      later_outside = outside(later);
      ASSERT_NE(later_outside, 0);
      ASSERT_EQ(::setpriority(PRIO_PROCESS, static_cast<id_t>(later_outside), 3), 0);
    }
    const std::string stopped = stop_helper();
    EXPECT_NE(stopped.find("stopping: everything set up is undone"), std::string::npos) << stopped;
    if (c.game_ends) {
      EXPECT_EQ(stopped.find("the games' priorities"), std::string::npos) << stopped;
      EXPECT_EQ(nice_of(later_outside), 3) << "the second user's process was given the game's";
      ASSERT_EQ(ask("kill " + std::to_string(later)), "ok");
    } else {
      EXPECT_NE(stopped.find("the games' priorities"), std::string::npos) << stopped;
      EXPECT_EQ(nice_of(game_outside), before);
      ASSERT_EQ(ask("kill " + std::to_string(game)), "ok");
    }
    EXPECT_EQ(nice_of(strangers_outside), 7);
    ASSERT_EQ(ask("kill " + std::to_string(strangers)), "ok");
  }
}

}  // namespace every_command_test
