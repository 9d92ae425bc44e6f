#include "client/account/register_qml_types.h"

#include <QQmlEngine>

#include "client/account/login_controller.h"
#include "client/account/onboarding_controller.h"
#include "client/account/profile_controller.h"
#include "client/account/vq_web_view.h"
#include "client/netenv/ip_info.h"
#include "client/ui/qml_registration.h"

namespace {

using Services = QmlServicesSource<AccountQmlServices>;

// The public-address lookup of the network environment, through the system's default route.
ProfileController::Lookup ip_info_lookup(const NetworkEnvironment* network) {
  return ProfileController::Lookup{
      [network](QObject* parent, std::function<void(bool, const QStringList&)> done) {
        IpInfo* lookup = IpInfo::create(parent, QHostAddress(), network);
        if (!lookup) return false;
        QObject::connect(lookup, &IpInfo::finished, parent,
                         [lookup, done = std::move(done)](bool success) {
                           done(success, {lookup->ip, lookup->region, lookup->countryCode,
                                          lookup->country, lookup->city, lookup->asn, lookup->isp});
                           lookup->deleteLater();
                         });
        return true;
      }};
}

void register_types() {
  qmlRegisterType<VQWebView>("velquor", 1, 0, "VQWebView");
  qmlRegisterSingletonType<LoginController>(
      "velquor", 1, 0, "LoginController", [](QQmlEngine*, QJSEngine*) -> QObject* {
        LoginController* controller = Services::get().login;
        // The program owns it; the engine must not delete it.
        if (controller) QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
        return controller;
      });
  qmlRegisterSingletonType<OnBoardingController>(
      "velquor", 1, 0, "OnBoardingController", [](QQmlEngine*, QJSEngine*) -> QObject* {
        LoginController* login = Services::get().login;
        if (!login) return nullptr;
        QPointer<LoginController> guarded(login);
        return new OnBoardingController(
            login->storage(), [guarded](const QString& event, const QVariantMap& properties) {
              if (guarded) guarded->track(event, properties);
            });
      });
  qmlRegisterSingletonType<ProfileController>(
      "velquor", 1, 0, "ProfileController", [](QQmlEngine*, QJSEngine*) -> QObject* {
        const AccountQmlServices services = Services::get();
        if (!services.login) return nullptr;
        return new ProfileController(*services.login, services.login->networkInformation(),
                                     ip_info_lookup(services.network));
      });
}

}  // namespace

void register_account_qml_types(AccountQmlServicesSource source) {
  Services::set(std::move(source), register_types);
}
