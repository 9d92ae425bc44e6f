#pragma once

#include <QHostAddress>
#include <QObject>

#include <memory>
#include <vector>

struct CommunityServer;
class IcmpEcho;
class IcmpPinger;

// Measures the round-trip time to a set of community servers once: every server at the same
// time with a pinger of its own, three ICMP echoes one after the other with 1000 ms each, and the
// mean of the answered ones reported. GUI thread only. Create, add servers, start, wait for
// `allServersPinged`, delete.
class CommunityServersPing : public QObject {
  Q_OBJECT

 public:
  static constexpr int kAttempts = 3;
  static constexpr int kTimeoutMs = 1000;

  CommunityServersPing(IcmpEcho& echo, QObject* parent = nullptr);
  ~CommunityServersPing() override;

  // False for a server without a global IPv4 address, and after `start`.
  bool addServer(const std::shared_ptr<CommunityServer>& server);
  // Starts every target; a run without targets ends from the event loop. A second call does
  // nothing.
  void start();

  bool started() const { return started_; }

 signals:
  void serverPinged(std::shared_ptr<CommunityServer> server, int rtt);
  void allServersPinged();

 private:
  struct Target {
    std::shared_ptr<CommunityServer> server;
    QHostAddress address;
    IcmpPinger* pinger = nullptr;
    int rtt_sum = 0;
    int successes = 0;
    int attempts = 0;
  };

  void attempt_done(std::size_t index);

  IcmpEcho& echo_;
  bool started_ = false;
  int finished_ = 0;
  std::vector<Target> targets_;
};
