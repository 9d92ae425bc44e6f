/*
 * Makes the shell's controllers, models and metatypes known to QML. register_shell_qml_types hands
 * the services source and the register_types callback to a shared holder, and the AppController
 * factory asks that holder for the host only when it runs. shell_qml_services reads the same
 * holder, so the singleton and other callers draw on one source.
 */
#include "client/shell/register_qml_types.h"

#include <QtQml/qqml.h>
#include <QAbstractItemModel>
#include <QAbstractListModel>

#include "client/icons/app_icons_controller.h"
#include "client/shell/app_connections_model.h"
#include "client/shell/app_controller.h"
#include "client/shell/apps_filter_model.h"
#include "client/shell/community_servers_filter_model.h"
#include "client/shell/connection_details.h"
#include "client/ui/qml_registration.h"

namespace {

using Services = QmlServicesSource<ShellQmlServices>;

void register_types() {
  // Engine-owned: made on first use without a parent, destroyed with the engine.
  qmlRegisterSingletonType<AppController>("velquor", 1, 0, "AppController",
                                          [](QQmlEngine*, QJSEngine*) -> QObject* {
                                            return new AppController(Services::get().host, nullptr);
                                          });
  // This controller takes nothing from the services, so its factory does not ask the source.
  qmlRegisterSingletonType<AppIconsController>(
      "velquor", 1, 0, "AppIconsController",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new AppIconsController; });
  // Registered under the qualified name, so that the type can also be looked up by text, as queued
  // connections do with the argument names of a signal.
  qRegisterMetaType<AppController::OnboardingState>("AppController::OnboardingState");
  qRegisterMetaType<QAbstractItemModel*>("QAbstractItemModel*");
  qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>("QAbstractItemModel::LayoutChangeHint");
  qRegisterMetaType<QAbstractItemModel::CheckIndexOption>("QAbstractItemModel::CheckIndexOption");
  qRegisterMetaType<QAbstractListModel*>("QAbstractListModel*");
  // In start-up's order of the per-type modules.
  qmlRegisterType<ConnectionDetails>("ConnectionDetailsModel", 1, 0, "ConnectionDetailsModel");
  register_creatable_qml_type<AppConnectionsModel>("AppConnectionsModel");
  register_creatable_qml_type<AppsFilterModel>("AppsModel");
  register_creatable_qml_type<CommunityServersFilterModel>("CommunityServersModel");
}

}  // namespace

void register_shell_qml_types(ShellQmlServicesSource source) {
  Services::set(std::move(source), register_types);
}

ShellQmlServices shell_qml_services() { return Services::get(); }
