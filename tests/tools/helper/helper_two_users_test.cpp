// velquor-helper beside a second user of the same network namespace: no command acts in the name
// of the second user's socket, beside which lies the uid user's v6-only socket on the same port,
// or a socket of the uid that shares the port through SO_REUSEADDR. The real helper serves the
// uid user in a network namespace of its own, with a peer across a veth wire. Needs root (CI
// runs as root); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/tools/helper/two_users_fixture.h"

// Named, as the test files of one program are compiled together.
namespace two_users_test {

using namespace velquor_helper;
using helper_test::Answer;
using helper_test::Client;
using helper_test::endpoint;
using helper_test::receive;
using helper_test::udp_socket;
using helper_test::waiting;

using helper_test::kLocal4;
using helper_test::kLocal6;
using helper_test::kPeer4;
using helper_test::kPeer6;
using helper_test::kPeerPort;

class HelperTwoUsersTest : public helper_test::TwoUsersNamespace {
 protected:
  void TearDown() override {
    if (waiter > 0) velquor_test::end_waiting_process(waiter);
    TwoUsersNamespace::TearDown();
  }

  pid_t waiter = 0;
};

TEST_F(HelperTwoUsersTest, NoCommandActsInTheNameOfTheSecondUsersSocket) {
  Client client = program();
  ASSERT_TRUE(client.connected());
  Answer started = client.call(Command::routing_start);
  ASSERT_EQ(started.status, Status::ok) << started.detail;
  for (int fd : started.fds) ::close(fd);

  // The uid user's sockets, steered with the process that holds them: a v6-only one on port
  // 41201, one on 41202 that lets others reuse its address, and one of its own for the answers
  // that go through.
  const int v6only = udp_socket(*ns, uid, "::", 41201, {false, true});
  const int shared = udp_socket(*ns, uid, "0.0.0.0", 41202, {true, false});
  const int own = udp_socket(*ns, uid, "0.0.0.0", 41203);
  ASSERT_GE(v6only, 0);
  ASSERT_GE(shared, 0);
  ASSERT_GE(own, 0);
  ns->run([&] { waiter = velquor_test::waiting_process_of(uid); });
  ProcessBody process;
  process.pid = static_cast<std::uint32_t>(waiter);
  ASSERT_EQ(client.call(Command::move_process, process).status, Status::ok);
  // The second user's beside them: IPv4 on the v6-only socket's port, and on the shared port
  // bound to the address itself.
  const int beside = udp_socket(*ns, second, "0.0.0.0", 41201);
  const int narrower = udp_socket(*ns, second, kLocal4, 41202, {true, false});
  ASSERT_GE(beside, 0);
  ASSERT_GE(narrower, 0);

  const auto send_as = [&](const Endpoint& from, const Endpoint& to) {
    const auto datagram = encode_send_as(from, to, std::vector<std::uint8_t>(20, 0x33));
    return client.call(Command::send_as, std::span<const std::uint8_t>(datagram)).status;
  };
  // The uid user's own: the v6-only socket over IPv6, and its own IPv4 socket.
  EXPECT_EQ(send_as(endpoint(kLocal6, 41201), endpoint(kPeer6, kPeerPort)), Status::ok);
  const auto v6 = receive(remote6);
  ASSERT_TRUE(v6);
  EXPECT_EQ(v6->port, 41201);

  const struct Case {
    const char* name;
    Endpoint from;
    Endpoint to;
  } sends[] = {
      {"from the second user's socket beside the v6-only one", endpoint(kLocal4, 41201),
       endpoint(kPeer4, kPeerPort)},
      {"from the second user's socket on the shared port", endpoint(kLocal4, 41202),
       endpoint(kPeer4, kPeerPort)},
      {"a local resolver's answer to the second user's socket beside the v6-only one",
       endpoint("127.0.0.53", 53), endpoint(kLocal4, 41201)},
      {"a local resolver's answer to the second user's socket on the shared port",
       endpoint("127.0.0.53", 53), endpoint(kLocal4, 41202)},
  };
  for (const Case& c : sends) EXPECT_EQ(send_as(c.from, c.to), Status::not_ours) << c.name;
  // What the uid user may send still goes, and it is the uid the peer gets.
  EXPECT_EQ(send_as(endpoint(kLocal4, 41203), endpoint(kPeer4, kPeerPort)), Status::ok);
  const auto v4 = receive(remote4);
  ASSERT_TRUE(v4);
  EXPECT_EQ(v4->port, 41203);
  EXPECT_EQ(waiting(beside), 0);
  EXPECT_EQ(waiting(narrower), 0);

  // No answer socket for a flow of the second user's sockets.
  for (const int port : {41201, 41202}) {
    ReplySocketBody reply;
    reply.bind = endpoint("192.0.2.7", 53);
    reply.peer = endpoint(kLocal4, port);
    const Answer answer = client.call(Command::reply_socket, reply);
    EXPECT_EQ(answer.status, Status::not_ours) << port;
    for (int fd : answer.fds) ::close(fd);
  }
  for (int fd : {v6only, shared, own, beside, narrower}) ::close(fd);
}

}  // namespace two_users_test
