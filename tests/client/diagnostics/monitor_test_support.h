#pragma once

#include <QAbstractSocket>

#include <chrono>
#include <vector>

#include "client/diagnostics/diagnostic_server.h"
#include "client/pingers/pinger.h"
#include "tests/client/support/event_loop.h"

// A probe object the test answers by hand.
class ScriptedPinger : public Pinger {
 public:
  explicit ScriptedPinger(QObject* parent) : Pinger(parent) {}
  void ping(const QHostAddress& target, std::chrono::milliseconds) override {
    targets.push_back(target);
  }
  void answer(int rtt) { emit success(rtt, -1); }
  void lose() { emit failed(QAbstractSocket::SocketTimeoutError); }
  std::vector<QHostAddress> targets;
};

// Both clocks of a monitored server, moved by the test.
struct FakeClock {
  std::chrono::steady_clock::time_point steady{std::chrono::hours(1000)};
  std::chrono::system_clock::time_point system{std::chrono::seconds(1'700'000'000)};

  MonitorClock clock() {
    return MonitorClock{[this] { return steady; }, [this] { return system; }};
  }
  void advance(std::chrono::milliseconds d) {
    steady += d;
    system += d;
  }
};

// A server probed by a scripted pinger under a fake clock, ticked by the test.
struct ScriptedHost {
  ScriptedHost(DiagnosticServer& server, FakeClock& clock) : server(server) {
    server.setAutoTick(false);
    server.setPingerFactory([this](Pinger::Protocol, uint16_t, QObject* parent) {
      pinger = new ScriptedPinger(parent);
      return pinger;
    });
    server.setClock(clock.clock());
  }
  // Starts monitoring a literal address and waits for the probe set-up.
  bool start(const QString& host = QStringLiteral("192.0.2.1")) {
    server.setHost(host);
    if (!server.startMonitoring()) return false;
    drain_events();
    return true;
  }
  // One second: the tick sends a probe, which is answered (rtt >= 0) or lost (rtt < 0).
  void probe(int rtt) {
    server.tick();
    if (!pinger) return;
    if (rtt >= 0) {
      pinger->answer(rtt);
    } else {
      pinger->lose();
    }
  }

  DiagnosticServer& server;
  ScriptedPinger* pinger = nullptr;
};
