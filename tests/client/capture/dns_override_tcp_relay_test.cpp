// DNS over TCP for the override: the framing of a stream into its messages, and the relay that
// answers a connection's queries with a server's answers, against a server on the loopback: each
// query of the stream is asked however the reads cut it, each answer comes back framed, a close
// of either side reaches the other, and what is not DNS, a server that cannot be reached, an
// idle connection and connections beyond the bound end the connection.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "client/capture/dns_override_tcp_relay.h"
#include "client/capture/dns_tcp_framer.h"
#include "tests/support/dns_messages.h"
#include "tests/support/test_sockets.h"

namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

Bytes framed(const Bytes& message) {
  Bytes out;
  EXPECT_TRUE(DnsTcpFramer::frame(message, out));
  return out;
}

Bytes joined(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

Bytes query_of(std::uint16_t id) {
  return testdns::build(testdns::query("game.example.com", 1, id));
}
Bytes answer_of(std::uint16_t id, const std::string& address = "45.10.20.31") {
  return testdns::build(testdns::response("game.example.com", {testdns::a(address)}, 1, id));
}

TEST(DnsTcpFramer, EachMessageLeavesWholeHoweverTheReadsCutTheStream) {
  const Bytes first = query_of(0x1111);
  const Bytes second = query_of(0x2222);
  const Bytes both = joined({framed(first), framed(second)});
  const Bytes largest(DnsTcpFramer::kMaxMessage, 0x5a);
  struct Case {
    const char* name;
    std::vector<Bytes> reads;
    std::vector<Bytes> messages;
    std::size_t held;
  };
  const Case cases[] = {
      {"one message in one read", {framed(first)}, {first}, 0},
      {"the length cut after its first byte",
       {Bytes(both.begin(), both.begin() + 1), Bytes(both.begin() + 1, both.end())},
       {first, second},
       0},
      {"the message cut in its middle",
       {Bytes(both.begin(), both.begin() + 9), Bytes(both.begin() + 9, both.end())},
       {first, second},
       0},
      {"two messages in one read", {both}, {first, second}, 0},
      {"a message and the start of the next",
       {Bytes(both.begin(), both.end() - 3)},
       {first},
       2 + second.size() - 3},
      {"only a length's first byte", {Bytes{0x00}}, {}, 1},
      {"an empty message", {Bytes{0x00, 0x00}}, {Bytes{}}, 0},
      {"the largest message in reads of 4096 bytes", {}, {largest}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Bytes> reads = c.reads;
    if (reads.empty()) {
      const Bytes stream = framed(largest);
      for (std::size_t at = 0; at < stream.size(); at += 4096) {
        reads.emplace_back(stream.begin() + at,
                           stream.begin() + std::min(at + 4096, stream.size()));
      }
    }
    DnsTcpFramer framer;
    std::vector<Bytes> got;
    for (const Bytes& read : reads) {
      for (Bytes& message : framer.feed(read)) got.push_back(std::move(message));
      // Never more than a length and the largest message.
      EXPECT_LE(framer.held(), DnsTcpFramer::kLengthBytes + DnsTcpFramer::kMaxMessage);
    }
    EXPECT_EQ(got, c.messages);
    EXPECT_EQ(framer.held(), c.held);
  }

  // Byte by byte, the two messages still leave whole, each at its last byte.
  DnsTcpFramer framer;
  std::vector<std::size_t> completed_at;
  for (std::size_t at = 0; at < both.size(); ++at) {
    if (!framer.feed({&both[at], 1}).empty()) completed_at.push_back(at);
  }
  EXPECT_EQ(completed_at, (std::vector<std::size_t>{first.size() + 1, both.size() - 1}));

  Bytes out;
  EXPECT_FALSE(DnsTcpFramer::frame(Bytes(DnsTcpFramer::kMaxMessage + 1), out));
  EXPECT_TRUE(out.empty());
}

// Blocking ends of the test's own, each wait guarded against hangs (not a timing check).
constexpr int kGuardMs = 30000;

bool readable(int fd) {
  pollfd one{fd, POLLIN, 0};
  return ::poll(&one, 1, kGuardMs) == 1;
}

std::optional<Bytes> read_exact(int fd, std::size_t n) {
  Bytes out(n);
  std::size_t got = 0;
  while (got < n) {
    if (!readable(fd)) return std::nullopt;
    const ssize_t r = ::recv(fd, out.data() + got, n - got, 0);
    if (r <= 0) return std::nullopt;
    got += static_cast<std::size_t>(r);
  }
  return out;
}

std::optional<Bytes> read_framed(int fd) {
  const auto length = read_exact(fd, 2);
  if (!length) return std::nullopt;
  return read_exact(fd, (std::size_t{(*length)[0]} << 8) | (*length)[1]);
}

// True when the peer closed (or reset) the connection with nothing more to read.
bool closed_by_peer(int fd) {
  if (!readable(fd)) return false;
  std::uint8_t byte;
  return ::recv(fd, &byte, 1, 0) <= 0;
}

void send_all(int fd, const Bytes& bytes) {
  ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL),
            static_cast<ssize_t>(bytes.size()));
}

sockaddr_in address_of(const asio::ip::tcp::endpoint& endpoint) {
  sockaddr_in in{};
  in.sin_family = AF_INET;
  in.sin_port = htons(endpoint.port());
  const auto bytes = endpoint.address().to_v4().to_bytes();
  std::memcpy(&in.sin_addr, bytes.data(), 4);
  return in;
}

int connect_to(const asio::ip::tcp::endpoint& endpoint) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in in = address_of(endpoint);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&in), sizeof(in)) != 0) {
    ::close(fd);
    return -1;
  }
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
  return fd;
}

// A DNS server over TCP on the loopback, driven by the case.
class TcpServer {
 public:
  TcpServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in in = address_of({asio::ip::address_v4::loopback(), 0});
    ::bind(fd_, reinterpret_cast<sockaddr*>(&in), sizeof(in));
    ::listen(fd_, 16);
    socklen_t length = sizeof(in);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&in), &length);
    endpoint_ = {asio::ip::address_v4::loopback(), ntohs(in.sin_port)};
  }
  ~TcpServer() { ::close(fd_); }
  const asio::ip::tcp::endpoint& endpoint() const { return endpoint_; }
  // The next connection to the server; -1 when none came.
  int accept() const {
    if (!readable(fd_)) return -1;
    return ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
  }

 private:
  int fd_ = -1;
  asio::ip::tcp::endpoint endpoint_;
};

struct Fd {
  explicit Fd(int value) : fd(value) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int fd;
};

class DnsOverrideTcpRelayTest : public ::testing::Test {
 protected:
  std::unique_ptr<DnsOverrideTcpRelay> make_relay(DnsOverrideTcpRelay::Options options = {}) {
    return std::make_unique<DnsOverrideTcpRelay>(
        [this]() -> std::optional<asio::ip::tcp::endpoint> { return server.endpoint(); }, options);
  }
  // A connection of the asking program to the relay.
  int ask(DnsOverrideTcpRelay& relay) {
    const auto listening = relay.listening();
    EXPECT_TRUE(listening);
    return listening ? connect_to(*listening) : -1;
  }

  TcpServer server;
};

TEST_F(DnsOverrideTcpRelayTest, EachQueryOfTheStreamIsAskedAndEachAnswerComesBackFramed) {
  auto relay = make_relay();
  const auto listening = relay->listening();
  ASSERT_TRUE(listening);
  EXPECT_EQ(listening->address(), DnsOverrideTcpRelay::kListenAddress);
  Fd game(ask(*relay));
  ASSERT_GE(game.fd, 0);

  // One query cut inside its length, then the rest of it and a second query in one write.
  const Bytes stream = joined({framed(query_of(0x1111)), framed(query_of(0x2222))});
  send_all(game.fd, Bytes(stream.begin(), stream.begin() + 1));
  std::this_thread::sleep_for(20ms);
  send_all(game.fd, Bytes(stream.begin() + 1, stream.end()));

  Fd asked(server.accept());
  ASSERT_GE(asked.fd, 0);
  for (const std::uint16_t id : {0x1111, 0x2222}) {
    const auto query = read_framed(asked.fd);
    ASSERT_TRUE(query);
    EXPECT_EQ(*query, query_of(id));
  }
  // Both answers in one write, the second out of order of the queries and cut before its end.
  const Bytes answers = joined({framed(answer_of(0x2222)), framed(answer_of(0x1111))});
  send_all(asked.fd, Bytes(answers.begin(), answers.end() - 5));
  std::this_thread::sleep_for(20ms);
  send_all(asked.fd, Bytes(answers.end() - 5, answers.end()));
  for (const std::uint16_t id : {0x2222, 0x1111}) {
    const auto answer = read_framed(game.fd);
    ASSERT_TRUE(answer);
    EXPECT_EQ(testdns::u16(*answer, 0), id);
    EXPECT_EQ(testdns::answer_addresses(*answer), std::vector<std::string>{"45.10.20.31"});
  }
}

TEST_F(DnsOverrideTcpRelayTest, AServersCloseReachesTheAskerAfterTheAnswersThatCameWhole) {
  auto relay = make_relay();
  struct Case {
    const char* name;
    // What the server writes before it closes.
    Bytes before_close;
    bool answered;
  };
  const Bytes whole = framed(answer_of(0x1234));
  const Case cases[] = {
      {"an answer, then the close", whole, true},
      {"the close, unanswered", {}, false},
      {"a part of an answer, then the close", Bytes(whole.begin(), whole.begin() + 7), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fd game(ask(*relay));
    send_all(game.fd, framed(query_of(0x1234)));
    Fd asked(server.accept());
    ASSERT_GE(asked.fd, 0);
    ASSERT_TRUE(read_framed(asked.fd));
    if (!c.before_close.empty()) send_all(asked.fd, c.before_close);
    ::close(asked.fd);
    asked.fd = -1;
    if (c.answered) {
      const auto answer = read_framed(game.fd);
      ASSERT_TRUE(answer);
      EXPECT_EQ(*answer, answer_of(0x1234));
    }
    EXPECT_TRUE(closed_by_peer(game.fd));
  }
}

TEST_F(DnsOverrideTcpRelayTest,
       AnAskersCloseReachesTheServerAfterItsQueriesAndItsAnswerStillComes) {
  auto relay = make_relay();
  Fd game(ask(*relay));
  send_all(game.fd, framed(query_of(0x4321)));
  ::shutdown(game.fd, SHUT_WR);
  Fd asked(server.accept());
  ASSERT_GE(asked.fd, 0);
  const auto query = read_framed(asked.fd);
  ASSERT_TRUE(query);
  EXPECT_EQ(*query, query_of(0x4321));
  EXPECT_TRUE(closed_by_peer(asked.fd));
  send_all(asked.fd, framed(answer_of(0x4321)));
  ::close(asked.fd);
  asked.fd = -1;
  const auto answer = read_framed(game.fd);
  ASSERT_TRUE(answer);
  EXPECT_EQ(testdns::u16(*answer, 0), 0x4321);
  EXPECT_TRUE(closed_by_peer(game.fd));
}

TEST_F(DnsOverrideTcpRelayTest, WhatIsNotDnsEndsTheConnection) {
  auto relay = make_relay();
  struct Case {
    const char* name;
    Bytes from_game;
    Bytes from_server;
  };
  const Case cases[] = {
      {"the asker sends an answer", framed(answer_of(0x1234)), {}},
      {"the asker sends a message shorter than a header", framed(Bytes(11, 0)), {}},
      {"the server sends a query", framed(query_of(0x1234)), framed(query_of(0x1234))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fd game(ask(*relay));
    send_all(game.fd, c.from_game);
    Fd asked(server.accept());
    ASSERT_GE(asked.fd, 0);
    if (!c.from_server.empty()) {
      ASSERT_TRUE(read_framed(asked.fd));
      send_all(asked.fd, c.from_server);
    }
    // The server got nothing that was not a query, and the asker nothing that was not an answer.
    EXPECT_TRUE(closed_by_peer(asked.fd));
    EXPECT_TRUE(closed_by_peer(game.fd));
  }
}

TEST_F(DnsOverrideTcpRelayTest, AServerThatCannotBeReachedOrNoneEndsTheConnection) {
  const velquor_test::RefusingPort refusing;
  ASSERT_NE(refusing.port(), 0);
  const asio::ip::tcp::endpoint nowhere(asio::ip::address_v4::loopback(), refusing.port());
  for (const std::optional<asio::ip::tcp::endpoint>& to :
       {std::optional<asio::ip::tcp::endpoint>(nowhere),
        std::optional<asio::ip::tcp::endpoint>()}) {
    SCOPED_TRACE(to ? "refused" : "no server");
    DnsOverrideTcpRelay relay([to] { return to; });
    const auto listening = relay.listening();
    ASSERT_TRUE(listening);
    Fd game(connect_to(*listening));
    ASSERT_GE(game.fd, 0);
    send_all(game.fd, framed(query_of(0x1234)));
    EXPECT_TRUE(closed_by_peer(game.fd));
  }
}

TEST_F(DnsOverrideTcpRelayTest, AConnectionNeverAnsweredIsClosedOnceIdle) {
  DnsOverrideTcpRelay::Options options;
  options.idle = 50ms;
  auto relay = make_relay(options);
  Fd game(ask(*relay));
  send_all(game.fd, framed(query_of(0x1234)));
  Fd asked(server.accept());
  ASSERT_GE(asked.fd, 0);
  ASSERT_TRUE(read_framed(asked.fd));
  EXPECT_TRUE(closed_by_peer(game.fd));
  EXPECT_TRUE(closed_by_peer(asked.fd));
}

TEST_F(DnsOverrideTcpRelayTest, ConnectionsBeyondTheBoundAreClosedUntilOneGoes) {
  DnsOverrideTcpRelay::Options options;
  options.max_connections = 1;
  auto relay = make_relay(options);
  auto first = std::make_unique<Fd>(ask(*relay));
  send_all(first->fd, framed(query_of(0x1111)));
  Fd asked(server.accept());
  ASSERT_GE(asked.fd, 0);
  ASSERT_TRUE(read_framed(asked.fd));

  Fd beyond(ask(*relay));
  EXPECT_TRUE(closed_by_peer(beyond.fd));

  // Once the first is gone (the asker's close passed on, the server's in answer), a later
  // connection is relayed; the relay sees the end a little after the close: tried until it is.
  first.reset();
  EXPECT_TRUE(closed_by_peer(asked.fd));
  ::close(asked.fd);
  asked.fd = -1;
  bool relayed = false;
  for (int attempt = 0; attempt < 300 && !relayed; ++attempt) {
    Fd later(ask(*relay));
    send_all(later.fd, framed(query_of(0x2222)));
    pollfd one{later.fd, POLLIN, 0};
    if (::poll(&one, 1, 100) == 1) continue;  // closed at once: still beyond the bound
    Fd next(server.accept());
    relayed = next.fd >= 0 && read_framed(next.fd) == query_of(0x2222);
  }
  EXPECT_TRUE(relayed);
}

TEST_F(DnsOverrideTcpRelayTest, AStopClosesTheConnectionsAndALaterListenerServesAgain) {
  auto relay = make_relay();
  Fd game(ask(*relay));
  send_all(game.fd, framed(query_of(0x1111)));
  Fd asked(server.accept());
  ASSERT_GE(asked.fd, 0);
  ASSERT_TRUE(read_framed(asked.fd));
  relay->stop();
  EXPECT_TRUE(closed_by_peer(game.fd));
  EXPECT_TRUE(closed_by_peer(asked.fd));

  Fd again(ask(*relay));
  ASSERT_GE(again.fd, 0);
  send_all(again.fd, framed(query_of(0x2222)));
  Fd asked_again(server.accept());
  ASSERT_GE(asked_again.fd, 0);
  EXPECT_EQ(read_framed(asked_again.fd), query_of(0x2222));
  send_all(asked_again.fd, framed(answer_of(0x2222)));
  EXPECT_EQ(read_framed(again.fd), answer_of(0x2222));
}

}  // namespace
