#include "client/host/bridge_socket_table.h"

#include <atomic>

#include "client/host/invoke_on_main_thread.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_callbacks.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/network_map/network_interface.h"

namespace {

// The library's callbacks carry no context: they reach the installed table through this.
std::atomic<BridgeSocketTable*> g_table{nullptr};

// Each callback copies what it needs and queues the handler; the library never waits.
void on_library_socket_created(const libvelquor::BridgePoolSocketStartupInfo* info) {
  BridgeSocketTable* table = g_table.load();
  if (!table || !info) return;
  invoke_on_main_thread(table, [table, copy = *info] { table->on_socket_created(copy); });
}

void on_library_socket_rtt_measured(const std::shared_ptr<libvelquor::BridgePoolSocket>& socket,
                                    libvelquor::Ping rtt) {
  BridgeSocketTable* table = g_table.load();
  if (!table) return;
  invoke_on_main_thread(table,
                        [table, socket, rtt] { table->on_socket_rtt_measured(socket.get(), rtt); });
}

void on_library_socket_closed(const std::shared_ptr<libvelquor::BridgePoolSocket>& socket) {
  BridgeSocketTable* table = g_table.load();
  if (!table) return;
  // Only the address travels: the socket itself is not kept alive for the handler.
  invoke_on_main_thread(table,
                        [table, address = socket.get()] { table->on_socket_closed(address); });
}

void on_library_socket_deleted(libvelquor::BridgePoolSocket* socket) {
  BridgeSocketTable* table = g_table.load();
  if (!table) return;
  invoke_on_main_thread(table, [table, socket] { table->on_socket_closed(socket); });
}

}  // namespace

BridgeSocketTable::BridgeSocketTable(QObject* parent) : QObject(parent) {
  qRegisterMetaType<std::shared_ptr<Socket>>();
}

BridgeSocketTable::~BridgeSocketTable() {
  BridgeSocketTable* self = this;
  g_table.compare_exchange_strong(self, nullptr);
}

void BridgeSocketTable::install_library_callbacks() {
  g_table = this;
  velquor_callback_connection_socket_created = &on_library_socket_created;
  velquor_callback_connection_socket_rtt_measured = &on_library_socket_rtt_measured;
  velquor_callback_connection_socket_closed = &on_library_socket_closed;
  velquor_callback_connection_socket_deleted = &on_library_socket_deleted;
}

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
  const auto found = sockets_.find(socket);
  if (found == sockets_.end()) return;
  Socket& record = *found->second;
  const auto value = static_cast<uint16_t>(rtt);
  record.add_rtt(value);
  if (record.rtt_generator && rtt_series_.add) rtt_series_.add(record.rtt_generator, value);
}

void BridgeSocketTable::on_socket_closed(const libvelquor::BridgePoolSocket* socket) {
  std::lock_guard lock(mutex_);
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
