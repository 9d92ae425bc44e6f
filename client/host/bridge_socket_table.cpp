#include "client/host/bridge_socket_table.h"

#include <QTimer>

#include <algorithm>

#include "client/host/invoke_on_main_thread.h"
#include "client/host/library_callbacks.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/network_map/network_interface.h"

BridgeSocketTable::BridgeSocketTable(QObject* parent) : QObject(parent) {
  qRegisterMetaType<std::shared_ptr<Socket>>();
}

BridgeSocketTable::~BridgeSocketTable() { library_callbacks::remove_socket_table(this); }

void BridgeSocketTable::install_library_callbacks() { library_callbacks::set_socket_table(this); }

void BridgeSocketTable::on_socket_created(const libvelquor::BridgePoolSocketStartupInfo& info) {
  std::lock_guard lock(mutex_);
  auto record = std::make_shared<Socket>(info);
  if (rtt_series_.create) record->rtt_generator = rtt_series_.create(this);
  sockets_[info.socket.get()] = record;
  // The presence of an interface counts, whatever its id.
  if (std::shared_ptr<libvelquor::BridgePoolSocket> live = record->socket.lock()) {
    if (const auto& interface = live->get_network_interface(); interface && interface_sink_) {
      interface_sink_(record->pool->get_id().value(), interface->id.value());
    }
  }
  emit socket_created(record);
}

void BridgeSocketTable::on_socket_rtt_measured(const libvelquor::BridgePoolSocket* socket,
                                               libvelquor::Ping rtt) {
  std::lock_guard lock(mutex_);
  record_rtt_locked(socket, rtt, std::nullopt);
}

void BridgeSocketTable::record_rtt_locked(const libvelquor::BridgePoolSocket* socket,
                                          libvelquor::Ping rtt,
                                          std::optional<std::chrono::system_clock::time_point> at) {
  const auto found = sockets_.find(socket);
  if (found == sockets_.end()) return;
  Socket& record = *found->second;
  // The library counts whole milliseconds: a round trip within the first one (a bridge on this
  // machine or next to it) took 1 ms all the same, in the route's figures and on its chart alike.
  const auto value = std::max<uint16_t>(1, static_cast<uint16_t>(rtt));
  record.add_rtt(value);
  if (record.rtt_generator && rtt_series_.add) rtt_series_.add(record.rtt_generator, value, at);
}

void BridgeSocketTable::queue_socket_rtt(const libvelquor::BridgePoolSocket* socket,
                                         libvelquor::Ping rtt) {
  std::lock_guard lock(mutex_);
  queued_rtts_.push_back({socket, rtt, std::chrono::system_clock::now()});
  if (rtt_delivery_due_) return;
  rtt_delivery_due_ = true;
  invoke_on_main_thread(this, [this] { deliver_queued_rtts(); });
}

void BridgeSocketTable::record_queued_rtts_locked() {
  delivering_.swap(queued_rtts_);
  for (const QueuedRtt& queued : delivering_)
    record_rtt_locked(queued.socket, queued.rtt, queued.at);
  delivering_.clear();
}

void BridgeSocketTable::deliver_queued_rtts() {
  std::lock_guard lock(mutex_);
  if (queued_rtts_.empty()) {
    rtt_delivery_due_ = false;
    return;
  }
  record_queued_rtts_locked();
  // Measurements of the next period wait for it: one hand-over a period while they come.
  QTimer::singleShot(kRttDeliveryPeriod, this, [this] { deliver_queued_rtts(); });
}

void BridgeSocketTable::on_socket_closed(const libvelquor::BridgePoolSocket* socket) {
  std::lock_guard lock(mutex_);
  // What the socket measured before it closed counts first.
  record_queued_rtts_locked();
  const auto found = sockets_.find(socket);
  // The usual fate of the deleted callback that follows a closed one.
  if (found == sockets_.end()) return;
  std::shared_ptr<Socket> record = found->second;
  record->closed = true;
  emit socket_closed(record);
  if (record->rtt_generator) {
    if (rtt_series_.release) rtt_series_.release(record->rtt_generator);
    record->rtt_generator = nullptr;
  }
  sockets_.erase(found);
}

std::vector<std::shared_ptr<Socket>> BridgeSocketTable::connectionSockets(uint32_t id) const {
  std::vector<std::shared_ptr<Socket>> result;
  std::lock_guard lock(mutex_);
  for (const auto& [address, record] : sockets_) {
    if (record->pool && record->pool->get_id().value() == id) result.push_back(record);
  }
  return result;
}

std::size_t BridgeSocketTable::size() const {
  std::lock_guard lock(mutex_);
  return sockets_.size();
}
