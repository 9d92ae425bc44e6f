#pragma once

#include <QByteArray>
#include <QFuture>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include <boost/container/small_vector.hpp>

class EventService;

// Every round-trip time one network-map ping session measured from the user's machine to the
// service's bridges, sent once as one UserPingsReport event. The ping task writes the figures
// of `json` on the GUI thread; the pings arrive from the routing library's I/O thread through the
// shared `Samples`, which outlives the report while a ping run still holds it. The body is built
// and encoded on the global thread pool, never on the GUI thread.
class UserPingReport : public QObject {
  Q_OBJECT

 public:
  struct PingKey {
    std::uint32_t bridge = 0;
    std::int32_t protocol = 0;  // 1 ICMP, 2 TCP, 4 UDP
    friend bool operator==(const PingKey&, const PingKey&) = default;
  };
  struct PingKeyHash {
    std::size_t operator()(const PingKey& key) const noexcept {
      return std::hash<std::uint64_t>()((std::uint64_t(key.bridge) << 32) ^
                                        std::uint32_t(key.protocol));
    }
  };
  struct PingSample {
    std::uint8_t ipVersion = 4;
    std::int32_t ping = 0;
  };
  using PingTable =
      std::unordered_map<PingKey, boost::container::small_vector<PingSample, 5>, PingKeyHash>;

  // The half the I/O thread writes into.
  class Samples {
   public:
    // Ignored once the report's finalisation has begun.
    void add_ping(std::uint32_t bridge, std::uint32_t protocol, std::uint8_t ip_version,
                  int rtt_ms);
    bool empty() const;

   private:
    friend class UserPingReport;
    mutable std::mutex mutex_;
    bool finalizing_ = false;
    PingTable pings_;
  };

  explicit UserPingReport(QObject* parent = nullptr);
  ~UserPingReport() override;

  // The start of the ping task; empty until it started.
  std::optional<std::chrono::steady_clock::time_point> start_time;
  // The body being built (GUI thread only); writers check `finalization_begun` first.
  QJsonObject json;
  bool finalization_begun() const { return finalizing_.load(); }

  const std::shared_ptr<Samples>& samples() const { return samples_; }
  void add_ping(std::uint32_t bridge, std::uint32_t protocol, std::uint8_t ip_version, int rtt_ms) {
    samples_->add_ping(bridge, protocol, ip_version, rtt_ms);
  }
  // At least one ping, and the finalisation has not begun.
  bool has_pings() const;

  // Closes the report and sends it through `service` (once); a second call logs an error.
  void finalize_and_send(EventService* service);
  // The session's event service at the time of sending, used when `service` has gone.
  std::function<EventService*()> currentService;

  // The "items" and "protocols" of a ping table, into `body`.
  static void fill_items(QJsonObject& body, const PingTable& table);

 signals:
  void json_serialized(QByteArray data);
  void finished();

 private slots:
  void send_serialized(QByteArray data);

 private:
  std::atomic<bool> finalizing_{false};
  std::shared_ptr<Samples> samples_ = std::make_shared<Samples>();
  QPointer<EventService> service_;
  QFuture<void> serialization_;
};
