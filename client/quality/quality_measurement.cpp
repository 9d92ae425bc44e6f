#include "client/quality/quality_measurement.h"

#include <QMetaObject>
#include <QPointer>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <optional>
#include <stdexcept>
#include <variant>

#include "client/apps/app.h"
#include "client/host/client_base.h"
#include "client/host/invoke_on_main_thread.h"
#include "client/netenv/netenv_log.h"
#include "client/netmap/datacenter.h"
#include "client/pingers/icmp_pinger.h"
#include "client/pingers/tcp_pinger.h"
#include "client/proxy/connection.h"
#include "client/quality/quality_environment.h"
#include "libvelquor/api/api.h"
#include "libvelquor/network_map/network_map.h"

using netenv_log::line;

namespace {

constexpr int kProbes = 3;

const int kResultTypeId = qRegisterMetaType<QualityResult>("QualityMeasurement::Result");

}  // namespace

QualityMeasurement::QualityMeasurement(const Connection* connection,
                                       const QualityEnvironment* environment, QObject* parent,
                                       int probeTimeoutMs)
    : QObject(parent), environment_(environment), probeTimeoutMs_(probeTimeoutMs) {
  (void)kResultTypeId;
  if (!connection) return;
  if (connection->app) appDatacenters_ = connection->app->datacenters();
  destination_ = QHostAddress(QString::fromStdString(connection->destination.to_string()));
  destinationPort_ = connection->destination_port;
  finalServer_ = static_cast<std::uint32_t>(connection->fs_id.value());
  protocol_ = connection->protocol;
  proxiedRtt_ = connection->locked_value();
}

QualityMeasurement::~QualityMeasurement() = default;

std::shared_ptr<Datacenter> QualityMeasurement::datacenter_of(
    const std::vector<std::shared_ptr<Datacenter>>& datacenters, std::uint32_t address) {
  for (const std::shared_ptr<Datacenter>& datacenter : datacenters) {
    if (!datacenter) continue;
    if (address < datacenter->lowest_address || address > datacenter->highest_address) continue;
    for (const Datacenter::Range& range : datacenter->ranges) {
      const bool matches = range.mask == 0xFFFFFFFFu
                               ? (range.subnet == 0 || range.subnet == address)
                               : (address & range.mask) == (range.subnet & range.mask);
      if (matches) return datacenter;
    }
  }
  return nullptr;
}

void QualityMeasurement::start(const std::set<std::uint32_t>& interfaces) {
  if (started_) {
    line(LogLevel::Warning, "[QualityMeasurement] Already started");
    return;
  }
  line(LogLevel::Debug, "[QualityMeasurement] Start");
  interfaces_.assign(interfaces.begin(), interfaces.end());
  started_ = true;
  running_ = true;
  if (destination_.protocol() == QAbstractSocket::IPv4Protocol) {
    datacenter_ = datacenter_of(appDatacenters_, destination_.toIPv4Address());
  }
  if (datacenter_) {
    line(LogLevel::Debug, "[QualityMeasurement] DS is within DC %1%", datacenter_->id.value());
    if (datacenter_->sorted_bridge_ids.empty()) {
      line(LogLevel::Debug, "[QualityMeasurement] No BS in DC");
    }
  }
  measure_quality_via_bs_in_dc();
}

void QualityMeasurement::measure_quality_via_bs_in_dc() {
  if (interfaces_.empty() || !datacenter_ || datacenter_->sorted_bridge_ids.empty()) {
    try_next_method();
    return;
  }
  const std::shared_ptr<ClientBase> host = environment_ ? environment_->clientBase() : nullptr;
  if (!host) {
    line(LogLevel::Error, "[QualityMeasurement] Client base undefined");
    finish();
    return;
  }
  const std::shared_ptr<libvelquor::NetworkMap> map =
      host->api ? host->api->get_nullable_network_map() : nullptr;
  if (!map) {
    line(LogLevel::Error, "[QualityMeasurement] Network map is undefined");
    finish();
    return;
  }
  // A host that stops runs no read: the measurement ends with what it has instead of staying
  // unfinished.
  if (host->is_stopping()) {
    bridge_pings_not_read();
    return;
  }
  // The read runs on the library's thread and this one never waits for it: its answer comes back
  // as an event of this object's, or, where the read never ran (the host stopped first, or it
  // threw), its release says so. It owns what it reads, so nothing of this object is touched on
  // the I/O thread.
  struct Read {
    QPointer<QualityMeasurement> measurement;
    std::vector<std::int32_t> bridges;
    std::vector<std::uint32_t> interfaces;
    std::optional<BridgePick> pick;
    ~Read() {
      invoke_on_main_thread(measurement, [measurement = measurement, pick = pick] {
        if (!measurement) return;
        if (pick) {
          measurement->on_bs_in_dc_result(*pick);
        } else {
          measurement->bridge_pings_not_read();
        }
      });
    }
  };
  auto read = std::make_shared<Read>();
  read->measurement = this;
  read->bridges = datacenter_->sorted_bridge_ids;
  read->interfaces = interfaces_;
  host->post([map, read = std::move(read)] {
    try {
      BridgePick best;
      for (const std::int32_t bridge : read->bridges) {
        for (const std::uint32_t iface : read->interfaces) {
          const auto answer = map->get_ping_from_client_to_bridge(
              libvelquor::NetworkInterfaceID(static_cast<std::int32_t>(iface)),
              libvelquor::BridgeServerID(bridge));
          const auto* dual = std::get_if<libvelquor::DualStackPing>(&answer);
          if (!dual) continue;
          const std::optional<libvelquor::Ping> value = dual->best();
          if (!value) continue;
          if (!best.found || *value < best.value) best = {true, *value, bridge};
        }
      }
      read->pick = best;
    } catch (const std::exception& e) {
      line(LogLevel::Error, "[QualityMeasurement] Cannot read the bridge pings: %1%", e.what());
    }
  });
}

void QualityMeasurement::bridge_pings_not_read() {
  if (!running_) return;
  line(LogLevel::Warning, "[QualityMeasurement] The bridge pings could not be read");
  finish();
}

void QualityMeasurement::on_bs_in_dc_result(BridgePick pick) {
  if (!running_) return;
  if (pick.found) {
    line(LogLevel::Debug, "[QualityMeasurement] Use BS #%1% as the direct ping (%2% ms)",
         pick.bridge, pick.value);
    result_.direct = Result::DirectPing{BsInDc, pick.value, pick.value, pick.value};
    finish();
    return;
  }
  try_next_method();
}

void QualityMeasurement::try_next_method() {
  if (methodCounter_ == 2) {
    line(LogLevel::Debug, "[QualityMeasurement] Could not measure direct ping");
    finish();
    return;
  }
  ++methodCounter_;
  switch (methodCounter_) {
    case 1:
      measure_quality_via_ds_ping();
      return;
    case 2:
      measure_quality_via_ip_latency();
      return;
    default:
      throw std::logic_error("[QualityMeasurement] Direct ping method overflow");
  }
}

void QualityMeasurement::measure_quality_via_ds_ping() {
  line(LogLevel::Debug, "[QualityMeasurement] Pinging the DS directly");
  Pinger* pinger = nullptr;
  if (protocol_ == 2) {
    auto* tcp = new TcpPinger(this);
    tcp->setPort(destinationPort_);
    pinger = tcp;
  } else {
    IcmpEcho* echo = environment_ ? environment_->icmpEcho() : nullptr;
    if (echo) pinger = new IcmpPinger(*echo, this);
  }
  auto completion = [this] {
    if (result_.direct) {
      result_.direct->method = DsPing;
      line(LogLevel::Debug, "[QualityMeasurement] Direct DS ping successful: %1% ms",
           result_.direct->min_rtt);
      finish();
    } else {
      line(LogLevel::Debug, "[QualityMeasurement] Direct DS ping failed");
      try_next_method();
    }
  };
  if (!pinger) {
    completion();
    return;
  }
  ping_target(pinger, destination_, completion);
}

void QualityMeasurement::measure_quality_via_ip_latency() {
  if (!datacenter_) {
    line(LogLevel::Debug,
         "[QualityMeasurement] IP latency cannot be measured because DC is undefined");
    try_next_method();
    return;
  }
  if (datacenter_->ping_address == 0) {
    line(LogLevel::Debug,
         "[QualityMeasurement] IP latency cannot be measured because the IP address is undefined");
    try_next_method();
    return;
  }
  // The record keeps the address in network order.
  const QHostAddress address(qFromBigEndian(datacenter_->ping_address));
  auto completion = [this, address] {
    if (result_.direct) {
      result_.direct->method = IpLatency;
      line(LogLevel::Debug, "[QualityMeasurement] IP latency ping successful: %1% ms",
           result_.direct->min_rtt);
      finish();
    } else {
      line(LogLevel::Debug, "[QualityMeasurement] IP latency ping of %1% failed",
           address.toString());
      try_next_method();
    }
  };
  IcmpEcho* echo = environment_ ? environment_->icmpEcho() : nullptr;
  if (!echo) {
    completion();
    return;
  }
  ping_target(new IcmpPinger(*echo, this), address, completion);
}

void QualityMeasurement::ping_target(Pinger* pinger, const QHostAddress& address,
                                     std::function<void()> completion) {
  pinger_ = pinger;
  probeTarget_ = address;
  completion_ = std::move(completion);
  probesDone_ = 0;
  probeMin_ = std::numeric_limits<std::int32_t>::max();
  probeMax_ = std::numeric_limits<std::int32_t>::min();
  probeCount_ = 0;
  probeSum_ = 0;
  connect(pinger, &Pinger::success, pinger, [this](int rtt, int) {
    probeMin_ = std::min(probeMin_, rtt);
    probeMax_ = std::max(probeMax_, rtt);
    ++probeCount_;
    probeSum_ += rtt;
    on_probe_done();
  });
  connect(pinger, &Pinger::failed, pinger, [this] { on_probe_done(); });
  pinger->ping(address, std::chrono::milliseconds(probeTimeoutMs_));
}

void QualityMeasurement::on_probe_done() {
  ++probesDone_;
  if (probesDone_ < kProbes) {
    pinger_->ping(probeTarget_, std::chrono::milliseconds(probeTimeoutMs_));
    return;
  }
  Pinger* pinger = pinger_;
  pinger_ = nullptr;
  pinger->disconnect(this);
  pinger->deleteLater();
  if (probeCount_ > 0) {
    result_.direct =
        Result::DirectPing{0, probeMin_, probeMax_,
                           static_cast<std::int32_t>(static_cast<double>(probeSum_) /
                                                     static_cast<double>(probeCount_))};
  }
  const std::function<void()> completion = std::move(completion_);
  completion_ = nullptr;
  completion();
}

void QualityMeasurement::finish() {
  if (datacenter_) {
    // The record keeps 1000 ms for a latency the service did not give: that is no latency.
    const std::optional<std::int32_t> offset =
        datacenter_->latency_to(libvelquor::FinalServerID(static_cast<std::int32_t>(finalServer_)));
    if (!offset) {
      line(LogLevel::Debug,
           "[QualityMeasurement] FS #%1% to DC #%2% latency is missing, skipping latency "
           "calculation",
           finalServer_, datacenter_->id.value());
    } else {
      const std::int32_t latency = *offset;
      line(LogLevel::Debug, "[QualityMeasurement] FS #%1% to DC #%2% latency is %3% ms",
           finalServer_, datacenter_->id.value(), latency);
      result_.fs_to_datacenter_latency = latency;
      if (proxiedRtt_ && result_.direct) {
        result_.improvement_rtt = *proxiedRtt_ - result_.direct->min_rtt + latency;
        line(LogLevel::Debug, "[QualityMeasurement] Latency improvement: %1% ms",
             *result_.improvement_rtt);
      }
    }
  } else {
    line(LogLevel::Debug,
         "[QualityMeasurement] DS is not within a DC, skipping latency calculation");
  }
  running_ = false;
  emit finished(result_);
}
