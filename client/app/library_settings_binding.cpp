#include "client/app/library_settings_binding.h"

#include <utility>

#include "client/host/client_base.h"
#include "client/host/library_options.h"
#include "client/routing/ping_protocols.h"
#include "client/settings/disk_storage.h"
#include "libvelquor/api/api.h"
#include "libvelquor/network_map/ping_protocols.h"

namespace {

using HostSource = std::function<std::shared_ptr<ClientBase>()>;
using ApiWrite = void (*)(libvelquor::API& api, bool value);

// The receivers run in the writer's thread (a direct connection) and only post: the I/O thread
// applies the value in the order the settings changed.
void post_to_library(Setting<bool>& setting, const HostSource& host, const QObject* context,
                     ApiWrite write) {
  setting.on_changed(
      context,
      [host, write](bool value) {
        const std::shared_ptr<ClientBase> running = host();
        if (!running || running->is_stopping()) return;
        // The task holds the API, so it lives until the task has run.
        running->post([api = running->api, write, value] { write(*api, value); });
      },
      Qt::DirectConnection);
}

// The ping protocols are the library's process-wide choice: set from the writer's thread.
template <typename Protocols, typename FromString>
void choose_protocols(Setting<QString>& setting, const QObject* context, FromString from_string) {
  setting.on_changed(
      context,
      [from_string](const QString& value) {
        Protocols::m_user_protocols.exchange(
            static_cast<typename Protocols::Code>(from_string(value)));
      },
      Qt::DirectConnection);
}

}  // namespace

void bind_library_settings(DiskStorage& storage, HostSource host, const QObject* context) {
  DiskStorage::Routes& routes = storage.routes;
  post_to_library(routes.dual_bridge, host, context,
                  [](libvelquor::API& api, bool value) { api.set_multibridge_routes(value); });
  post_to_library(routes.high_qos, host, context,
                  [](libvelquor::API& api, bool value) { api.set_qualitative_socket_qos(value); });
  post_to_library(routes.high_udp_ports, host, context, &set_library_high_udp_ports);
  post_to_library(
      routes.realtime_optimization, host, context,
      [](libvelquor::API& api, bool value) { (void)api.set_background_routes_update(value); });
  // The filter is the library's atomic switch: set from the writer's thread.
  routes.smart_optimization2.on_changed(
      context,
      [host](bool value) {
        const std::shared_ptr<ClientBase> running = host();
        if (!running || !running->api) return;
        if (auto filter = running->api->get_background_ping_smart_optimization_filter_threadsafe())
          filter->enabled.exchange(value);
      },
      Qt::DirectConnection);
  choose_protocols<libvelquor::UpperPingProtocols>(routes.upper_ping_protocols, context,
                                                   &upper_ping_protocol_from_string);
  choose_protocols<libvelquor::LowerPingProtocols>(routes.lower_ping_protocols, context,
                                                   &lower_ping_protocol_from_string);
}
