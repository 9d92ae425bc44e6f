#pragma once

#include <QString>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "client/host/client_base.h"
#include "libvelquor/base/ping.h"

class BridgeSocketTable;

namespace libvelquor {
class BridgePool;
}  // namespace libvelquor

// The routing library reports through plain function pointers that carry no context, so the
// program needs one process-wide way back to its objects. This is that way, and the only one:
// each group of the library's callbacks forwards to the receiver installed for it and does
// nothing while none is. A receiver removes itself before it goes; removing one that is no
// longer installed does nothing.

// What the local server hears of its connections' bridge pools; called on the I/O thread.
class LibraryConnectionEvents {
 public:
  virtual ~LibraryConnectionEvents() = default;
  virtual void connection_rejected(libvelquor::BridgePool& pool, const char* reason) = 0;
  virtual void payload_received(libvelquor::BridgePool& pool, const std::uint8_t* data,
                                std::size_t size) = 0;
  virtual void upstream_buffer_state_changed(libvelquor::BridgePool& pool, bool ready) = 0;
  virtual void ping_measured(libvelquor::BridgePool& pool, libvelquor::Ping rtt) = 0;
  virtual void tcp_fin_received(libvelquor::BridgePool& pool) = 0;
  virtual void close_initiated(libvelquor::BridgePool& pool) = 0;
  virtual void connection_closed(libvelquor::BridgePool& pool) = 0;
};

// The web service's notices about the session; called on the I/O thread.
class LibraryNotices {
 public:
  virtual ~LibraryNotices() = default;
  virtual void authentication_expired() = 0;
  virtual void password_expired() = 0;
};

// The service's alerts; called on the GUI thread, in the order they arrived, while the receiver
// takes them (until then they wait, see take_waiting_alerts).
class LibraryAlerts {
 public:
  virtual ~LibraryAlerts() = default;
  virtual bool takes_alerts() const = 0;
  virtual void alert_received(std::int64_t created_at, const QString& script) = 0;
};

namespace library_callbacks {

// The web-service callbacks a routing-library host installs on its I/O thread: the notices and
// the alerts.
WebServiceHooks web_service_hooks();

void set_notices(LibraryNotices* receiver);
void remove_notices(LibraryNotices* receiver);

// GUI thread. Alerts that arrive while no receiver is installed, or while it takes none, wait.
void set_alerts(LibraryAlerts* receiver);
void remove_alerts(LibraryAlerts* receiver);
// The alerts that waited, oldest first; none wait afterwards.
QVector<std::pair<std::int64_t, QString>> take_waiting_alerts();
qsizetype waiting_alert_count();

// Installs the library's bridge-socket callbacks; each is carried to `table` on the GUI thread
// (the socket's deletion from whichever thread releases it).
void set_socket_table(BridgeSocketTable* table);
void remove_socket_table(BridgeSocketTable* table);

// Installs the library's connection callbacks; `receiver` is held weakly while it runs.
void set_connection_events(const std::shared_ptr<LibraryConnectionEvents>& receiver);
void remove_connection_events(const LibraryConnectionEvents* receiver);
// The receiver of the connection callbacks, if one is installed and alive.
std::shared_ptr<LibraryConnectionEvents> connection_events();

}  // namespace library_callbacks
