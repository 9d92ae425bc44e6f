#include "client/account/register_qml_types.h"

#include <QPointer>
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
bool start_ip_info_lookup(QObject* parent, const NetworkEnvironment* network,
                          std::function<void(bool, const QStringList&)> done) {
  IpInfo* lookup = IpInfo::create(parent, QHostAddress(), network);
  if (!lookup) return false;
  QObject::connect(lookup, &IpInfo::finished, parent,
                   [lookup, done = std::move(done)](bool success) {
                     done(success, {lookup->ip, lookup->region, lookup->countryCode,
                                    lookup->country, lookup->city, lookup->asn, lookup->isp});
                     lookup->deleteLater();
                   });
  return true;
}

// Each lookup waits for the program's first frame when the services tell when that is: the
// profile is made with the first page, and a result that comes before a login is dropped anyway.
ProfileController::Lookup ip_info_lookup(const AccountQmlServices& services) {
  const NetworkEnvironment* network = services.network;
  std::function<void(std::function<void()>)> after = services.after_first_frame;
  return ProfileController::Lookup{
      [network, after](QObject* parent, std::function<void(bool, const QStringList&)> done) {
        if (!after) return start_ip_info_lookup(parent, network, std::move(done));
        after([parent = QPointer<QObject>(parent), network, done = std::move(done)]() mutable {
          if (parent) start_ip_info_lookup(parent, network, std::move(done));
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
        auto* onboarding = new OnBoardingController(
            login->storage(), [guarded](const QString& event, const QVariantMap& properties) {
              if (guarded) guarded->track(event, properties);
            });
        check_service_hooks("OnBoardingController", onboarding->hooks());
        return onboarding;
      });
  qmlRegisterSingletonType<ProfileController>(
      "velquor", 1, 0, "ProfileController", [](QQmlEngine*, QJSEngine*) -> QObject* {
        const AccountQmlServices services = Services::get();
        if (!services.login) return nullptr;
        ProfileController::Lookup lookup = ip_info_lookup(services);
        check_service_hooks("ProfileController", lookup.hooks());
        return new ProfileController(*services.login, services.login->networkInformation(),
                                     std::move(lookup));
      });
}

}  // namespace

void register_account_qml_types(AccountQmlServicesSource source) {
  Services::set(std::move(source), register_types);
}
