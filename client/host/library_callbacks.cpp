/*
 * Carries the routing library's plain function callbacks to the client's receivers, with a
 * different hand-over for each group. Session notices run at once under a mutex; alerts are queued
 * to the GUI thread and kept there until a receiver takes them. Socket events reach the socket
 * table through the GUI thread, except round-trip times, which go into the table's own queue.
 * Connection events are called directly on a receiver held by weak pointer. The installed
 * functions look up their receiver at each call, so receivers can come and go without the
 * library's pointers changing.
 */
#include "client/host/library_callbacks.h"

#include <QCoreApplication>
#include <QVector>

#include <atomic>
#include <mutex>
#include <utility>

#include "client/host/bridge_socket_table.h"
#include "client/host/invoke_on_main_thread.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_callbacks.h"
#include "libvelquor/bridge/bridge_pool_socket.h"

namespace {

// --- the session's notices --------------------------------------------------------------------

// Held while a notice is delivered, so that removal waits for a delivery in progress.
std::mutex notices_mutex;
LibraryNotices* notices = nullptr;

// Runs the receiver with the mutex held, and the mutex is not recursive: a receiver that calls
// set_notices or remove_notices from inside a notice would deadlock.
void on_authentication_expired() {
  std::lock_guard lock(notices_mutex);
  if (notices) notices->authentication_expired();
}

void on_password_expired() {
  std::lock_guard lock(notices_mutex);
  if (notices) notices->password_expired();
}

// --- alerts (GUI thread once they arrived) ----------------------------------------------------

LibraryAlerts* alerts = nullptr;
// Alerts that came while no receiver took them.
QVector<std::pair<std::int64_t, QString>>& waiting_alerts() {
  static QVector<std::pair<std::int64_t, QString>> waiting;
  return waiting;
}

// Has no lock: it runs as a queued call on the application object, and the receiver and the
// waiting list rely on being used on that one thread.
void deliver_alert(std::int64_t created_at, const QString& script) {
  if (alerts && alerts->takes_alerts()) {
    alerts->alert_received(created_at, script);
  } else {
    waiting_alerts().push_back({created_at, script});
  }
}

void on_alert_received(std::int64_t created_at, const char* script, std::size_t size) {
  // Copied before queuing, since the call runs after this function has returned. The length is
  // explicit, so the text needs no terminating zero.
  const QString text = QString::fromUtf8(script, static_cast<qsizetype>(size));
  QCoreApplication* application = QCoreApplication::instance();
  // Without an application object the alert is dropped; it does not join the waiting list.
  if (!application) return;
  QMetaObject::invokeMethod(
      application, [created_at, text] { deliver_alert(created_at, text); }, Qt::QueuedConnection);
}

// --- bridge sockets ---------------------------------------------------------------------------

std::atomic<BridgeSocketTable*> socket_table{nullptr};

// Each callback copies what it needs and queues the handler; the library never waits.
void on_socket_created(const libvelquor::BridgePoolSocketStartupInfo* info) {
  BridgeSocketTable* table = socket_table.load();
  if (!table || !info) return;
  // The startup info is captured by value because the handler runs later. The raw table pointer is
  // used only if the table still exists by then.
  invoke_on_main_thread(table, [table, copy = *info] { table->on_socket_created(copy); });
}

void on_socket_rtt_measured(const std::shared_ptr<libvelquor::BridgePoolSocket>& socket,
                            libvelquor::Ping rtt) {
  BridgeSocketTable* table = socket_table.load();
  if (!table) return;
  // Skips the per-event queued call: the table collects measurements under its own mutex and
  // schedules one delivery for the batch.
  table->queue_socket_rtt(socket.get(), rtt);
}

void on_socket_closed(const std::shared_ptr<libvelquor::BridgePoolSocket>& socket) {
  BridgeSocketTable* table = socket_table.load();
  if (!table) return;
  // Only the address travels: the socket itself is not kept alive for the handler.
  invoke_on_main_thread(table,
                        [table, address = socket.get()] { table->on_socket_closed(address); });
}

// Takes the same path as a close. When the closed callback came first, the record is already gone
// and the table ignores this second call; otherwise this one removes it.
void on_socket_deleted(libvelquor::BridgePoolSocket* socket) {
  BridgeSocketTable* table = socket_table.load();
  if (!table) return;
  invoke_on_main_thread(table, [table, socket] { table->on_socket_closed(socket); });
}

// --- the local server's connections (I/O thread) ----------------------------------------------

std::mutex connection_events_mutex;
// Weak, so installing a receiver does not prolong its life; an expired one counts as none.
std::weak_ptr<LibraryConnectionEvents> connection_events_receiver;

// Like the callbacks below, holds a shared pointer for the length of the call, so the receiver
// cannot be destroyed midway. The mutex is already free by then, so removal does not wait for a
// running call, unlike with notices.
void on_connection_rejected(libvelquor::BridgePool& pool, const char* reason) {
  if (auto receiver = library_callbacks::connection_events()) {
    receiver->connection_rejected(pool, reason);
  }
}

void on_payload_received(libvelquor::BridgePool& pool, const std::uint8_t* data, std::size_t size) {
  if (auto receiver = library_callbacks::connection_events()) {
    receiver->payload_received(pool, data, size);
  }
}

void on_upstream_buffer_state_changed(libvelquor::BridgePool& pool, bool ready) {
  if (auto receiver = library_callbacks::connection_events()) {
    receiver->upstream_buffer_state_changed(pool, ready);
  }
}

void on_ping_measured(libvelquor::BridgePool& pool, libvelquor::Ping rtt) {
  if (auto receiver = library_callbacks::connection_events()) receiver->ping_measured(pool, rtt);
}

void on_tcp_fin_received(libvelquor::BridgePool& pool) {
  if (auto receiver = library_callbacks::connection_events()) receiver->tcp_fin_received(pool);
}

void on_close_initiated(libvelquor::BridgePool& pool) {
  if (auto receiver = library_callbacks::connection_events()) receiver->close_initiated(pool);
}

void on_connection_closed(libvelquor::BridgePool& pool) {
  if (auto receiver = library_callbacks::connection_events()) receiver->connection_closed(pool);
}

}  // namespace

namespace library_callbacks {

WebServiceHooks web_service_hooks() {
  WebServiceHooks hooks;
  hooks.alert_received = &on_alert_received;
  hooks.authentication_expired = &on_authentication_expired;
  hooks.password_expired = &on_password_expired;
  return hooks;
}

void set_notices(LibraryNotices* receiver) {
  std::lock_guard lock(notices_mutex);
  notices = receiver;
}

void remove_notices(LibraryNotices* receiver) {
  std::lock_guard lock(notices_mutex);
  if (notices == receiver) notices = nullptr;
}

// Does not deliver what is already waiting; those alerts stay until take_waiting_alerts is called.
void set_alerts(LibraryAlerts* receiver) { alerts = receiver; }

void remove_alerts(LibraryAlerts* receiver) {
  if (alerts == receiver) alerts = nullptr;
}

QVector<std::pair<std::int64_t, QString>> take_waiting_alerts() {
  QVector<std::pair<std::int64_t, QString>> waiting;
  // The swap empties the list, so each waiting alert is handed out once.
  waiting.swap(waiting_alerts());
  return waiting;
}

qsizetype waiting_alert_count() { return waiting_alerts().size(); }

void set_socket_table(BridgeSocketTable* table) {
  // Stored before the callbacks are installed, so the first event already finds the table.
  socket_table = table;
  velquor_callback_connection_socket_created = &on_socket_created;
  velquor_callback_connection_socket_rtt_measured = &on_socket_rtt_measured;
  velquor_callback_connection_socket_closed = &on_socket_closed;
  velquor_callback_connection_socket_deleted = &on_socket_deleted;
}

void remove_socket_table(BridgeSocketTable* table) {
  // Clears the pointer only if this table is still the installed one: after A and then B were
  // installed, destroying A leaves B in place. The callbacks stay installed and return early on
  // null.
  socket_table.compare_exchange_strong(table, nullptr);
}

void set_connection_events(const std::shared_ptr<LibraryConnectionEvents>& receiver) {
  {
    std::lock_guard lock(connection_events_mutex);
    connection_events_receiver = receiver;
  }
  velquor_callback_connection_rejected = &on_connection_rejected;
  velquor_callback_connection_payload_received = &on_payload_received;
  velquor_callback_connection_upstream_buffer_state_changed = &on_upstream_buffer_state_changed;
  velquor_callback_connection_ping_measured = &on_ping_measured;
  velquor_callback_connection_tcp_fin_received = &on_tcp_fin_received;
  velquor_callback_connection_close_initiated = &on_close_initiated;
  velquor_callback_connection_closed = &on_connection_closed;
}

void remove_connection_events(const LibraryConnectionEvents* receiver) {
  std::lock_guard lock(connection_events_mutex);
  const auto installed = connection_events_receiver.lock();
  // An expired receiver is cleared too: during its own destruction lock() already gives null, so
  // the address could not be compared. A live receiver installed later is left alone.
  if (!installed || installed.get() == receiver) connection_events_receiver.reset();
}

std::shared_ptr<LibraryConnectionEvents> connection_events() {
  std::lock_guard lock(connection_events_mutex);
  return connection_events_receiver.lock();
}

}  // namespace library_callbacks
