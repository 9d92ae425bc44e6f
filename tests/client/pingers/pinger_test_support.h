#pragma once

#include <QAbstractSocket>
#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/pingers/pinger.h"
#include "tests/client/support/event_loop.h"
#include "tests/support/netns_gtest.h"
#include "tests/support/test_netns.h"

// What a pinger reported, in order.
struct PingerOutcomes {
  struct Outcome {
    bool ok = false;
    int rtt = -1;
    int ttl = -1;
    QAbstractSocket::SocketError error = QAbstractSocket::UnknownSocketError;
  };

  explicit PingerOutcomes(Pinger* pinger) {
    QObject::connect(pinger, &Pinger::success, pinger, [this](int rtt, int ttl) {
      all.push_back({true, rtt, ttl});
    });
    QObject::connect(pinger, &Pinger::failed, pinger, [this](QAbstractSocket::SocketError ec) {
      Outcome outcome;
      outcome.error = ec;
      all.push_back(outcome);
    });
  }

  // Runs the event loop until `count` outcomes are in (or a generous hang guard passes).
  bool waitFor(std::size_t count) {
    return wait_for([&] { return all.size() >= count; });
  }

  std::vector<Outcome> all;
};

// Runs `body` on a thread inside `ns`, with a Qt event loop for the pingers made there.
inline void run_with_event_loop(const testns::Namespace& ns, const std::function<void()>& body) {
  ns.run([&] {
    QEventLoop event_dispatcher_for_this_thread;
    body();
  });
}

// Runs a program (absolute path) inside `ns`; true when it exits with 0.
inline bool run_in(const testns::Namespace& ns, const QString& program, const QStringList& args) {
  std::vector<std::string> argv{program.toStdString()};
  for (const QString& arg : args) argv.push_back(arg.toStdString());
  std::string error;
  std::unique_ptr<testns::Child> child = ns.spawn(argv, error);
  if (!child) return false;
  const std::optional<int> code = child->wait();
  return code && *code == 0;
}

// `ip` with the words of `command` inside `ns`.
inline bool ip(const testns::Namespace& ns, const QString& command) {
  return run_in(ns, QStringLiteral("/usr/sbin/ip"), command.split(QLatin1Char(' ')));
}

// A namespace whose ICMP datagram sockets any group may open (the range is per namespace).
inline std::unique_ptr<testns::Namespace> namespace_with_datagram_icmp(std::string& error) {
  std::unique_ptr<testns::Namespace> ns = testns::Namespace::create(error);
  if (ns &&
      !run_in(*ns, QStringLiteral("/usr/sbin/sysctl"),
              {QStringLiteral("-qw"), QStringLiteral("net.ipv4.ping_group_range=0 2147483647")})) {
    error = "cannot open net.ipv4.ping_group_range";
    return nullptr;
  }
  return ns;
}

// Skips the case where namespaces cannot be made (not root); where they are required (CI, which
// runs as root) it fails instead.
#define VQ_REQUIRE_NETWORK_NAMESPACES() VQ_NEED_NETWORK_NAMESPACES()

// A case that runs in a network namespace of its own (root), where any group may open ICMP
// datagram sockets.
class NetworkNamespaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_REQUIRE_NETWORK_NAMESPACES();
    std::string error;
    ns = namespace_with_datagram_icmp(error);
    ASSERT_TRUE(ns) << error;
  }

  // An address on a link of the namespace (10.9.0.0/24 on "v0") where nobody answers.
  QHostAddress silentHost() {
    std::string error;
    if (!quiet) {
      quiet = testns::Namespace::create(error);
      EXPECT_TRUE(quiet && testns::add_veth_pair(*ns, "v0", *quiet, "v1", error) &&
                  ns->add_address("v0", "10.9.0.1/24", error))
          << error;
    }
    return QHostAddress(QStringLiteral("10.9.0.2"));
  }

  void run(const std::function<void()>& body) { run_with_event_loop(*ns, body); }

  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<testns::Namespace> quiet;
};

// A client with two links, each to a peer that holds the target 10.64.9.9 on its loopback, and
// its default route over the second link first: a probe that follows the default route reaches
// the second peer, which has no way back to the first link's network.
// client a0 10.64.1.1 -- 10.64.1.2 peerA (10.64.9.9 on lo)
// client b0 10.64.2.1 -- 10.64.2.2 peerB (10.64.9.9 on lo)
struct TwoUplinks {
  // With the caller's client namespace (one whose ICMP datagram sockets are open, say). False with
  // the reason in `error`.
  bool make_uplinks(std::unique_ptr<testns::Namespace> made_client, std::string& error) {
    client = std::move(made_client);
    if (!client) return false;
    peerA = testns::Namespace::create(error);
    peerB = peerA ? testns::Namespace::create(error) : nullptr;
    if (!peerA || !peerB) return false;
    if (!testns::add_veth_pair(*client, "a0", *peerA, "a1", error) ||
        !testns::add_veth_pair(*client, "b0", *peerB, "b1", error) ||
        !client->add_address("a0", "10.64.1.1/24", error) ||
        !client->add_address("b0", "10.64.2.1/24", error) ||
        !peerA->add_address("a1", "10.64.1.2/24", error) ||
        !peerB->add_address("b1", "10.64.2.2/24", error) ||
        !peerA->add_address("lo", "10.64.9.9/32", error) ||
        !peerB->add_address("lo", "10.64.9.9/32", error)) {
      return false;
    }
    if (!ip(*client, "route add default via 10.64.2.2 dev b0 metric 100") ||
        !ip(*client, "route add default via 10.64.1.2 dev a0 metric 200")) {
      error = "the client's default routes cannot be added";
      return false;
    }
    return true;
  }

  std::unique_ptr<testns::Namespace> client, peerA, peerB;
};
