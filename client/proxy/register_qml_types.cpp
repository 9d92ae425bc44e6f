/*
 * Registers AppConnectionsModel so that QML can create it under that name.
 */
#include "client/proxy/register_qml_types.h"

#include "client/proxy/app_connections_model.h"
#include "client/ui/qml_registration.h"

void register_proxy_qml_types() {
  register_creatable_qml_type<AppConnectionsModel>("AppConnectionsModel");
}
