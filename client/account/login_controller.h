#pragma once

// Least form of the login controller until the login issue brings the real one to this folder:
// it logs in with an e-mail and a password through the routing library's start on the core's
// host, gathers the catalogue the start hands over into the login's initial data and passes the
// result on to the core. No stored credentials, single sign-on, captcha or two-factor step.

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "client/host/library_command_line.h"

class Account;
class ClientBase;
class MachineIdentity;
struct InitialData;

// What the login needs of the client core.
class LoginCore {
 public:
  virtual ~LoginCore() = default;

  // The routing library's host of the current start; empty while the core is not started.
  virtual std::shared_ptr<ClientBase> login_client_base() const = 0;
  // A login starts for `account` (the core keeps it and shows the login status).
  virtual void login_started(std::shared_ptr<Account> account) = 0;
  // The short tag of the stored language ("en", ...).
  virtual QString login_language_tag() const = 0;
  // The web-service endpoints the library measured, fastest first.
  virtual void login_endpoints(const std::vector<std::pair<std::string, uint16_t>>& endpoints) = 0;
  // The login succeeded: the session id and the catalogue.
  virtual void login_succeeded(const QString& session_id,
                               std::shared_ptr<InitialData> initial_data) = 0;
  // The login failed with `error`; the library is stopped again.
  virtual void login_failed(const QString& error) = 0;
};

class LoginController : public QObject {
  Q_OBJECT

 public:
  LoginController(LoginCore& core, MachineIdentity& machine, LibraryCommandLine command_line,
                  QObject* parent = nullptr);
  ~LoginController() override;

  // GUI thread. False at once when there is no host or a login runs already.
  bool login(const QString& email, const QString& password);
  bool isLoggingIn() const { return running_; }

 signals:
  void loginSucceeded();
  void loginFailed(QString error);

 private:
  struct Attempt;
  void finish(std::shared_ptr<Attempt> attempt);

  LoginCore& core_;
  MachineIdentity& machine_;
  const LibraryCommandLine command_line_;
  bool running_ = false;
};
