#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/diagnostics/speedtest.h"

namespace testns {
class Child;
class Namespace;
}  // namespace testns
namespace velquor_test {
class TestbedProcess;
}  // namespace velquor_test

// velquor-testbed for the diagnostics tests, spoken to over its plain-HTTP control resources:
// as a child process on loopback, or inside a network namespace listening on one of its
// addresses (control requests then go out from another namespace that reaches that address).
class DiagnosticsTestbed {
 public:
  DiagnosticsTestbed();
  DiagnosticsTestbed(const testns::Namespace& inside, const std::string& address,
                     const testns::Namespace& reachedFrom);
  ~DiagnosticsTestbed();
  DiagnosticsTestbed(const DiagnosticsTestbed&) = delete;
  DiagnosticsTestbed& operator=(const DiagnosticsTestbed&) = delete;

  // Empty when it runs; otherwise why not.
  const std::string& error() const { return error_; }

  struct Reply {
    int status = 0;
    std::string body;
  };
  // A control request below /testbed/ (e.g. "speed/clear").
  Reply control(const std::string& method, const std::string& name,
                const std::string& body = "") const;

  // --- the speed-test service -----------------------------------------------------------------
  // The speed test's addresses pointed at the service, with short phases and private targets
  // allowed.
  Speedtest::Endpoints speedEndpoints() const;
  struct SpeedCounts {
    int64_t requests = 0;
    int64_t downloaded = 0;
    int64_t uploaded = 0;
    // [steady-clock ms, downloaded, uploaded], oldest first.
    std::vector<std::array<int64_t, 3>> series;
    // The path and query of the latest requests, oldest first.
    std::vector<std::string> targets;
    // Bytes moved between two steady-clock times (ms), read from the series.
    std::array<int64_t, 2> movedBetween(int64_t fromMs, int64_t toMs) const;
  };
  SpeedCounts speedCounts() const;
  // Statuses the service answers with (0: the normal answer); a JSON object such as
  // {"config":500}.
  void setSpeedAnswers(const std::string& json) const;

  // --- the diagnostics-channel receiver -------------------------------------------------------
  std::string diagnosticsAddress() const;  // "127.0.0.1:PORT"
  void setDiagnosticsMode(const std::string& mode) const;
  void setDiagnosticsReading(bool on) const;
  struct Frame {
    int64_t time = 0;
    int64_t sequence = -1;
    std::string type;
    std::string payload;  // the first 256 bytes
    int64_t payloadSize = 0;
  };
  struct DiagnosticsConnection {
    std::string mode;
    std::string answer;
    std::string bad;
    bool closed = false;
    std::vector<Frame> frames;
  };
  // The receiver's connections, oldest first.
  std::vector<DiagnosticsConnection> diagnosticsConnections() const;

 private:
  // Asks the testbed for its speed-test and diagnostics ports.
  void findPeers();

  std::string error_;
  std::string address_ = "127.0.0.1";
  uint16_t httpPort_ = 0;
  uint16_t speedPort_ = 0;
  uint16_t diagnosticsPort_ = 0;
  const testns::Namespace* reachedFrom_ = nullptr;
  std::unique_ptr<velquor_test::TestbedProcess> process_;
  std::unique_ptr<testns::Child> child_;
  std::string caFile_;
};

// Milliseconds of the steady clock, as the testbed's series gives them.
int64_t steady_ms_now();
