#pragma once

#include <memory>

class ClientCore;
class LoginController;
struct CoreOptions;
struct CoreServices;

// Makes the login controller of `core` (its services are the core's) and connects the two:
// the core's notices reach the controller, the controller's logout, close and main-screen
// requests reach the core. The caller owns the controller and deletes it before the core.
std::unique_ptr<LoginController> make_login_controller(ClientCore& core, const CoreOptions& options,
                                                       const CoreServices& services,
                                                       bool start_minimized = false);
