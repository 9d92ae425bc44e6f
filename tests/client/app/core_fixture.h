#pragma once

// A client core over the simulated platform, logged in against one velquor-testbed per test
// program, with the login controller and the network-map controller's least reaction.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "client/account/login_controller.h"
#include "client/app/client_core.h"
#include "client/app/login_wiring.h"
#include "client/capture/divert_driver_detection.h"
#include "client/common/window_waits.h"
#include "client/http/tls_trust.h"
#include "client/netenv/network_environment.h"
#include "client/platform/make_platform.h"
#include "client/platform/platform.h"
#include "client/platform/sim/sim_divert_driver_probes.h"
#include "client/platform/sim/sim_packet_divert.h"
#include "client/quality/event_service.h"
#include "client/settings/disk_storage.h"
#include "client/ui/error_interface.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/libvelquor/webservice/testbed_process.h"

namespace core_test {

using namespace std::chrono_literals;

constexpr char kEmail[] = "demo@velquor.test";
constexpr char kPassword[] = "testbed-demo-password";
constexpr int32_t kPlainApp = 5000;
constexpr int32_t kRuleApp = 5001;
constexpr int32_t kBrokenRulesApp = 5002;

// Processes events, deferred deletions included, until `done` holds; the limit only guards
// against a hang.
template <typename Pred>
bool settle(Pred done) {
  QDeadlineTimer limit(60000);
  while (!done() && !limit.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return done();
}

// One testbed with the core's data set for the whole program.
inline velquor_test::TestbedProcess& testbed() {
  static const std::unique_ptr<velquor_test::TestbedProcess> process = [] {
    velquor_test::TestbedProcess::Options options;
    options.data_path = VQ_CORE_DATA;
    auto started = std::make_unique<velquor_test::TestbedProcess>(options);
    // Qt's connections (the statistics request) trust the testbed's CA too.
    trust_ssl_cert_file_from_environment();
    return started;
  }();
  return *process;
}

class ClientCoreTest : public ::testing::Test {
 protected:
  ClientCoreTest() {
    // The core runs on this thread as on the program's window thread: a call of it that waits
    // there fails the case, at its call site.
    window_waits::arm();
    window_waits::set_finding_handler([](const window_waits::Finding& finding) {
      ADD_FAILURE_AT(finding.site.file, finding.site.line) << finding.text();
    });
    forget_divert_driver_detection_for_testing();
    probes().packet_filter_device = true;
    QString error;
    storage.open(QDir(folder.path()), error, platform.secret_store);
    storage.state.stats_request_headers.set_value(
        QStringLiteral(R"({"X-Velquor-Client":"desktop-stats","X-Stats":"stats-key"})"));
    options.library.ws = "localhost:" + std::to_string(testbed().https_ports().front());
    // The session's events and the usage events go to the testbed's event intake.
    options.event_api = QStringLiteral("localhost:%1").arg(testbed().https_ports().front());
    options.eventservice = options.event_api;
    // The captures on the simulated packet filter open their firewall test's socket towards the
    // loopback address: no lookup, nothing off the machine.
    PublicTargets targets = public_targets();
    targets.firewallProbeHost = QStringLiteral("127.0.0.1");
    set_public_targets(targets);
    // No login screen runs here: the core starts the network map of each login itself.
    options.start_network_map_at_login = true;
    options.quit = [this] { ++quits; };
    options.report_second = 1ms;
    options.closed_delay = 1ms;
    options.reboot_marker_program = QStringLiteral("/opt/velquor/velquor_reboot_required");
  }

  ~ClientCoreTest() override {
    // VQ_DUMP_LOG=1 prints the case's log, for a failure seen where no debugger is at hand.
    if (std::getenv("VQ_DUMP_LOG")) {
      for (const auto& [level, line] : log.writer->lines)
        std::fprintf(stderr, "LOG %s\n", line.c_str());
    }
    login.reset();
    core.reset();
    drain_events();
    testbed().clear_faults();
    forget_divert_driver_detection_for_testing();
    window_waits::set_finding_handler({});
    window_waits::disarm();
  }

  SimDivertDriverProbes& probes() {
    return static_cast<SimDivertDriverProbes&>(*platform.divert_driver_probes);
  }
  SimPacketDivertDevice& divert() {
    return static_cast<SimPacketDivertDevice&>(*platform.packet_divert);
  }

  // The core with the login controller and the network-map controller's least reaction; over
  // the fixture's settings and platform unless the test passes others (which must outlive it).
  ClientCore& make_core(DiskStorage* on_storage = nullptr, Platform* on_platform = nullptr) {
    const CoreServices services{on_storage ? *on_storage : storage,
                                on_platform ? *on_platform : platform, errors, nullptr};
    core = std::make_unique<ClientCore>(options, services);
    login = make_login_controller(*core, options, services);
    QObject::connect(
        core.get(), &ClientCore::startNetworkMapAfterLogin, core.get(),
        [core = core.get()] {
          core->disableAppsWithUnavailableFs();
          core->onInitialNetworkMapDone();
        },
        Qt::QueuedConnection);
    return *core;
  }

  bool log_in(const char* password = kPassword) {
    if (!login->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(password), false)) {
      return false;
    }
    return settle([this] { return !login->isLoginInProgress(); });
  }

  // Answers every dialog on screen or waiting (the broken app's error among them).
  void clear_dialogs() {
    while (errors.isDialogShown()) errors.dismissed();
  }

  bool reach_running() {
    return settle([this] { return core->status() == AppStatus::running; });
  }

  ScopedCapturedLog log;
  QTemporaryDir folder;
  Platform platform = make_platform(PlatformKind::sim, {});
  DiskStorage storage;
  ErrorInterface errors;
  CoreOptions options;
  int quits = 0;
  std::unique_ptr<ClientCore> core;
  std::unique_ptr<LoginController> login;
};

}  // namespace core_test
