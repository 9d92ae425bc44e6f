/*
 * Registers the QML types and supplies the factory that builds the controller from what the
 * services source answers when an engine first asks for the singleton, not at registration.
 */
#include "client/netenv/register_qml_types.h"

#include <QtQml/qqml.h>

#include <utility>

#include "client/log/log.h"
#include "client/netenv/game_page_network_interfaces_model.h"
#include "client/ui/qml_registration.h"

namespace {

using Services = QmlServicesSource<MultiInternetController::Services>;

QObject* make_multi_internet_controller(QQmlEngine*, QJSEngine*) {
  const MultiInternetController::Services services = Services::get();
  // One missing service is enough to refuse: a source that gives model, tables, runner and
  // isEnabled but no setEnabled still ends in null, before any controller exists.
  if (!services.model || !services.tables || !services.runner || !services.isEnabled ||
      !services.setEnabled) {
    if (log_exists()) {
      log_error("[QML] MultiInternetController is not available without the interfaces model");
    }
    return nullptr;
  }
  return new MultiInternetController(services);
}

}  // namespace

void register_netenv_qml_types(MultiInternetServicesSource source) {
  Services::set(std::move(source), [] {
    register_uncreatable_qml_type<GamePageNetworkInterfacesModel>(
        "GamePageNetworkInterfacesModel", "GamePageNetworkInterfacesModel");
    qmlRegisterSingletonType<MultiInternetController>("velquor", 1, 0, "MultiInternetController",
                                                      make_multi_internet_controller);
  });
}
