#include "client/app/core_routing.h"

#include "client/account/account.h"
#include "client/app/client_core.h"
#include "client/netenv/game_page_network_interfaces_model.h"
#include "client/netenv/network_environment.h"
#include "client/netenv/network_interface.h"
#include "client/netmap/initial_data.h"
#include "client/overlay/game_overlay.h"
#include "client/routing/game_page_controller.h"
#include "client/routing/network_map_controller.h"

std::shared_ptr<ClientBase> CoreRoutingEnvironment::client_base() const {
  return core_ ? core_->clientBase() : nullptr;
}

std::shared_ptr<NetworkMap> CoreRoutingEnvironment::network_map() const {
  return core_ ? core_->clientNetworkMap() : nullptr;
}

AppsRegistry* CoreRoutingEnvironment::apps_registry() const {
  return core_ ? core_->appsRegistry() : nullptr;
}

RecentApps* CoreRoutingEnvironment::recent_apps() const {
  return core_ ? core_->recentApps() : nullptr;
}

PingRuleMonitor* CoreRoutingEnvironment::ping_rule_monitor() const {
  return core_ ? core_->pingRuleMonitor() : nullptr;
}

EventService* CoreRoutingEnvironment::event_service() const {
  return core_ ? core_->eventService() : nullptr;
}

bool CoreRoutingEnvironment::start_network_map(const QSharedPointer<InitialData>& initial_data) {
  if (!core_ || !initial_data) return false;
  // The core keeps the data by std::shared_ptr; that copy keeps the Qt one alive.
  std::shared_ptr<InitialData> data(initial_data.data(),
                                    [keep = initial_data](InitialData*) mutable { keep.reset(); });
  return core_->startNetworkMap(std::move(data));
}

void CoreRoutingEnvironment::initial_network_map_done() {
  if (core_) core_->onInitialNetworkMapDone();
}

void CoreRoutingEnvironment::disable_apps_with_unavailable_fs() {
  if (core_) core_->disableAppsWithUnavailableFs();
}

bool CoreRoutingEnvironment::is_running() const {
  if (!core_) return false;
  const AppStatus status = core_->status();
  return !core_->isClosing() && status != AppStatus::do_logout && status != AppStatus::logout;
}

bool CoreRoutingEnvironment::is_multi_internet_enabled() const {
  return core_ && core_->isMultiInternetEnabled();
}

bool CoreRoutingEnvironment::is_proxy_running() const { return core_ && core_->proxy(); }

QString CoreRoutingEnvironment::routing_interruption() const {
  return core_ ? core_->routingInterruption() : QString();
}

bool CoreRoutingEnvironment::is_overlay_supported(const App* app) const {
  return overlay_ && overlay_->isSupported(app);
}

std::optional<std::pair<QString, QString>> CoreRoutingEnvironment::account_location() const {
  const std::shared_ptr<Account> account = core_ ? core_->account() : nullptr;
  if (!account) return {};
  return std::pair{account->city, account->country_code};
}

bool CoreRoutingEnvironment::has_interface_list() const {
  return core_ && core_->gamePageNetworkInterfaces();
}

std::optional<RoutingEnvironment::InterfaceListItem> CoreRoutingEnvironment::interface_list_item(
    int index) const {
  const GamePageNetworkInterfacesModel* list = core_ ? core_->gamePageNetworkInterfaces() : nullptr;
  const GamePageNetworkInterfacesModel::Entry* entry = list ? list->entryAt(index) : nullptr;
  if (!entry) return {};
  InterfaceListItem item;
  if (std::holds_alternative<GamePageNetworkInterfacesModel::All>(*entry)) {
    item.all = true;
  } else if (const auto held = std::get<std::weak_ptr<NetworkInterface>>(*entry).lock()) {
    item.interface = held->id;
  }
  return item;
}

QString CoreRoutingEnvironment::ipv6_test_host() const {
  return public_targets().defaultServiceHost;
}

void CoreRoutingEnvironment::show_error_dialog(const QString& name, const QString& title,
                                               const QString& message) {
  if (core_) core_->showErrorDialog(name, title, message);
}

void connect_network_map_controller(ClientCore& core, NetworkMapController& controller) {
  core.setNetworkMapStarter([&controller](std::shared_ptr<InitialData> data) {
    if (!data) return false;
    // The controller takes Qt's shared pointer; it keeps the core's copy alive.
    QSharedPointer<InitialData> shared(data.get(),
                                       [keep = data](InitialData*) mutable { keep.reset(); });
    return controller.startNetworkMap(false, shared);
  });
  QObject::connect(&core, &ClientCore::startNetworkMapAfterLogin, &controller,
                   &NetworkMapController::schedule_after_login);
}

void connect_game_page(ClientCore& core, GamePageController& page) {
  QObject::connect(&core, &ClientCore::onLogout, &page, &GamePageController::on_logged_out);
  QObject::connect(&core, &ClientCore::proxy_started, &page,
                   &GamePageController::on_proxy_state_changed);
  QObject::connect(&core, &ClientCore::proxy_stopped, &page,
                   &GamePageController::on_proxy_state_changed);
}
