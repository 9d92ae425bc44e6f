#pragma once

#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "client/common/service_hooks.h"
#include "client/host/socket.h"
#include "libvelquor/network_map/ping.h"

// What the table needs of the RTT sample series it gives each socket.
struct RttSeriesHooks {
  // A new series (warm-up 2 s, aggregation on) with `parent` as its Qt parent.
  std::function<RTT_SamplesGenerator*(QObject* parent)> create;
  // `at`: when it was measured, where that was before the call; none: now.
  std::function<void(RTT_SamplesGenerator*, uint16_t rtt,
                     std::optional<std::chrono::system_clock::time_point> at)>
      add;
  // Schedules the series' deletion.
  std::function<void(RTT_SamplesGenerator*)> release;
  // The hooks above, for the check of the one who gives them.
  ServiceHooks hooks() const {
    return {{"create", bool(create)}, {"add", bool(add)}, {"release", bool(release)}};
  }
};

// The records of the routing library's live bridge sockets, keyed by the library socket's
// address (only compared, never followed). The library's four socket callbacks, once installed,
// copy their arguments and hand the work to the GUI thread, where the handlers below keep the
// records. Round-trip times, two or more a game packet, travel in batches with the times they were
// measured: while they keep coming the GUI thread takes them once per kRttDeliveryPeriod, not
// once a measurement. Every access takes the table's mutex: `connectionSockets` is also read on the I/O
// thread. The signals are emitted with the mutex held, so a receiver connected directly must
// not call `connectionSockets`.
class BridgeSocketTable : public QObject {
  Q_OBJECT

 public:
  explicit BridgeSocketTable(QObject* parent = nullptr);
  ~BridgeSocketTable() override;

  void set_rtt_series(RttSeriesHooks hooks) { rtt_series_ = std::move(hooks); }
  // Told the interface id of every new socket that is bound to a network interface, with the id
  // of the connection the socket serves.
  void set_interface_sink(std::function<void(uint32_t connection_id, uint32_t interface_id)> sink) {
    interface_sink_ = std::move(sink);
  }

  // Points the library's socket callbacks at this table (the last table installed wins; its
  // destruction leaves them without effect).
  void install_library_callbacks();

  // The hooks given above, for the check of the one who gives them.
  ServiceHooks hooks() const {
    ServiceHooks list = nested_hooks("rtt_series", rtt_series_.hooks());
    list.push_back({"interface_sink", bool(interface_sink_)});
    return list;
  }

  static constexpr std::chrono::milliseconds kRttDeliveryPeriod{100};

  // GUI thread.
  void on_socket_created(const libvelquor::BridgePoolSocketStartupInfo& info);
  void on_socket_rtt_measured(const libvelquor::BridgePoolSocket* socket, libvelquor::Ping rtt);
  // Any thread (the library's): a measurement for the GUI thread, handed over with the others
  // of its batch.
  void queue_socket_rtt(const libvelquor::BridgePoolSocket* socket, libvelquor::Ping rtt);
  void on_socket_closed(const libvelquor::BridgePoolSocket* socket);

  // Any thread: the records of the sockets that serve connection `id`, in table order.
  std::vector<std::shared_ptr<Socket>> connectionSockets(uint32_t id) const;
  std::size_t size() const;

 signals:
  void socket_created(std::shared_ptr<Socket> socket);
  void socket_closed(std::shared_ptr<Socket> socket);

 private:
  struct QueuedRtt {
    const libvelquor::BridgePoolSocket* socket;
    libvelquor::Ping rtt;
    std::chrono::system_clock::time_point at;
  };
  void record_rtt_locked(const libvelquor::BridgePoolSocket* socket, libvelquor::Ping rtt,
                         std::optional<std::chrono::system_clock::time_point> at);
  // GUI thread: what is queued; then again after a period while measurements keep coming.
  void deliver_queued_rtts();
  void record_queued_rtts_locked();

  mutable std::mutex mutex_;
  std::unordered_map<const libvelquor::BridgePoolSocket*, std::shared_ptr<Socket>> sockets_;
  // Measurements not yet recorded (their room is kept), and whether a delivery is on its way.
  std::vector<QueuedRtt> queued_rtts_;
  std::vector<QueuedRtt> delivering_;
  bool rtt_delivery_due_ = false;
  RttSeriesHooks rtt_series_;
  std::function<void(uint32_t, uint32_t)> interface_sink_;
};

Q_DECLARE_METATYPE(std::shared_ptr<Socket>)
