#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

#include "client/capture/divert_driver.h"
#include "client/capture/proxy_error_code.h"
#include "client/capture/winpkfilter_thread.h"
#include "client/log/countable.h"

class ClientBase;
class FirewallRules;
class LocalServer;

// What one run of traffic redirection is made from.
struct ProxyServices {
  // The routing library's host, which the local server relays through.
  std::shared_ptr<ClientBase> client_base;
  // The firewall the allow rules for the program go to; none: no rules.
  std::shared_ptr<FirewallRules> firewall_rules;
  // The name of the rules and the program they let through; the application's name and
  // executable when empty.
  QString firewall_rule_name;
  QString program_path;
  // What the capture object takes.
  CaptureServices capture;
};

// The front of one run of traffic redirection: makes the address-translation table, the capture
// object and the local server, tells the capture the local server's ports, starts both,
// forwards the capture's errors and stop, and stops both exactly once. GUI thread; started at
// most once. The program makes a new proxy for every run and drops it once it reports
// `stopped`.
class Proxy : public QObject, public Countable<Proxy, unsigned long long> {
  Q_OBJECT

 public:
  explicit Proxy(ProxyServices services, QObject* parent = nullptr);
  ~Proxy() override;

  // True when both parts run. False when the local server cannot be made or started or the
  // capture does not start (the capture says why through its error signals): the proxy is then
  // stopped and reports `stopped` as a stopped run does. True too, with starting(), where the
  // capture's driver waits for another process to start (its privileged helper): `start_ended`
  // then tells whether the proxy runs, a failed start being stopped as above.
  bool start(DivertDriver driver);
  bool starting() const { return starting_; }
  // Once; later calls do nothing. `stopped` follows once the capture has stopped.
  void stop();
  // The stop of a proxy that is being destroyed: the capture stops on the calling thread, which
  // waits for it (named for the caller's `site` to the guard against waiting on the window's
  // thread), and no `stopped` follows.
  void stop_for_destruction(WaitSite site = WaitSite::here());
  // (Re)creates the firewall allow rules of the program; failures are logged.
  void add_firewall_rules();

  std::shared_ptr<LocalServer> local_server() const { return local_server_; }
  std::shared_ptr<WinpkFilterThread> winpkf_thread() const { return winpkf_thread_; }

 signals:
  // Once after a start that went on (starting()): true when the proxy runs, false when its start
  // failed or a stop came first.
  void start_ended(bool running);
  void local_server_is_about_to_start(std::shared_ptr<LocalServer> local_server);
  void winpkf_thread_is_about_to_start(std::shared_ptr<WinpkFilterThread> winpkf_thread);
  void stopped();
  void generic_error_occurred(QString text);
  void specific_error_occurred(ProxyErrorCode ec);
  void routing_changed(RoutingEvent event, QString text);

 private:
  void fail_start();
  void on_capture_start_ended(bool running);
  // Once per proxy, never for a stop that is part of its destruction.
  void report_stopped();

  ProxyServices services_;
  bool destruct_ = false;
  WaitSite destruction_site_;
  std::atomic<bool> stop_called_{false};
  bool stopped_reported_ = false;
  bool starting_ = false;
  std::shared_ptr<LocalServer> local_server_;
  std::shared_ptr<WinpkFilterThread> winpkf_thread_;
};

Q_DECLARE_METATYPE(std::shared_ptr<LocalServer>)
Q_DECLARE_METATYPE(std::shared_ptr<WinpkFilterThread>)
