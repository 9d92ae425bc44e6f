#pragma once

#include <QHostAddress>
#include <QObject>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "client/quality/quality_result.h"

class App;
class Connection;
class Pinger;
class QualityEnvironment;
struct Datacenter;

// Measures once how fast a connection's destination (the game server) is reached without the
// service, and sets that against the proxied path. The direct round trip comes from the first
// method that succeeds: a client ping to a bridge of the destination's datacenter that the
// routing library already holds (no packet sent), three probes to the destination itself (TCP
// to its port for a TCP connection, else ICMP), three ICMP probes to the datacenter's ping
// address. GUI thread; made, started and deleted by the connection's report.
class QualityMeasurement : public QObject {
  Q_OBJECT

 public:
  enum Method { BsInDc = 0, DsPing = 1, IpLatency = 2 };
  using Result = QualityResult;

  static constexpr int kDefaultProbeTimeoutMs = 1000;

  // `environment` must outlive the measurement; null: nothing is measured. `probeTimeoutMs`
  // bounds one probe.
  QualityMeasurement(const Connection* connection, const QualityEnvironment* environment,
                     QObject* parent = nullptr, int probeTimeoutMs = kDefaultProbeTimeoutMs);
  ~QualityMeasurement() override;

  // Runs the measurement over the network interfaces of the connection's routes; `finished`
  // follows once. A second call only logs.
  void start(const std::set<std::uint32_t>& interfaces);
  bool is_running() const { return running_; }

  // The datacenter of `datacenters` (first in order) whose range and subnets hold the host-order
  // IPv4 address; null when none does.
  static std::shared_ptr<Datacenter> datacenter_of(
      const std::vector<std::shared_ptr<Datacenter>>& datacenters, std::uint32_t host_order);

 signals:
  void finished(QualityMeasurement::Result result);

 private:
  const QualityEnvironment* const environment_;
  const int probeTimeoutMs_;

  struct BridgePick {
    bool found = false;
    std::int32_t value = 0;
    std::int32_t bridge = 0;
  };

  void measure_quality_via_bs_in_dc();
  void measure_quality_via_ds_ping();
  void measure_quality_via_ip_latency();
  void try_next_method();
  void ping_target(Pinger* pinger, const QHostAddress& address, std::function<void()> completion);
  void on_probe_done();
  void on_bs_in_dc_result(BridgePick pick);
  // The bridge pings' read never ran: the measurement ends with what it has.
  void bridge_pings_not_read();
  void finish();

  std::vector<std::shared_ptr<Datacenter>> appDatacenters_;
  QHostAddress destination_;
  std::uint16_t destinationPort_ = 0;
  std::uint32_t finalServer_ = 0;
  int protocol_ = 0;
  std::optional<std::int32_t> proxiedRtt_;
  std::vector<std::uint32_t> interfaces_;
  int methodCounter_ = 0;
  std::shared_ptr<Datacenter> datacenter_;
  bool started_ = false;
  bool running_ = false;
  Result result_;

  // The current ping run.
  Pinger* pinger_ = nullptr;
  QHostAddress probeTarget_;
  std::function<void()> completion_;
  int probesDone_ = 0;
  std::int32_t probeMin_ = std::numeric_limits<std::int32_t>::max();
  std::int32_t probeMax_ = std::numeric_limits<std::int32_t>::min();
  std::uint64_t probeCount_ = 0;
  std::int64_t probeSum_ = 0;
};
