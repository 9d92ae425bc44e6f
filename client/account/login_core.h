#pragma once

#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/netmap/ping_rule.h"

class Account;
class ClientBase;
class HttpContext;
class PublishedCatalogue;
struct InitialData;

// What the login needs of the client core. GUI thread.
class LoginCore {
 public:
  virtual ~LoginCore() = default;

  // The routing library's host of the current start; empty while the core is not started.
  virtual std::shared_ptr<ClientBase> login_client_base() const = 0;
  // A login starts for `account` (the core keeps it as the current account and shows the login
  // status).
  virtual void login_started(std::shared_ptr<Account> account) = 0;
  // The short tag of the stored language ("en", ...).
  virtual QString login_language_tag() const = 0;
  // The web-service endpoints the library measured, fastest first.
  virtual void login_endpoints(const std::vector<std::pair<std::string, uint16_t>>& endpoints) = 0;
  // The login succeeded: the session id and the catalogue.
  virtual void login_succeeded(const QString& session_id,
                               std::shared_ptr<InitialData> initial_data) = 0;
  // The login failed with `error`.
  virtual void login_failed(const QString& error) = 0;

  // Below: services a core offers as it takes them over; the defaults do without.
  // True while the core logs out (the library's later endpoint reports are then dropped).
  virtual bool login_logging_out() const { return false; }
  // A usage event of the login ("SIGN_IN_SUCCESS", ...).
  virtual void login_track(const QString& event, const QVariantMap& properties) {
    (void)event;
    (void)properties;
  }
  // Makes a fresh keeper of the background ping rule for the session, replacing (and ending) one
  // that a previous login left; true when there was one to replace.
  virtual bool login_ping_rule(const std::optional<PingRule>& rule) {
    (void)rule;
    return false;
  }
  // The program's HTTP access (web-service endpoints, access manager, account token); null when
  // the core has none.
  virtual HttpContext* login_http() { return nullptr; }
  // True when the program runs against the service's staging environment.
  virtual bool login_staging() const { return false; }
  // The base of authenticated portal requests (ends with "/"), and whether it goes through the
  // web-service endpoints.
  virtual QString login_portal_base_url() const { return QString(); }
  virtual bool login_portal_via_wscdn() const { return true; }
  // The captcha provider's site key of the captcha page.
  virtual QString login_captcha_site_key() { return QString(); }
  // Brings the main window in front of the browser after a step outside the program.
  virtual void login_bring_to_front() {}
  // Where each login's start hands its datacenters and IP groups over, from the routing library's
  // I/O thread, as soon as they are complete (before the start ends, replacing the last login's);
  // null: the core takes them from the initial data at success only.
  virtual std::shared_ptr<PublishedCatalogue> login_catalogue() { return nullptr; }
};
