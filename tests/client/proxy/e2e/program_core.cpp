#include "tests/client/proxy/e2e/program_core.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QObject>
#include <QSharedPointer>

#include <stdexcept>

#include "client/account/login_controller.h"
#include "client/app/client_context.h"
#include "client/app/command_line.h"
#include "client/app/login_wiring.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/capture/divert_driver_detection.h"
#include "client/http/tls_trust.h"
#include "client/platform/make_platform.h"
#include "client/platform/sim/sim_divert_driver_probes.h"
#include "client/platform/sim/sim_flow_divert.h"
#include "client/proxy/local_server.h"
#include "client/quality/event_service.h"
#include "client/routing/network_map_controller.h"
#include "client/settings/disk_storage.h"
#include "client/ui/error_interface.h"
#include "tests/client/proxy/routing_library_fixture.h"

namespace proxy_test {

namespace {

constexpr char kEmail[] = "demo@velquor.test";
constexpr char kPassword[] = "testbed-demo-password";

velquor_test::TestbedProcess::Options with_data(velquor_test::TestbedProcess::Options o,
                                                const std::string& path) {
  o.data_path = path;
  return o;
}

}  // namespace

ProgramCore::ProgramCore(velquor_test::TestbedProcess::Options testbed,
                         const std::function<void(Platform&)>& adjust,
                         const std::function<void(CoreOptions&)>& choose)
    : data_path_(testbed.data_path.empty() ? std::string(VQ_CORE_DATA) : testbed.data_path),
      testbed_(with_data(std::move(testbed), data_path_)) {
  static const char* const program_arguments[] = {"velquor"};
  command_line_ = std::make_unique<CommandLineInterface>(1, program_arguments);
  context_ = std::make_unique<ClientContext>(*command_line_, make_platform(PlatformKind::sim, {}));
  Platform& platform = context_->platform();
  // Qt's connections (statistics, events) trust the testbed's CA too.
  trust_ssl_cert_file_from_environment();
  forget_divert_driver_detection_for_testing();
  auto& probes = static_cast<SimDivertDriverProbes&>(*platform.divert_driver_probes);
  probes.flow_filter_installed = true;
  probes.flow_filter_running = true;
  flow().set_process(kGamePid, std::string("C:\\Games\\Relay Arena\\") + kGameExecutable);
  if (adjust) adjust(platform);

  QString error;
  if (!context_->open_storage(QDir(folder_.path()), error)) {
    throw std::runtime_error("the settings did not open: " + error.toStdString());
  }
  DiskStorage& storage = *context_->storage();
  storage.packet_redirection.method2.set_value(QStringLiteral("nfsdk"));
  // Loopback answers no ICMP here: the bridges are measured over TCP and UDP.
  storage.routes.upper_ping_protocols.set_value(QStringLiteral("tcp_udp"));
  storage.routes.lower_ping_protocols.set_value(QStringLiteral("ipv4"));

  const QString web = QStringLiteral("localhost:%1").arg(testbed_.https_ports().front());
  options_.library.ws = web.toStdString();
  options_.event_api = web;
  options_.eventservice = web;
  options_.bridge_credentials_iv = data_set_iv(data_path_);
  // The simulated host's sockets are not in the simulated system tables, so a pass of the
  // closer of connections whose game side is gone would close every relayed one; no pass runs
  // within a case.
  options_.zombie_pass_interval = std::chrono::hours(1);
  // No login screen runs here: the core starts the network map of each login itself.
  options_.start_network_map_at_login = true;
  if (choose) choose(options_);

  // As the program makes it: the context's network-map controller and session.
  CoreServices services{storage, platform, context_->errors(), nullptr};
  services.network_map = &context_->network_map();
  services.sessions = &context_->sessions();
  core_ = std::make_unique<ClientCore>(options_, services);
  login_ = make_login_controller(*core_, options_, services);
  context_->attach_core(core_.get());
  connect_network_map_controller(*core_, context_->network_map());

  QObject::connect(core_.get(), &ClientCore::local_server_is_about_to_start, core_.get(),
                   [this](std::shared_ptr<LocalServer> server) { local_server_ = server; });
  QObject::connect(core_.get(), &ClientCore::connection_created, core_.get(),
                   [this] { ++created_; });
  QObject::connect(&context_->errors(), &ErrorInterface::displayNotification, core_.get(),
                   [this](const QString& title, const QString& message, const QString&) {
                     notifications_.push_back((title + " | " + message).toStdString());
                   });
  QObject::connect(&context_->errors(), &ErrorInterface::displayDialog, core_.get(),
                   [this](const QString&, const QString& title, const QString& message) {
                     dialogs_.push_back((title + " | " + message).toStdString());
                   });
}

ProgramCore::~ProgramCore() {
  // As at the program's quit: the proxy stops (waited for), then the logout.
  if (core_) core_->onAboutToQuit();
  login_.reset();
  if (context_) context_->attach_core(nullptr);
  core_.reset();
  local_server_.reset();
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  context_.reset();
  forget_divert_driver_detection_for_testing();
}

bool ProgramCore::settle(const std::function<bool()>& done) {
  QDeadlineTimer limit(90000);
  while (!done() && !limit.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return done();
}

std::string ProgramCore::start() {
  if (std::string failed = log_in(); !failed.empty()) return failed;
  if (!core_->startProxy()) return "the proxy did not start";
  // The capture's start goes on off the window's thread (the helper's hello, the driver's start
  // and its rules, as the system answers them): the game's flows are steered once it has ended.
  // The local server is made before that, so its being there says nothing of the start.
  if (!settle([this] { return !core_->proxyStarting(); })) return "the proxy's start hangs";
  if (!core_->proxy()) return "the proxy's start ended without a proxy";
  if (!local_server_) return "the core was not told of a local server";
  return {};
}

std::string ProgramCore::log_in() {
  if (!core_->start(true)) return "the core did not start";
  if (!login_->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false)) {
    return "the login did not start";
  }
  if (!settle([this] { return !login_->isLoginInProgress(); })) return "the login hangs";
  if (!settle([this] { return core_->status() == AppStatus::running; })) {
    return std::string("the core is not running: ") + app_status_name(core_->status());
  }
  if (!game()) return "the data set's game is not in the apps registry";
  return {};
}

void ProgramCore::dismiss_dialogs() {
  ErrorInterface& errors = context_->errors();
  while (errors.isDialogShown()) errors.dismissed();
  dialogs_.clear();
}

App* ProgramCore::game() const {
  AppsRegistry* registry = core_->appsRegistry();
  return registry ? registry->find_app(libvelquor::AppID(kGameId)) : nullptr;
}

SimFlowDivert& ProgramCore::flow() {
  return static_cast<SimFlowDivert&>(*context_->platform().flow_divert);
}

std::string ProgramCore::enable_game() {
  App* app = game();
  if (!app) return "no game";
  // As the game page does: the choice of the final server has its routes measured, and the
  // game is enabled once they are (an unmeasured server counts as unavailable).
  app->switch_to_static_fs(libvelquor::FinalServerID(kFinalServerId));
  bool completed = false;
  bool success = false;
  const auto connection = QObject::connect(
      &context_->network_map(), &NetworkMapController::networkMapCompleted, [&](bool ok) {
        completed = true;
        success = ok;
      });
  context_->network_map().schedule_ping_for_app(RoutesOptimizationReason::GameSettingsChanged, app);
  const bool done = settle([&] { return completed; });
  QObject::disconnect(connection);
  if (!done) return "the routes were not measured";
  if (!success) return "the measurement of the routes failed";
  if (!app->enable()) return "the game was not enabled";
  // The enabling asks whether the server can be reached; an answer of no disables it again.
  std::optional<bool> unavailable;
  app->check_selected_fs_unavailable([&unavailable](bool answer) { unavailable = answer; });
  if (!settle([&] { return unavailable.has_value(); })) return "the route question hangs";
  if (*unavailable) return "the final server is unavailable";
  if (!app->is_enabled()) return "the game was disabled again";
  return {};
}

void ProgramCore::disable_game() {
  if (App* app = game()) app->disable();
}

}  // namespace proxy_test
