#include "client/routing/network_map_controller.h"

NetworkMapController::NetworkMapController(QObject* parent) : QObject(parent) {}

NetworkMapController::~NetworkMapController() = default;
