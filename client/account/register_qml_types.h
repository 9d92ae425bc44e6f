#pragma once

#include <functional>

#include "client/common/service_hooks.h"

class LoginController;
class NetworkEnvironment;

// What the account's QML singletons are made over; read when the engine makes the first of them.
struct AccountQmlServices {
  // The program's login controller; it owns it (the engine must not delete it).
  LoginController* login = nullptr;
  // Where the profile's public-address lookup finds the service; may be null.
  const NetworkEnvironment* network = nullptr;
  // Runs the work it is given once the program's first frame has shown; the profile's lookups
  // (a web request, with its name lookup and the TLS libraries it loads) wait for it. Without
  // one they start at once.
  std::function<void(std::function<void()>)> after_first_frame;
  // The hooks above, for the check of the one who gives them: the program names its service.
  ServiceHooks hooks() const {
    return {{"login", login != nullptr},
            {"network", network != nullptr},
            {"after_first_frame", bool(after_first_frame)}};
  }
};
using AccountQmlServicesSource = std::function<AccountQmlServices()>;

// The login and account types of the QML module `velquor`: the singletons LoginController,
// OnBoardingController and ProfileController over the login controller `source` gives (none
// without one), and the creatable VQWebView. A later call replaces the source for singletons not
// made yet.
void register_account_qml_types(AccountQmlServicesSource source = {});
