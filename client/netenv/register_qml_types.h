#pragma once

#include <functional>

#include "client/netenv/multi_internet_controller.h"

// What the network environment's QML singleton is made over. The program hands over a source of
// it; the engine reads it when it makes the singleton.
using MultiInternetServicesSource = std::function<MultiInternetController::Services()>;

// The singleton MultiInternetController of module "velquor" (made by the engine on first use,
// owned by it) and the game page's interfaces model as a type QML reads but cannot create. A
// singleton whose services are missing is not made: QML sees none, and an Error line says so.
void register_netenv_qml_types(MultiInternetServicesSource source = {});
