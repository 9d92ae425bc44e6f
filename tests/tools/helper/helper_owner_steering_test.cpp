// Whose sockets the steering takes, on the kernel: only the served user's own. A set-user-id
// program that the user's moved game starts stays in the game's control group (and may be
// marked at its birth) but its connection is not handed to the user's program; and two helpers
// of one network namespace serving uids that share their low 16 bits (U and U + 65536) have
// marks, policy rules and tables of their own, so that neither user's program is handed the
// other's game traffic. The real helpers, in a network namespace of the test's own with a peer
// across a veth wire. Needs root (CI runs as root); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/helper/two_users_fixture.h"

// Named, as the test files of one program are compiled together.
namespace owner_steering_test {

using namespace velquor_helper;
using helper_test::Answer;
using helper_test::Client;
using helper_test::kPeer4;
using helper_test::kPeerPort;
using helper_test::receive;
using helper_test::waiting;

// Pending connections of a listener within `limit_ms`.
bool readable(int fd, int limit_ms) {
  pollfd ready{fd, POLLIN, 0};
  return ::poll(&ready, 1, limit_ms) > 0;
}

// Takes the connection a listener holds; its peer's port, or 0.
int accepted_port(int listener) {
  sockaddr_in from{};
  socklen_t length = sizeof(from);
  const int fd = ::accept4(listener, reinterpret_cast<sockaddr*>(&from), &length, SOCK_CLOEXEC);
  if (fd < 0) return 0;
  ::close(fd);
  return ntohs(from.sin_port);
}

std::vector<std::uint8_t> divert_all(std::uint8_t protocol) {
  // Of the top group, to any address: every flow that reaches the steering.
  RuleRecord rule;
  rule.protocol = protocol;
  rule.direction = 2;
  rule.action = static_cast<std::uint8_t>(RuleAction::divert);
  return encode_rules(std::span(&rule, 1));
}

// The word after `word` on each policy rule of a mark (the system's own rules have none).
std::set<std::string> numbers_after(const std::vector<std::string>& lines,
                                    const std::string& word) {
  std::set<std::string> found;
  const std::regex pattern(word + " (\\S+)");
  for (const std::string& line : lines) {
    std::smatch match;
    if (line.find("fwmark") != std::string::npos && std::regex_search(line, match, pattern)) {
      found.insert(match[1]);
    }
  }
  return found;
}

class HelperOwnerSteeringTest : public helper_test::TwoUsersNamespace {
 protected:
  void SetUp() override {
    TwoUsersNamespace::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    char pattern[] = "/tmp/vq-steer-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder = pattern;
    ::chmod(pattern, 0755);
  }
  void TearDown() override {
    games.clear();
    TwoUsersNamespace::TearDown();
    if (!folder.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  }

  // A game of `user` in the namespace that says it is ready; null on failure.
  testns::Child* start_game(const std::vector<std::string>& argv) {
    std::string error;
    auto child = ns->spawn(argv, error);
    EXPECT_TRUE(child) << error;
    if (!child) return nullptr;
    const std::optional<std::string> ready = child->read_line();
    EXPECT_EQ(ready.value_or("(nothing)"), "ready");
    if (ready != "ready") return nullptr;
    games.push_back(std::move(child));
    return games.back().get();
  }
  std::vector<std::string> as(unsigned user, const std::string& program) {
    const std::string id = std::to_string(user);
    return {"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups", program};
  }
  // The game program where every user reaches it.
  std::string game_copy() {
    const std::string copy = folder + "/game";
    std::filesystem::copy_file(VQ_STEER_GAME_PROGRAM, copy,
                               std::filesystem::copy_options::overwrite_existing);
    ::chmod(copy.c_str(), 0755);
    return copy;
  }
  // The served user's game, and a set-user-id root copy of it at folder/suid, on a file system
  // that honours the bit in a mount namespace of the game's own; the game is started without
  // no_new_privs, so that what it starts of the copy runs as root.
  testns::Child* game_with_root_copy() {
    const std::string id = std::to_string(uid);
    const std::string script =
        "mount -t tmpfs -o mode=0755 vq-suid \"$0\" && cp \"$1\" \"$0/game\" && "
        "cp \"$1\" \"$0/suid\" && chmod 0755 \"$0/game\" && chmod 4755 \"$0/suid\" && "
        "exec /usr/bin/setpriv --reuid=" +
        id + " --regid=" + id + " --clear-groups \"$0/game\"";
    return start_game({"/usr/bin/unshare", "--mount", "--propagation", "private", "/bin/sh", "-c",
                       script, folder, VQ_STEER_GAME_PROGRAM});
  }
  // The port a line "euid 0 port PORT" names (a program that ran as root), or 0.
  static int root_port(const std::optional<std::string>& line) {
    const std::string head = "euid 0 port ";
    EXPECT_TRUE(line && line->rfind(head, 0) == 0)
        << line.value_or("(nothing)") << ": the set-user-id program did not run as root";
    return line && line->rfind(head, 0) == 0 ? std::stoi(line->substr(head.size())) : 0;
  }
  static bool move(Client& client, pid_t pid) {
    ProcessBody process;
    process.pid = static_cast<std::uint32_t>(pid);
    return client.call(Command::move_process, process).status == Status::ok;
  }

  std::string folder;
  std::vector<std::unique_ptr<testns::Child>> games;
};

TEST_F(HelperOwnerSteeringTest, ASetUserIdProgramOfTheGameIsNotHandedToTheUsersProgram) {
  Client client = program();
  ASSERT_TRUE(client.connected());
  Answer started = client.call(Command::routing_start);
  ASSERT_EQ(started.status, Status::ok) << started.detail;
  ASSERT_EQ(started.fds.size(), static_cast<std::size_t>(kRoutingSockets));
  const int listener = started.fds[0];
  const auto rules = divert_all(6);
  ASSERT_EQ(client.call(Command::set_rules, std::span<const std::uint8_t>(rules)).status,
            Status::ok);
  // The set-user-id copy is marked at its birth too where the kernel runs socket programs: its
  // real uid is the user's.
  const auto names = encode_game_names({"suid"});
  client.call(Command::set_game_names, std::span<const std::uint8_t>(names));

  std::uint16_t port = 0;
  const int server = testns::listen_tcp(*peer, kPeer4, port);
  ASSERT_GE(server, 0);

  testns::Child* game = game_with_root_copy();
  ASSERT_TRUE(game);
  ASSERT_TRUE(move(client, game->pid()));

  const std::string to = std::string(kPeer4) + " " + std::to_string(port);
  ASSERT_TRUE(game->send_line("run " + folder + "/suid tcp " + to));
  const int root = root_port(game->read_line());
  ASSERT_NE(root, 0);
  EXPECT_EQ(game->read_line().value_or(""), "ran 0");
  EXPECT_FALSE(readable(listener, 0)) << "the root program's connection went to the user's program";
  ASSERT_TRUE(readable(server, 3000)) << "the root program's connection did not reach its server";
  EXPECT_EQ(accepted_port(server), root);

  // The user's own game's connection is still the program's.
  ASSERT_TRUE(game->send_line("tcp " + to));
  const std::optional<std::string> own = game->read_line();
  ASSERT_TRUE(own && own->rfind("connected ", 0) == 0) << own.value_or("(nothing)");
  ASSERT_TRUE(readable(listener, 3000)) << "the game's connection was not handed to the program";
  EXPECT_EQ(accepted_port(listener), std::stoi(own->substr(std::string("connected ").size())));
  EXPECT_FALSE(readable(server, 0));
  ::close(server);
  for (int fd : started.fds) ::close(fd);
}

// Where packets arrive no socket's owner can be matched: a received datagram is shown only on a
// flow whose sending the owner match let through.
TEST_F(HelperOwnerSteeringTest, WhatASetUserIdProgramOfTheGameReceivesIsNotHandedToTheProgram) {
  Client client = program();
  ASSERT_TRUE(client.connected());
  Answer started = client.call(Command::routing_start);
  ASSERT_EQ(started.status, Status::ok) << started.detail;
  ASSERT_EQ(started.fds.size(), static_cast<std::size_t>(kRoutingSockets));
  // Where the program is handed its games' received IPv4 datagrams.
  const int shown = started.fds[4];
  // Every datagram that arrives for a socket of the top group is shown.
  RuleRecord rule;
  rule.protocol = 17;
  rule.direction = 1;
  rule.action = static_cast<std::uint8_t>(RuleAction::divert);
  const auto rules = encode_rules(std::span(&rule, 1));
  ASSERT_EQ(client.call(Command::set_rules, std::span<const std::uint8_t>(rules)).status,
            Status::ok);
  const auto names = encode_game_names({"suid"});
  client.call(Command::set_game_names, std::span<const std::uint8_t>(names));
  testns::Child* game = game_with_root_copy();
  ASSERT_TRUE(game);
  ASSERT_TRUE(move(client, game->pid()));
  const std::string to = std::string(kPeer4) + " " + std::to_string(kPeerPort);

  // The root program's datagram goes out, and the server's answer comes back to it alone.
  ASSERT_TRUE(game->send_line("run " + folder + "/suid udp " + to));
  const int root = root_port(game->read_line());
  ASSERT_NE(root, 0);
  const auto sent = receive(remote4);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->port, root);
  // Nor may the program answer it in the server's stead from the sockets it was handed (their
  // mark lets their datagrams reach the selected sockets on their flows only): the first
  // datagram the root program receives is the server's.
  helper_test::send_to(started.fds[2], helper_test::kLocal4, root, 11);
  helper_test::send_to(remote4, helper_test::kLocal4, root, 30);
  EXPECT_EQ(game->read_line().value_or(""), "received 30");
  EXPECT_EQ(game->read_line().value_or(""), "ran 0");
  EXPECT_EQ(waiting(shown), 0) << "the root program's datagram was handed to the user's program";

  // The answer to the user's own game is still shown.
  ASSERT_TRUE(game->send_line("udp " + to));
  const std::optional<std::string> own = game->read_line();
  ASSERT_TRUE(own && own->rfind("sent ", 0) == 0) << own.value_or("(nothing)");
  const int own_port = std::stoi(own->substr(5));
  const auto out = receive(remote4);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->port, own_port);
  helper_test::send_to(remote4, helper_test::kLocal4, own_port, 40);
  const auto answer = receive(shown);
  ASSERT_TRUE(answer) << "the answer to the game was not shown";
  EXPECT_EQ(answer->size, 40u);
  EXPECT_EQ(answer->port, kPeerPort);
  for (int fd : started.fds) ::close(fd);
}

TEST_F(HelperOwnerSteeringTest, TwoUidsOfTheSameLowBitsAreSteeredApart) {
  const unsigned other = uid + 0x10000;
  char marks_folder[] = "/tmp/vq-marks-XXXXXX";
  ASSERT_NE(::mkdtemp(marks_folder), nullptr);
  std::string error;
  auto second_helper =
      velquor_test::HelperProcess::start(*ns, error, {"--marks-dir", marks_folder}, other);
  ASSERT_TRUE(second_helper) << error;

  const auto rules_of = [&](const char* family) {
    return testns::command_lines(*ns, {"/usr/sbin/ip", family, "rule", "show"});
  };
  Client first = program();
  ASSERT_TRUE(first.connected());
  Answer first_started = first.call(Command::routing_start);
  ASSERT_EQ(first_started.status, Status::ok) << first_started.detail;
  const std::set<std::string> first_marks = numbers_after(rules_of("-4"), "fwmark");
  ASSERT_EQ(first_marks.size(), 1u);

  std::optional<Client> second;
  ASSERT_TRUE(ns->run_as(other, [&] { second.emplace(second_helper->socket_path()); }));
  ASSERT_TRUE(second->connected());
  Answer second_started = second->call(Command::routing_start);
  ASSERT_EQ(second_started.status, Status::ok) << second_started.detail;

  // Each its own rule and table in both families; the first's is still there.
  for (const char* family : {"-4", "-6"}) {
    const std::vector<std::string> lines = rules_of(family);
    const std::set<std::string> marks = numbers_after(lines, "fwmark");
    EXPECT_EQ(marks.size(), 2u) << family;
    EXPECT_EQ(numbers_after(lines, "lookup").size(), 2u) << family;
    for (const std::string& mark : first_marks) EXPECT_EQ(marks.count(mark), 1u) << family;
  }

  const auto rules = divert_all(17);
  for (Client* client : {&first, &*second}) {
    ASSERT_EQ(client->call(Command::set_rules, std::span<const std::uint8_t>(rules)).status,
              Status::ok);
  }
  const std::string game = game_copy();
  testns::Child* first_game = start_game(as(uid, game));
  testns::Child* second_game = start_game(as(other, game));
  ASSERT_TRUE(first_game && second_game);
  ASSERT_TRUE(move(first, first_game->pid()));
  ASSERT_TRUE(move(*second, second_game->pid()));

  // Where each program is handed its games' IPv4 datagrams: the third socket it was given (after
  // the TCP listeners of both families).
  const int first_socket = first_started.fds[2];
  const int second_socket = second_started.fds[2];
  const std::string to = std::string(kPeer4) + " " + std::to_string(kPeerPort);
  const struct Case {
    const char* whose;
    testns::Child* game;
    int own;
    int others;
  } cases[] = {{"the first user's", first_game, first_socket, second_socket},
               {"the second user's", second_game, second_socket, first_socket}};
  for (const Case& c : cases) {
    ASSERT_TRUE(c.game->send_line("udp " + to));
    const std::optional<std::string> sent = c.game->read_line();
    ASSERT_TRUE(sent && sent->rfind("sent ", 0) == 0) << c.whose << ": " << sent.value_or("");
    const auto datagram = receive(c.own);
    ASSERT_TRUE(datagram) << c.whose << " game's datagram did not reach its program";
    EXPECT_EQ(datagram->port, std::stoi(sent->substr(5))) << c.whose;
    EXPECT_EQ(waiting(c.others), 0) << c.whose << " game's datagram reached the other program";
  }
  EXPECT_EQ(waiting(remote4), 0) << "a game's datagram went past its program";

  // The second's end leaves the first's rule.
  for (int fd : second_started.fds) ::close(fd);
  second.reset();
  second_helper.reset();
  EXPECT_EQ(numbers_after(rules_of("-4"), "fwmark"), first_marks);
  for (int fd : first_started.fds) ::close(fd);
  std::error_code ignored;
  std::filesystem::remove_all(marks_folder, ignored);
}

}  // namespace owner_steering_test
