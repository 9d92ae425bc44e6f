#include "client/pingers/register_qml_types.h"

#include <QtQml/qqml.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "client/log/log.h"
#include "client/pingers/games_ping_controller.h"
#include "client/pingers/ping_for_games_model.h"
#include "client/pingers/pinger.h"
#include "client/pingers/process_picker.h"
#include "client/ui/qml_registration.h"

namespace {

using Services = QmlServicesSource<PingersQmlServices>;

PingersQmlServices current_services() { return Services::get(); }

// Logs the singleton that cannot be made and what it lacks; true when nothing is missing.
bool have_services(const char* singleton,
                   std::initializer_list<std::pair<const char*, bool>> needs) {
  std::string missing;
  for (const auto& [name, present] : needs) {
    if (present) continue;
    if (!missing.empty()) missing += ", ";
    missing += name;
  }
  if (missing.empty()) return true;
  log_error(std::string("[QML] ") + singleton + " is not available without: " + missing);
  return false;
}

// What the games-ping controller reads by reference, owned by the controller (as its child, so
// it goes after the controller's own destructor).
class GamesPingParts : public QObject {
 public:
  explicit GamesPingParts(const PingersQmlServices& services)
      : catalogue(services.registry, services.cities) {}
  AppsGamesPingCatalogue catalogue;
};

QObject* make_games_ping_controller(QQmlEngine*, QJSEngine*) {
  const PingersQmlServices services = current_services();
  if (!have_services("GamesPingController",
                     {{"ICMP echo", services.icmp != nullptr},
                      {"settings", services.last_games_ping != nullptr},
                      {"interfaces model", services.interfaces != nullptr}})) {
    return nullptr;
  }
  auto* parts = new GamesPingParts(services);
  check_service_hooks("AppsGamesPingCatalogue", parts->catalogue.hooks());
  auto* controller = new GamesPingController(parts->catalogue, *services.interfaces,
                                             *services.icmp, *services.last_games_ping);
  parts->setParent(controller);
  return controller;
}

QObject* make_game_request_controller(QQmlEngine*, QJSEngine*) {
  PingersQmlServices services = current_services();
  if (!have_services("GameRequestController", {{"process table", services.processes != nullptr},
                                               {"HTTP services", services.http != nullptr}})) {
    return nullptr;
  }
  auto* controller =
      new GameRequestController(*services.processes, *services.http, std::move(services.capture));
  if (services.follow_capture) services.follow_capture(*controller);
  return controller;
}

QObject* make_process_picker(QQmlEngine*, QJSEngine*) {
  const PingersQmlServices services = current_services();
  if (!have_services("ProcessPicker", {{"process table", services.processes != nullptr}})) {
    return nullptr;
  }
  return new ProcessPicker(*services.processes);
}

}  // namespace

void register_pingers_qml_types(PingersQmlServicesSource source) {
  Services::set(std::move(source), [] {
    register_uncreatable_qml_type<pingforgames::PingForGamesModel>("PingForGames",
                                                                   "PingForGamesModel");
    register_uncreatable_qml_type<Pinger>("Pinger", "Pinger");
    qmlRegisterSingletonType<GameRequestController>("velquor", 1, 0, "GameRequestController",
                                                    make_game_request_controller);
    qRegisterMetaType<GameRequestController::Status>("GameRequestController::Status");
    qmlRegisterSingletonType<GamesPingController>("velquor", 1, 0, "GamesPingController",
                                                  make_games_ping_controller);
    qmlRegisterSingletonType<ProcessPicker>("velquor", 1, 0, "ProcessPicker", make_process_picker);
    qmlRegisterType<pingforgames::GroupedServersModel>("velquor", 1, 0, "GroupedServersModel");
    qRegisterMetaType<pingforgames::GroupedServersModel::Roles>(
        "pingforgames::GroupedServersModel::Roles");
  });
}
