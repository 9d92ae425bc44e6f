#pragma once

#include <QString>

#include <functional>

#include "client/common/service_hooks.h"
#include "client/pingers/apps_games_ping_catalogue.h"
#include "client/pingers/game_request_controller.h"

class HttpContext;
class IcmpEcho;
class NetworkInterfacesModel;
class ProcessTable;
template <typename T>
class Setting;

// What the pingers' QML singletons are made over. The program hands over a source of it; the
// engine reads it when it makes the first of them.
struct PingersQmlServices {
  ProcessTable* processes = nullptr;
  IcmpEcho* icmp = nullptr;
  HttpContext* http = nullptr;
  // Where the last games-ping result is kept.
  Setting<QString>* last_games_ping = nullptr;
  // The program's one interfaces model (the games-ping controller pings over its interfaces).
  NetworkInterfacesModel* interfaces = nullptr;
  AppsGamesPingCatalogue::RegistryLookup registry;
  AppsGamesPingCatalogue::CityLookup cities;
  GameRequestController::Capture capture;
  // Ties the game request controller to the capture threads the program starts (their packet
  // signals); may be empty.
  std::function<void(GameRequestController&)> follow_capture;
  // The hooks above, for the check of the one who gives them: the program follows its capture.
  ServiceHooks hooks() const {
    ServiceHooks list{{"registry", bool(registry)}, {"cities", bool(cities)}};
    for (ServiceHook& hook : nested_hooks("capture", capture.hooks())) list.push_back(hook);
    list.push_back({"follow_capture", bool(follow_capture)});
    return list;
  }
};
using PingersQmlServicesSource = std::function<PingersQmlServices()>;

// PingForGamesModel and Pinger for their enumerations, the creatable GroupedServersModel, and the
// singletons GamesPingController, GameRequestController and ProcessPicker of module "velquor"
// over the services that `source` gives when the engine asks for the first of them (a later call
// replaces the source for singletons not made yet). A singleton whose services are missing is
// not made: QML sees none, and an Error line names what was missing.
void register_pingers_qml_types(PingersQmlServicesSource source = {});
