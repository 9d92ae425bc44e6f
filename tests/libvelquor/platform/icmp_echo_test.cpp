/*
 * Checks ICMP echoes from three sides: LinuxIcmpEcho on real or refused sockets, channels that
 * play a script, and match_icmp_reply on hand-built messages. Socket tests pass IcmpSocketProvider
 * a function shaped like ::socket, so a missing permission can be staged on any machine. A channel
 * is opened, then sent on once, and its handler runs while the io_context runs. A context that has
 * run out of work needs restart() before it can run again. Where the machine does not allow a kind
 * of socket, the tests that need it skip or pass over that case.
 */
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <boost/asio/io_context.hpp>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <atomic>

#include "libvelquor/platform/linux_icmp_echo.h"
#include "libvelquor/platform/scripted_icmp_echo.h"
#include "tests/libvelquor/network_map/log_capture.h"
#include "tests/libvelquor/platform/icmp_messages.h"

namespace libvelquor {
namespace {

using Bytes = std::vector<uint8_t>;

// 23 letters a to w, then 9 letters a to i: 32 characters. The terminating null is a 33rd byte,
// which the payload_size of 32 leaves out.
constexpr char kPayload[] = "abcdefghijklmnopqrstuvwabcdefghi";

IcmpEchoRequest loopback_request(uint8_t version) {
  IcmpEchoRequest request;
  request.target.version = version;
  if (version == 4) {
    request.target.ipv4 = 0x7F000001;
  } else {
    std::memset(request.target.ipv6, 0, 16);
    request.target.ipv6[15] = 1;
  }
  request.payload = kPayload;
  request.payload_size = 32;
  return request;
}

// Runs one echo to completion; empty when it could not be started.
std::optional<IcmpEchoResult> run_echo(IcmpEcho& echo, const IcmpEchoRequest& request,
                                       boost::asio::io_context& io_context) {
  // The handler writes to these locals by reference, so the context has to be run before this
  // function returns.
  std::optional<IcmpEchoResult> result;
  int calls = 0;
  const IcmpSendOutcome outcome = echo.send(request, [&](IcmpEchoResult got) {
    ++calls;
    result = std::move(got);
  });
  // Leaving here ends the life of both locals, so this relies on a send that did not start never
  // calling its handler.
  if (outcome.kind != IcmpSendOutcome::started) return std::nullopt;
  // Returns at once, with no handler run, if the context is still stopped from an earlier run;
  // callers that reuse a context restart it first. The count below catches a missing call as well
  // as a second one.
  io_context.run();
  EXPECT_EQ(calls, 1);
  return result;
}

// Whether this process may send echoes of `family` by any means, without disturbing the cache
// of the system provider.
bool system_allows(int family) {
  // A provider of its own, so that whatever open() remembers stays in this probe.
  IcmpSocketProvider probe(&::socket);
  const IcmpSocketProvider::Opened opened = probe.open(family);
  if (opened.fd >= 0) ::close(opened.fd);
  return opened.fd >= 0;
}

// Sets errno before returning -1, as a failing ::socket does, because the provider can learn the
// reason only from there.
int refuse_all(int, int, int) {
  errno = EACCES;
  return -1;
}

int refuse_datagram(int domain, int type, int protocol) {
  // The low four bits hold the socket type; flags such as SOCK_NONBLOCK and SOCK_CLOEXEC sit above
  // them. SOCK_DGRAM | SOCK_CLOEXEC still compares equal to SOCK_DGRAM after the mask.
  if ((type & 0xF) == SOCK_DGRAM) {
    errno = EACCES;
    return -1;
  }
  return ::socket(domain, type, protocol);
}

int refuse_raw(int domain, int type, int protocol) {
  if ((type & 0xF) == SOCK_RAW) {
    errno = EPERM;
    return -1;
  }
  return ::socket(domain, type, protocol);
}

// EMFILE means the process is out of descriptors, not that it lacks permission, so it must take a
// different path from the refusals above.
int too_many_files(int, int, int) {
  errno = EMFILE;
  return -1;
}

TEST(LinuxIcmpEchoTest, LoopbackAnswersIpv4) {
  // Quiet the one-time line about a missing permission.
  testing::LogCapture log;
  if (!system_allows(AF_INET)) GTEST_SKIP() << "neither ICMP datagram nor raw sockets allowed";
  boost::asio::io_context io_context;
  LinuxIcmpEcho echo(io_context);
  ASSERT_EQ(echo.open(4), 0);
  const auto result = run_echo(echo, loopback_request(4), io_context);
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(result->wait_error.empty());
  EXPECT_TRUE(result->has_reply);
  EXPECT_EQ(result->status, IcmpReplyStatus::success);
  // An echo without an answer reports 1000 ms in the permission test below, so a smaller time fits
  // only a real reply.
  EXPECT_LT(result->round_trip_ms, 1000u);
}

TEST(LinuxIcmpEchoTest, LoopbackAnswersIpv6) {
  testing::LogCapture log;
  if (!system_allows(AF_INET6)) GTEST_SKIP() << "no ICMPv6 socket for this process";
  boost::asio::io_context io_context;
  LinuxIcmpEcho echo(io_context);
  ASSERT_EQ(echo.open(6), 0);
  const auto result = run_echo(echo, loopback_request(6), io_context);
  // The socket may be allowed while ::1 has no route, for instance with IPv6 disabled on the
  // loopback device. The send then does not start and run_echo returns empty.
  if (!result) GTEST_SKIP() << "::1 is not reachable here";
  EXPECT_TRUE(result->has_reply);
  EXPECT_EQ(result->status, IcmpReplyStatus::success);
  EXPECT_LT(result->round_trip_ms, 1000u);
}

// Each kind of socket alone must be enough; the other one is refused by a stand-in socket().
TEST(LinuxIcmpEchoTest, EitherSocketKindAloneAnswers) {
  struct Case {
    const char* name;
    IcmpSocketProvider::SocketFunction function;
    bool raw;
  };
  for (const Case& test_case :
       {Case{"raw only", &refuse_datagram, true}, Case{"datagram only", &refuse_raw, false}}) {
    SCOPED_TRACE(test_case.name);
    IcmpSocketProvider provider(test_case.function);
    const IcmpSocketProvider::Opened opened = provider.open(AF_INET);
    // Moves on instead of skipping the test, so the other kind is still tried.
    if (opened.fd < 0) continue;  // this system does not allow that kind
    ::close(opened.fd);
    EXPECT_EQ(opened.raw, test_case.raw);
    boost::asio::io_context io_context;
    LinuxIcmpEcho echo(io_context, provider);
    ASSERT_EQ(echo.open(4), 0);
    const auto result = run_echo(echo, loopback_request(4), io_context);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->has_reply);
    EXPECT_EQ(result->status, IcmpReplyStatus::success);
  }
}

// The unprivileged path is what most systems use, but this machine may not allow it: exercise it
// in a private network namespace of a child process, whose own ping_group_range and loopback
// device the test may set without touching the machine's settings.
TEST(LinuxIcmpEchoTest, DatagramSocketAnswersInPrivateNetworkNamespace) {
  // An exit code of its own lets the parent tell a skip from the failures: 1 when the channel did
  // not open, 2 when no answer came.
  constexpr int kSkipped = 77;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child is a copy of the whole test runner. _exit ends it without running exit handlers,
    // flushing copied output buffers or going on to the remaining tests.
    if (::unshare(CLONE_NEWNET) != 0) ::_exit(kSkipped);
    {
      std::ofstream range("/proc/sys/net/ipv4/ping_group_range");
      range << "0 2147483647";
      // The stream buffers the text, so a refusal by the kernel may show only when close() flushes
      // it; the check has to come after.
      range.close();
      if (!range) ::_exit(kSkipped);
    }
    // A new network namespace starts with its loopback device down. This socket serves only as a
    // handle for the ioctl that brings it up.
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq request = {};
    std::strcpy(request.ifr_name, "lo");
    request.ifr_flags = IFF_UP;
    if (fd < 0 || ::ioctl(fd, SIOCSIFFLAGS, &request) != 0) ::_exit(kSkipped);
    ::close(fd);

    // A process privileged enough for unshare can usually open raw sockets too; refusing them
    // forces the datagram path.
    IcmpSocketProvider provider(&refuse_raw);
    boost::asio::io_context io_context;
    LinuxIcmpEcho echo(io_context, provider);
    if (echo.open(4) != 0) ::_exit(1);
    std::optional<IcmpEchoResult> result;
    // The outcome is not checked here: if the send does not start, result stays empty and the
    // child exits with 2.
    echo.send(loopback_request(4), [&](IcmpEchoResult got) { result = std::move(got); });
    io_context.run();
    const bool answered = result && result->has_reply && result->status == IcmpReplyStatus::success;
    ::_exit(answered ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child killed by a signal has no exit code, so a crash fails here instead of being read as a
  // result.
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kSkipped) GTEST_SKIP() << "no private network namespace here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A refused permission is no error of open(): the channel opens with 0, and the echo completes
// like an unanswered one, with no wait_error and 1000 ms. Both rounds share one provider, and the
// single log line is expected for the two together.
TEST(LinuxIcmpEchoTest, WithoutPermissionEveryEchoReportsNoAnswerAndOneLogLine) {
  testing::LogCapture log;
  IcmpSocketProvider provider(&refuse_all);
  boost::asio::io_context io_context;
  for (int i = 0; i < 2; ++i) {
    LinuxIcmpEcho echo(io_context, provider);
    ASSERT_EQ(echo.open(4), 0);
    const auto result = run_echo(echo, loopback_request(4), io_context);
    // run() left the context stopped; without this the second round would return before its
    // handler was called.
    io_context.restart();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->has_reply);
    EXPECT_TRUE(result->wait_error.empty());
    EXPECT_EQ(result->round_trip_ms, 1000u);
  }
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("net.ipv4.ping_group_range"), std::string::npos);
}

// A system that allows echoes only later (its ping_group_range set meanwhile) is used at the next
// echo, without a restart of the program.
std::atomic<bool> g_permitted{false};
// A function shaped like ::socket has no room for state of its own, so the switch is a global.
int refused_until_permitted(int domain, int type, int protocol) {
  if (g_permitted) return ::socket(domain, type, protocol);
  errno = EACCES;
  return -1;
}

TEST(LinuxIcmpEchoTest, APermissionGrantedLaterIsUsedAtTheNextEcho) {
  testing::LogCapture log;
  if (!system_allows(AF_INET)) GTEST_SKIP() << "neither ICMP datagram nor raw sockets allowed";
  // Set here as well as at the end, since a failed ASSERT leaves the test before the last line.
  g_permitted = false;
  IcmpSocketProvider provider(&refused_until_permitted);
  const IcmpSocketProvider::Opened refused = provider.open(AF_INET);
  EXPECT_TRUE(refused.unavailable);
  // Still refused while the flag is off; the same call succeeds once it is on, which shows that a
  // refusal is not remembered for good.
  EXPECT_FALSE(provider.available(AF_INET));
  g_permitted = true;
  EXPECT_TRUE(provider.available(AF_INET));
  boost::asio::io_context io_context;
  LinuxIcmpEcho echo(io_context, provider);
  ASSERT_EQ(echo.open(4), 0);
  const auto result = run_echo(echo, loopback_request(4), io_context);
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(result->has_reply);
  EXPECT_EQ(log.errors().size(), 1u) << "the missing permission is logged once";
  g_permitted = false;
}

// Unlike a refused permission, which open() turns into 0, any other errno such as EMFILE comes
// back to the caller.
TEST(LinuxIcmpEchoTest, OtherSocketFailureIsReturned) {
  IcmpSocketProvider provider(&too_many_files);
  boost::asio::io_context io_context;
  LinuxIcmpEcho echo(io_context, provider);
  EXPECT_EQ(echo.open(4), EMFILE);
}

TEST(LinuxIcmpEchoTest, SecondSendOnOneChannelIsRefused) {
  testing::LogCapture log;
  IcmpSocketProvider provider(&refuse_all);
  boost::asio::io_context io_context;
  LinuxIcmpEcho echo(io_context, provider);
  ASSERT_EQ(echo.open(4), 0);
  EXPECT_EQ(echo.send(loopback_request(4), [](IcmpEchoResult) {}).kind, IcmpSendOutcome::started);
  // The context has not run yet, so the first echo is still pending when the second is tried.
  EXPECT_EQ(echo.send(loopback_request(4), [](IcmpEchoResult) {}).kind, IcmpSendOutcome::failed);
  io_context.run();
}

TEST(LinuxIcmpEchoTest, DestroyedContextReleasesPendingHandlerUncalled) {
  testing::LogCapture log;
  IcmpSocketProvider provider(&refuse_all);
  // The handler holds a copy of the token. A count back at 1 proves the handler was destroyed, and
  // not merely left uncalled.
  auto token = std::make_shared<int>(0);
  bool called = false;
  {
    // The context is never run. Locals go in reverse order, so the channel is destroyed before the
    // context.
    boost::asio::io_context io_context;
    LinuxIcmpEcho echo(io_context, provider);
    ASSERT_EQ(echo.open(4), 0);
    echo.send(loopback_request(4), [token, &called](IcmpEchoResult) { called = true; });
  }
  EXPECT_FALSE(called);
  EXPECT_EQ(token.use_count(), 1);
}

// Three channels meet two steps: the first gets the 17 ms reply, the second fails to open with
// EPERM, and the third finds the script empty and reports no reply.
TEST(ScriptedIcmpEchoTest, PlaysStepsInOrderAndRecordsRequests) {
  auto script = IcmpEchoScript::create();
  IcmpEchoScript::Step reply;
  reply.result.has_reply = true;
  reply.result.status = IcmpReplyStatus::success;
  reply.result.round_trip_ms = 17;
  script->push(reply);
  IcmpEchoScript::Step refused;
  refused.open_error = EPERM;
  script->push(refused);

  set_icmp_echo_factory(script->factory());
  boost::asio::io_context io_context;
  auto first = make_icmp_echo(io_context);
  auto second = make_icmp_echo(io_context);
  auto third = make_icmp_echo(io_context);
  // The factory is global, so it is reset as soon as the channels exist; later tests would
  // otherwise get scripted ones.
  set_icmp_echo_factory(nullptr);

  ASSERT_EQ(first->open(4), 0);
  const auto result = run_echo(*first, loopback_request(4), io_context);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->round_trip_ms, 17u);
  EXPECT_EQ(second->open(6), EPERM);
  // Without a step left a channel answers nothing.
  ASSERT_EQ(third->open(4), 0);
  io_context.restart();
  const auto silent = run_echo(*third, loopback_request(4), io_context);
  ASSERT_TRUE(silent.has_value());
  EXPECT_FALSE(silent->has_reply);

  // One record for each channel, including the one that failed to open, which keeps its version
  // but is not marked as sent.
  ASSERT_EQ(script->recorded().size(), 3u);
  EXPECT_EQ(script->recorded()[0].opened_version, 4);
  EXPECT_EQ(script->recorded()[0].target.ipv4, 0x7F000001u);
  EXPECT_EQ(script->recorded()[0].payload, kPayload);
  EXPECT_TRUE(script->recorded()[0].sent);
  EXPECT_EQ(script->recorded()[1].opened_version, 6);
  EXPECT_FALSE(script->recorded()[1].sent);
}

TEST(ScriptedIcmpEchoTest, HeldResultsWaitForRelease) {
  auto script = IcmpEchoScript::create();
  IcmpEchoScript::Step held;
  held.hold = true;
  held.result.has_reply = true;
  held.result.round_trip_ms = 3;
  script->push(held);
  set_icmp_echo_factory(script->factory());
  boost::asio::io_context io_context;
  auto echo = make_icmp_echo(io_context);
  set_icmp_echo_factory(nullptr);

  int calls = 0;
  ASSERT_EQ(echo->open(4), 0);
  echo->send(loopback_request(4), [&](IcmpEchoResult) { ++calls; });
  // Returns although a result is held, so a held result does not keep the context busy.
  io_context.run();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(script->held(), 1u);
  script->release_held();
  io_context.restart();
  io_context.run();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace libvelquor

namespace libvelquor {
namespace {

// Received messages, as a raw IPv4 socket delivers them (IP header first).
class IcmpReplyMatchTest : public ::testing::Test {
 protected:
  static Bytes ipv4_header() { return velquor_test::icmp_messages::ipv4_header(); }
  static Bytes echo(uint8_t type, uint16_t identifier, uint16_t sequence) {
    return velquor_test::icmp_messages::echo(type, identifier, sequence);
  }
  static Bytes join(std::initializer_list<Bytes> chunks) {
    return velquor_test::icmp_messages::join(chunks);
  }
  // The filter always expects identifier 0x1234 and sequence 7; the cases vary the message around
  // these two values.
  static std::optional<IcmpReplyStatus> judge(const Bytes& message, bool raw = true,
                                              int family = AF_INET, bool from_target = true) {
    const IcmpReplyFilter filter = {family, raw, 0x1234, 7, from_target};
    return match_icmp_reply(message.data(), message.size(), filter);
  }
};

TEST_F(IcmpReplyMatchTest, JudgesAnswersAndErrorReports) {
  const Bytes reply = join({ipv4_header(), echo(0, 0x1234, 7), Bytes(32, 'a')});
  // An error report carries no identifier of its own, so it is matched by the request it quotes:
  // IP header, then an echo of type 8. With the outer header and the 8-byte error header that
  // makes 20 + 8 + 20 + 8 = 56 bytes.
  const Bytes quoted = join({ipv4_header(), echo(8, 0x1234, 7)});
  struct Case {
    const char* name;
    Bytes message;
    std::optional<IcmpReplyStatus> expected;
  };
  // The low half of the first byte gives the header length in 4-byte words. 0x4F claims 60 bytes
  // in a 21-byte message, and 0x41 claims 4, below the minimum of 20. The truncated quote ends
  // after 3 bytes, before the identifier at offset 4.
  const Case cases[] = {
      {"answer", reply, IcmpReplyStatus::success},
      {"own request looped back", join({ipv4_header(), echo(8, 0x1234, 7)}), std::nullopt},
      {"other identifier", join({ipv4_header(), echo(0, 0x9999, 7)}), std::nullopt},
      {"other sequence", join({ipv4_header(), echo(0, 0x1234, 8)}), std::nullopt},
      {"network unreachable", join({ipv4_header(), Bytes{3, 0, 0, 0, 0, 0, 0, 0}, quoted}),
       IcmpReplyStatus::destination_network_unreachable},
      {"host unreachable", join({ipv4_header(), Bytes{3, 1, 0, 0, 0, 0, 0, 0}, quoted}),
       IcmpReplyStatus::other},
      {"time exceeded", join({ipv4_header(), Bytes{11, 0, 0, 0, 0, 0, 0, 0}, quoted}),
       IcmpReplyStatus::ttl_expired},
      {"error about someone else's echo",
       join({ipv4_header(), Bytes{3, 0, 0, 0, 0, 0, 0, 0}, ipv4_header(), echo(8, 1, 7)}),
       std::nullopt},
      {"error with truncated quote",
       join({ipv4_header(), Bytes{3, 0, 0, 0, 0, 0, 0, 0}, ipv4_header(), Bytes{8, 0, 0}}),
       std::nullopt},
      {"header length past the end",
       Bytes{0x4F, 0, 0, 0, 0, 0, 0, 0, 64, 1, 0, 0, 127, 0, 0, 1, 127, 0, 0, 1, 0}, std::nullopt},
      {"header length below minimum", join({Bytes{0x41}, Bytes(19, 0), echo(0, 0x1234, 7)}),
       std::nullopt},
      {"only an IP header", ipv4_header(), std::nullopt},
      {"empty", Bytes{}, std::nullopt},
  };
  for (const Case& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    EXPECT_EQ(judge(test_case.message), test_case.expected);
  }
  // The same bytes passed as the first case, so only the sender makes the difference.
  EXPECT_EQ(judge(reply, true, AF_INET, false), std::nullopt) << "answer from another host";
}

TEST_F(IcmpReplyMatchTest, DatagramAndIpv6SocketsDeliverNoIpHeader) {
  // On an ICMP datagram socket the kernel sets the identifier and delivers only that socket's
  // replies, so 0 is accepted in place of 0x1234. The sequence must still match.
  EXPECT_EQ(judge(echo(0, 0, 7), false), IcmpReplyStatus::success) << "kernel-chosen identifier";
  EXPECT_EQ(judge(echo(0, 0, 8), false), std::nullopt);
  EXPECT_EQ(judge(Bytes{0, 0, 0}, false), std::nullopt);
  EXPECT_EQ(judge(echo(129, 0x1234, 7), true, AF_INET6), IcmpReplyStatus::success);
  // A raw ICMPv6 socket strips the outer IPv6 header, but an error still quotes the 40-byte header
  // of the original packet.
  const Bytes quoted6 = join({velquor_test::icmp_messages::ipv6_header(), echo(128, 0x1234, 7)});
  EXPECT_EQ(judge(join({Bytes{1, 0, 0, 0, 0, 0, 0, 0}, quoted6}), true, AF_INET6),
            IcmpReplyStatus::destination_network_unreachable);
  // Type 3 is time exceeded in ICMPv6 but destination unreachable in IPv4, so the family decides
  // the verdict.
  EXPECT_EQ(judge(join({Bytes{3, 0, 0, 0, 0, 0, 0, 0}, quoted6}), true, AF_INET6),
            IcmpReplyStatus::ttl_expired);
  // 30 bytes are too few for the quoted 40-byte header, so there is no echo to compare.
  EXPECT_EQ(judge(join({Bytes{1, 0, 0, 0, 0, 0, 0, 0}, Bytes(30, 0)}), true, AF_INET6),
            std::nullopt);
}

}  // namespace
}  // namespace libvelquor
