#include "client/app/login_wiring.h"

#include "client/account/login_controller.h"
#include "client/app/client_core.h"
#include "client/platform/platform.h"

std::unique_ptr<LoginController> make_login_controller(ClientCore& core, const CoreOptions& options,
                                                       const CoreServices& services,
                                                       bool start_minimized) {
  LoginServices login_services{services.storage,
                               *services.platform.machine_identity,
                               services.errors,
                               services.platform.network_information.get(),
                               options.library,
                               start_minimized,
                               services.platform.secret_store.get()};
  auto login = std::make_unique<LoginController>(core, std::move(login_services));
  LoginController* controller = login.get();
  QObject::connect(&core, &ClientCore::started, controller, &LoginController::appStarted);
  QObject::connect(&core, &ClientCore::checkUpdates, controller, &LoginController::checkUpdates);
  QObject::connect(&core, &ClientCore::startNetworkMapAfterLogin, controller,
                   &LoginController::startNetworkMapAfterLogin);
  QObject::connect(&core, &ClientCore::statusChanged, controller, [controller](AppStatus status) {
    controller->onApplicationStatusChanged(static_cast<int>(status));
  });
  QObject::connect(&core, &ClientCore::onLogout, controller, &LoginController::onApplicationLogout);
  QObject::connect(&core, &ClientCore::loggedOut, controller,
                   [controller, &core] { controller->onApplicationLoggedOut(core.isClosing()); });
  QObject::connect(&core, &ClientCore::passwordExpired, controller,
                   &LoginController::onPasswordExpired);
  QObject::connect(controller, &LoginController::logoutRequested, &core,
                   &ClientCore::requestLogout);
  QObject::connect(controller, &LoginController::closeRequested, &core, &ClientCore::requestClose);
  QObject::connect(controller, &LoginController::mainScreenWasShown, &core,
                   &ClientCore::onMainScreenShown);
  return login;
}
