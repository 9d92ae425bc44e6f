/*
 * Logs a routing-library host in to a local testbed process and turns the library's callbacks into
 * the program's initial data. The constructor starts the host, posts the login coroutine to it and
 * blocks on a future; meanwhile the callbacks fill the records and tokens through the TestbedLogin
 * pointer carried as user data. Later calls either build client maps from those records or work on
 * the library's own map through the host's run_and_wait().
 */
#include "tests/client/routing/routing_testbed.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>

#include <QJsonDocument>
#include <QJsonObject>

#include <future>
#include <utility>

#include "client/routing/network_map.h"
#include "libvelquor/api/api.h"
#include "libvelquor/api/startup_options.h"
#include "libvelquor/core/authentication_result.h"
#include "libvelquor/network_map/bridge_server.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "libvelquor/network_map/ping_session.h"
#include "libvelquor/network_map/server_info.h"

namespace {

// The view carries its length, so exactly `size` bytes are copied and no terminating zero is
// needed. A null data pointer gives an empty string.
std::string text(const VELQUOR_TEXT_VIEW& view) {
  return view.data ? std::string(view.data, view.size) : std::string();
}

// The text is copied into a descriptor of its own, so the names and codes stay valid however long
// the library keeps `info`. The user data must be the TestbedLogin that the constructor put into
// the startup options.
void on_bridge(const VELQUOR_BRIDGE_SERVER_INFO* info, VELQUOR_USER_DATA user_data) {
  auto* data = &static_cast<TestbedLogin*>(user_data.pointer)->initial_data;
  BridgeServerDescriptor descriptor;
  descriptor.id = info->id;
  descriptor.name = QString::fromStdString(text(info->name));
  descriptor.ipv4 = info->ipv4;
  descriptor.ipv6 = info->ipv6;
  descriptor.tcp_port = info->tcp_port.value();
  descriptor.udp_port = info->udp_port.value();
  descriptor.country_code = text(info->country_code);
  descriptor.continent = info->continent;
  data->bridges.push_back(std::move(descriptor));
}

void on_final(const VELQUOR_FINAL_SERVER_INFO* info, VELQUOR_USER_DATA user_data) {
  auto* data = &static_cast<TestbedLogin*>(user_data.pointer)->initial_data;
  FinalServer fs;
  fs.id = info->id;
  fs.name = QString::fromStdString(text(info->name));
  fs.alias = text(info->alias);
  fs.group_alias = text(info->group_alias);
  fs.country_code = text(info->country_code);
  fs.continent = info->continent;
  fs.can_proxify_ipv6 = info->can_proxify_ipv6 != 0;
  data->final_servers.push_back(std::move(fs));
}

}  // namespace

// Does not throw on a failed login: the reason goes to login_error_, which stays empty on success,
// so a test has to check it first. The testbed is declared ahead of the host and is therefore
// constructed by the time its port is asked for.
TestbedLogin::TestbedLogin(velquor_test::TestbedProcess::Options options)
    : testbed(std::move(options)),
      host(std::make_shared<ClientBase>(stop_events, priority)) {
  LibraryCommandLine command_line;
  command_line.ws = "localhost:" + std::to_string(testbed.https_ports().front());
  if (!host->init(command_line)) {
    login_error_ = "host did not start";
    return;
  }
  // Shared, because the coroutine works on *startup after this constructor may have stopped
  // waiting; the completion handler's copy keeps the options alive until the coroutine has ended.
  auto startup = std::make_shared<libvelquor::StartupOptions>();
  startup->email = "demo@velquor.test";
  startup->credentials = libvelquor::PlainPassword{"testbed-demo-password"};
  startup->hwid = "routing-test-hwid";
  startup->user_data.pointer = this;
  startup->on_bridge_server = &on_bridge;
  startup->on_final_server = &on_final;
  startup->on_authentication_response = [](const libvelquor::AuthenticationResult& result,
                                           VELQUOR_USER_DATA user_data) {
    auto* login = static_cast<TestbedLogin*>(user_data.pointer);
    login->authentication_token = result.authentication_token;
    // A body that is not a JSON object, or has no "token" text, falls through this chain to an
    // empty string.
    login->api_token =
        QJsonDocument::fromJson(QByteArray::fromStdString(result.whmcs_http_response_body))
            .object()
            .value(QStringLiteral("token"))
            .toString()
            .toStdString();
  };
  auto outcome = std::make_shared<std::promise<std::string>>();
  auto finished = outcome->get_future();
  host->post([api = host->api, startup, outcome, context = host->io_context] {
    // The handler gets either an exception or the coroutine's own error. Both become one string,
    // and the empty string stands for success.
    boost::asio::co_spawn(*context, api->start(*startup),
                          [startup, outcome](std::exception_ptr failure, libvelquor::Error error) {
                            if (failure) {
                              outcome->set_value("exception");
                            } else {
                              outcome->set_value(error ? std::string(error.view()) : "");
                            }
                          });
  });
  if (finished.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    login_error_ = "login did not finish";
    return;
  }
  login_error_ = finished.get();
}

// The host is stopped while initial_data and the tokens, which the callbacks write to, still
// exist.
TestbedLogin::~TestbedLogin() { host->stop(); }

std::shared_ptr<NetworkMap> TestbedLogin::client_map() const {
  auto map = std::make_shared<NetworkMap>(host);
  map->load_initial_data(initial_data);
  return map;
}

// `fn` is not called when the library has no map yet. The wait is what lets callers capture their
// locals by reference.
void TestbedLogin::with_library_map(const std::function<void(libvelquor::NetworkMap&)>& fn) const {
  host->run_and_wait([&] {
    if (auto map = host->api->get_nullable_network_map()) fn(*map);
  });
}

void TestbedLogin::set_client_ping(int32_t bridge, libvelquor::DualStackPing ping) const {
  with_library_map([&](libvelquor::NetworkMap& map) {
    // An id that the map does not know is skipped without an error.
    if (auto record = map.find_bs(libvelquor::BridgeServerID(bridge))) {
      record->client_pings[libvelquor::NetworkInterfaceID(0)] = ping;
    }
  });
}

bool TestbedLogin::measure_client_pings() const {
  // These two are static members, so the choice holds for the whole process and stays in force
  // after the return.
  libvelquor::UpperPingProtocols::m_user_protocols = libvelquor::UpperPingProtocols::tcp_and_udp;
  libvelquor::LowerPingProtocols::m_user_protocols = libvelquor::LowerPingProtocols::ipv4_only;
  auto done = std::make_shared<std::promise<int>>();
  auto finished = done->get_future();
  pending_runs_.push_back(done);  // the library may answer after a timed-out wait
  host->run_and_wait([&] {
    auto map = host->api->get_nullable_network_map();
    if (!map) return;
    libvelquor::PingRoutesOptions options;
    options.user_data.pointer = done.get();
    options.on_done = [](int code, const libvelquor::VELQUOR_PING_RATE_LIMIT_DETECTOR_STATISTIC*,
                         VELQUOR_USER_DATA user_data) {
      static_cast<std::promise<int>*>(user_data.pointer)->set_value(code);
    };
    // A nonzero result means that the run was not started. The promise is then set to -1 here,
    // which ends the wait below at once with false.
    if (map->ping_routes(options)) done->set_value(-1);
  });
  // get() is reached only once the result is ready, so it cannot block; a code other than 0 counts
  // as not done.
  return finished.wait_for(std::chrono::seconds(90)) == std::future_status::ready &&
         finished.get() == 0;
}
