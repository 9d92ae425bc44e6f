#pragma once

#include <QJsonObject>
#include <QObject>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <vector>

class EventService;

// The samples of one network-map ping run and the figures its owner writes, sent to the event
// API once the run is over. The samples are taken from any thread under the report's own lock;
// everything else happens on the GUI thread.
//
// Stand-in of the report of connection-quality monitoring: it keeps the interface the ping task
// uses (keys written by the owner, samples by bridge and protocol, one finalisation) and posts
// the collected figures as they are.
class UserPingReport : public QObject {
  Q_OBJECT

 public:
  // The thread-safe half that the routing library's callbacks write into; it outlives the report
  // while a ping run still holds it.
  class Samples {
   public:
    // Ignored once the report's finalisation has begun.
    void add_ping(uint32_t bridge, uint32_t protocol, uint8_t ip_version, int rtt_ms);
    bool empty() const;

   private:
    friend class UserPingReport;
    mutable std::mutex mutex_;
    bool closed_ = false;
    std::map<std::tuple<uint32_t, uint32_t, uint8_t>, std::vector<int>> samples_;
  };

  explicit UserPingReport(QObject* parent = nullptr);

  std::optional<std::chrono::steady_clock::time_point> start_time;
  // The owner's figures; writers check `finalization_begun` first.
  QJsonObject json;
  bool finalization_begun() const { return finalization_begun_; }

  const std::shared_ptr<Samples>& samples() const { return samples_; }
  void add_ping(uint32_t bridge, uint32_t protocol, uint8_t ip_version, int rtt_ms) {
    samples_->add_ping(bridge, protocol, ip_version, rtt_ms);
  }
  // At least one sample, and the finalisation has not begun.
  bool has_pings() const;

  // Closes the report, hands it to the event service (for "/event.v1.EventService/UserPingsReport")
  // when there is one and emits `finished`. A second call logs an error and does nothing.
  void finalize_and_send(EventService* service);

 signals:
  void finished();

 private:
  bool finalization_begun_ = false;
  std::shared_ptr<Samples> samples_ = std::make_shared<Samples>();
};
