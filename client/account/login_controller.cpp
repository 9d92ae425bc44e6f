#include "client/account/login_controller.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>

#include <QPointer>
#include <QSysInfo>

#include <cstdlib>
#include <exception>
#include <optional>

#include "client/account/account.h"
#include "client/host/client_base.h"
#include "client/host/invoke_on_main_thread.h"
#include "client/host/startup_options.h"
#include "client/log/log.h"
#include "client/netmap/initial_data.h"
#include "libvelquor/api/api.h"
#include "libvelquor/api/startup_options.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/community_server.h"

namespace {

std::string text_of(const VELQUOR_TEXT_VIEW& view) {
  return view.data ? std::string(view.data, view.size) : std::string();
}

QString qtext_of(const VELQUOR_TEXT_VIEW& view) { return QString::fromStdString(text_of(view)); }

AppDescriptor descriptor_of(const std::shared_ptr<libvelquor::App>& app) {
  AppDescriptor descriptor;
  descriptor.library_app = app;
  descriptor.library_flags = LibraryAppFlags::from_library(*app);
  descriptor.id = app->id;
  descriptor.tag = QString::fromStdString(app->tag);
  descriptor.name = QString::fromStdString(app->name);
  descriptor.category = QString::fromStdString(app->category);
  descriptor.proxy_rules = QString::fromStdString(app->proxy_rules);
  descriptor.created_at = app->created_at_timestamp;
  descriptor.measure_quality = app->measure_quality;
  for (const auto& region : app->regions) {
    RegionDescriptor entry;
    entry.id = region.id;
    entry.name = QString::fromStdString(region.name);
    entry.continent = static_cast<uint8_t>(region.continent);
    descriptor.regions.push_back(std::move(entry));
  }
  return descriptor;
}

}  // namespace

// One login: the record the library reads while it starts, and the catalogue gathered from its
// callbacks. The callbacks run on the I/O thread; the GUI thread reads the result only after
// the start has ended.
struct LoginController::Attempt {
  std::shared_ptr<libvelquor::StartupOptions> options;
  std::shared_ptr<InitialData> data = std::make_shared<InitialData>();
  std::vector<std::pair<std::string, uint16_t>> endpoints;
  std::shared_ptr<ClientBase> host;
  std::optional<std::string> error;  // why the start failed
  std::string session_id;
  std::string token;
  int user_id = 0;
};

LoginController::LoginController(LoginCore& core, MachineIdentity& machine,
                                 LibraryCommandLine command_line, QObject* parent)
    : QObject(parent), core_(core), machine_(machine), command_line_(std::move(command_line)) {}

LoginController::~LoginController() = default;

bool LoginController::login(const QString& email, const QString& password) {
  std::shared_ptr<ClientBase> host = core_.login_client_base();
  if (!host || running_) return false;
  running_ = true;

  auto account = std::make_shared<Account>();
  account->email = email;
  // Any stable text identifies the machine to the stand-in service.
  account->hwid = QSysInfo::machineUniqueId().toHex().toStdString();
  if (account->hwid.empty()) account->hwid = "velquor-machine";
  core_.login_started(account);

  auto attempt = std::make_shared<Attempt>();
  attempt->host = host;
  StartupIdentity identity{account->email, account->hwid, core_.login_language_tag()};
  attempt->options = make_startup_options(identity, command_line_, machine_, false, std::string());
  libvelquor::StartupOptions& options = *attempt->options;
  options.credentials = libvelquor::PlainPassword{password.toStdString()};
  options.user_data.pointer = attempt.get();
  options.on_webservices_pinged = [raw = attempt.get()](const libvelquor::PingedWebServices& list) {
    raw->endpoints.clear();
    for (const auto& endpoint : list) raw->endpoints.emplace_back(endpoint.host, endpoint.port);
  };
  options.on_datacenter_received = [](const VELQUOR_DATACENTER* dc, VELQUOR_USER_DATA user) {
    insert_datacenter(*static_cast<Attempt*>(user.pointer)->data->datacenters, *dc);
  };
  options.on_ip_groups_received = [](const libvelquor::IpGroupMap& groups, VELQUOR_USER_DATA user) {
    *static_cast<Attempt*>(user.pointer)->data->ip_groups = groups;
  };
  options.on_app_received = [](const std::shared_ptr<libvelquor::App>& app,
                               VELQUOR_USER_DATA user) {
    if (app) static_cast<Attempt*>(user.pointer)->data->apps.push_back(descriptor_of(app));
  };
  options.on_community_server_received = [](const std::shared_ptr<libvelquor::CommunityServer>& cs,
                                            VELQUOR_USER_DATA user) {
    if (!cs) return;
    static_cast<Attempt*>(user.pointer)
        ->data->community_servers.push_back(
            std::make_shared<CommunityServerRecord>(CommunityServerRecord::from_library(*cs)));
  };
  options.on_final_server = [](const VELQUOR_FINAL_SERVER_INFO* info, VELQUOR_USER_DATA user) {
    FinalServer fs;
    fs.id = info->id;
    fs.name = qtext_of(info->name);
    fs.alias = text_of(info->alias);
    fs.group_alias = text_of(info->group_alias);
    fs.country_code = text_of(info->country_code);
    fs.continent = info->continent;
    fs.can_proxify_ipv6 = info->can_proxify_ipv6 != 0;
    static_cast<Attempt*>(user.pointer)->data->final_servers.push_back(std::move(fs));
  };
  options.on_bridge_server = [](const VELQUOR_BRIDGE_SERVER_INFO* info, VELQUOR_USER_DATA user) {
    BridgeServerDescriptor bs;
    bs.id = info->id;
    bs.name = qtext_of(info->name);
    bs.ipv4 = info->ipv4;
    bs.ipv6 = info->ipv6;
    bs.tcp_port = info->tcp_port.value();
    bs.udp_port = info->udp_port.value();
    bs.country_code = text_of(info->country_code);
    bs.continent = info->continent;
    static_cast<Attempt*>(user.pointer)->data->bridges.push_back(std::move(bs));
  };

  QPointer<LoginController> self(this);
  host->post([attempt, self] {
    std::shared_ptr<libvelquor::API> api = attempt->host->api;
    boost::asio::co_spawn(*attempt->host->io_context, api->start(*attempt->options),
                          [attempt, self, api](std::exception_ptr thrown, libvelquor::Error error) {
                            if (thrown) {
                              attempt->error = "the library's start ended with an exception";
                            } else if (error) {
                              attempt->error = error.message();
                            }
                            attempt->session_id = api->authentication_session_id;
                            attempt->token = api->get_authentication_token();
                            attempt->user_id = static_cast<int>(api->user_id);
                            invoke_on_main_thread(self.data(),
                                                  [attempt, self] { self->finish(attempt); });
                          });
  });
  return true;
}

void LoginController::finish(std::shared_ptr<Attempt> attempt) {
  running_ = false;
  if (attempt->error) {
    const QString text = QString::fromStdString(*attempt->error);
    if (log_exists()) log_error("[Login] Cannot log in: " + text.toStdString());
    core_.login_failed(text);
    emit loginFailed(text);
    return;
  }
  if (attempt->endpoints.empty() && !command_line_.ws.empty()) {
    // The command line's address was the only endpoint; nothing was measured.
    const std::string& ws = command_line_.ws;
    const auto colon = ws.find(':');
    const uint16_t port =
        colon == std::string::npos ? 443 : static_cast<uint16_t>(std::atoi(ws.c_str() + colon + 1));
    attempt->endpoints.emplace_back(ws.substr(0, colon), port);
  }
  core_.login_endpoints(attempt->endpoints);
  core_.login_succeeded(QString::fromStdString(attempt->session_id), attempt->data);
  emit loginSucceeded();
}
