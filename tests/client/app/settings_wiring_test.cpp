// The general settings as the program wires them: the network reset runs the system's command
// sequence over the platform's runner, and pauses the connectivity checks of the core's
// interfaces model first; a change of the redirection method restarts the core's proxy on the
// other driver.
#include <QDir>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "client/app/client_context.h"
#include "client/app/command_line.h"
#include "client/app/settings_environment.h"
#include "client/capture/divert_driver_detection.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/netenv/reset_network_config.h"
#include "client/platform/make_platform.h"
#include "client/platform/sim/sim_command_runner.h"
#include "client/platform/sim/sim_divert_driver_probes.h"
#include "client/settings/disk_storage.h"
#include "client/system/general_settings_controller.h"
#include "tests/client/app/core_fixture.h"

namespace {

using core_test::ClientCoreTest;
using core_test::settle;

struct ResetCase {
  const char* name;
  const char* program;  // scripted with `answer`; null: every command succeeds
  const CommandResult* answer;
  std::vector<int> steps;
  const char* error;  // null: success
};

TEST_F(ClientCoreTest, TheNetworkResetRunsTheSystemsCommandsAfterPausingTheChecks) {
  CommandResult failed;
  failed.started = true;
  failed.finished = true;
  failed.exit_code = 0;
  failed.error = QStringLiteral("Process crashed");
  CommandResult told;
  told.started = true;
  told.finished = true;
  told.exit_code = 10;
  const ResetCase cases[] = {
      {"all succeed", nullptr, nullptr, {0, 1, 2}, nullptr},
      // A command that tells of something it could not do is no failure.
      {"the first exits with 10", "/usr/bin/resolvectl", &told, {0, 1, 2}, nullptr},
      {"the second crashes",
       "/usr/bin/nmcli",
       &failed,
       {0, 1},
       "command #2 (nmcli networking off) failed: Process crashed"},
  };
  ClientCore& c = make_core();
  c.networkInterfaces()->startMonitoring();  // as after a login
  EXPECT_FALSE(c.networkInterfaces()->isConnectivityCheckPaused());
  for (const ResetCase& k : cases) {
    SCOPED_TRACE(k.name);
    const char* args[1] = {"test"};
    CommandLineInterface options(1, args);
    ClientContext context(options, make_platform(PlatformKind::sim, {}));
    auto& runner = static_cast<SimCommandRunner&>(*context.platform().command_runner);
    if (k.program) runner.script(QString::fromLatin1(k.program), *k.answer);

    ProgramSettingsEnvironment environment(context, &c);
    GeneralSettingsController controller(environment);
    QSignalSpy progress(&controller, &GeneralSettingsController::networkResetProgress);
    QSignalSpy succeeded(&controller, &GeneralSettingsController::networkResetSuccess);
    QSignalSpy failures(&controller, &GeneralSettingsController::networkResetError);
    controller.resetNetwork();
    EXPECT_TRUE(c.networkInterfaces()->isConnectivityCheckPaused());
    ASSERT_TRUE(settle([&] { return succeeded.count() + failures.count() > 0; }));

    std::vector<int> steps;
    for (const auto& signal : progress) steps.push_back(signal.at(0).toInt());
    EXPECT_EQ(steps, k.steps);
    if (k.error) {
      EXPECT_EQ(succeeded.count(), 0);
      ASSERT_EQ(failures.count(), 1);
      EXPECT_EQ(failures.at(0).at(0).toString(), QString::fromLatin1(k.error));
    } else {
      EXPECT_EQ(failures.count(), 0);
      EXPECT_EQ(succeeded.count(), 1);
    }
    const auto calls = runner.calls();
    ASSERT_EQ(calls.size(), k.steps.size()) << "nothing runs after a failure";
    for (std::size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].program, ResetNetworkConfig::commands()[i].program);
      EXPECT_EQ(calls[i].arguments, ResetNetworkConfig::commands()[i].arguments);
    }
  }
}

TEST_F(ClientCoreTest, WithoutACoreTheResetStillRunsAndNothingIsPaused) {
  const char* args[1] = {"test"};
  CommandLineInterface options(1, args);
  ClientContext context(options, make_platform(PlatformKind::sim, {}));
  ProgramSettingsEnvironment environment(context, nullptr);
  GeneralSettingsController controller(environment);
  QSignalSpy succeeded(&controller, &GeneralSettingsController::networkResetSuccess);
  controller.resetNetwork();  // no interfaces model to pause: no crash
  EXPECT_TRUE(settle([&] { return succeeded.count() == 1; }));
}

// The program's run: one context whose settings and platform the core and the settings share,
// with the packet-filter method stored and its device there.
struct ProgramRun {
  explicit ProgramRun(DiskStorage& fixture) {
    QString error;
    opened = context.open_storage(QDir(data.path()), error);
    if (!opened) return;
    settings().state.stats_request_headers.set_value(fixture.state.stats_request_headers.value());
    settings().packet_redirection.method2.set_value(QStringLiteral("winpkf"));
    probes().packet_filter_device = true;
  }
  DiskStorage& settings() { return *context.storage(); }
  SimDivertDriverProbes& probes() {
    return static_cast<SimDivertDriverProbes&>(*context.platform().divert_driver_probes);
  }

  const char* args[1] = {"test"};
  CommandLineInterface cli{1, args};
  ClientContext context{cli, make_platform(PlatformKind::sim, {})};
  QTemporaryDir data;
  bool opened = false;
};

TEST_F(ClientCoreTest, TheRedirectionMethodSwitchRestartsTheProxyOnTheOtherDriver) {
  ProgramRun run(storage);
  ASSERT_TRUE(run.opened);
  ClientContext& context = run.context;
  DiskStorage& settings = run.settings();
  SimDivertDriverProbes& driver_probes = run.probes();
  driver_probes.flow_filter_installed = true;

  ClientCore& c = make_core(&settings, &context.platform());
  ASSERT_TRUE(c.start(true));
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  QSignalSpy proxyStarted(&c, &ClientCore::proxy_started);
  ASSERT_TRUE(c.startProxy());
  ASSERT_EQ(proxyStarted.count(), 1);
  EXPECT_EQ(proxyStarted.at(0).at(0).value<DivertDriver>(), DivertDriver::WinpkFilter);

  ProgramSettingsEnvironment environment(context, &c);
  GeneralSettingsController controller(environment);
  struct Switch {
    const char* method;
    DivertDriver driver;
  };
  for (const Switch& to :
       {Switch{"nfsdk", DivertDriver::NetFilterSdk}, Switch{"winpkf", DivertDriver::WinpkFilter}}) {
    SCOPED_TRACE(to.method);
    const int before = proxyStarted.count();
    controller.setPacketRedirectionMethod(QString::fromLatin1(to.method));
    EXPECT_EQ(settings.packet_redirection.method2.value(), QString::fromLatin1(to.method));
    ASSERT_TRUE(settle([&] { return proxyStarted.count() == before + 1; }));
    EXPECT_EQ(proxyStarted.last().at(0).value<DivertDriver>(), to.driver);
    EXPECT_EQ(c.divertDriver(), to.driver);
    ASSERT_NE(c.proxy(), nullptr);
  }
  // The same method again: the running proxy stays.
  const int settled = proxyStarted.count();
  controller.setPacketRedirectionMethod(QStringLiteral("winpkf"));
  drain_events();
  EXPECT_EQ(proxyStarted.count(), settled);

  // The core and its login go before the context they were made over.
  c.onAboutToQuit();
  login.reset();
  core.reset();
  drain_events();
}

// A method the system lacks is refused with what it lacks, as the program wires the settings to
// the platform's probes: picking process routing without the helper names the helper; a start
// with no method at all names why each is missing.
TEST_F(ClientCoreTest, ARefusedRedirectionMethodNamesWhatThisSystemLacks) {
  ProgramRun run(storage);
  ASSERT_TRUE(run.opened);
  ClientContext& context = run.context;
  DiskStorage& settings = run.settings();
  SimDivertDriverProbes& probes = run.probes();
  probes.flow_filter_installed = false;
  probes.flow_filter_running = false;
  probes.flow_filter_missing = HelperAbsence::not_installed;
  ClientCore& c = make_core(&settings, &context.platform());
  ASSERT_TRUE(c.start(true));
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());

  ProgramSettingsEnvironment environment(context, &c);
  GeneralSettingsController controller(environment);
  controller.setPacketRedirectionMethod(QStringLiteral("nfsdk"));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "Error: Cannot change packet redirection method - Process routing needs Velquor's helper "
      "(velquor-helper), which is not installed on this system: install Velquor's package, or "
      "run scripts/install-helper."));
  EXPECT_EQ(settings.packet_redirection.method2.value(), "winpkf");

  // Neither method: under a namespace that hides the cgroup v2 tree, and no TAP device named.
  forget_divert_driver_detection_for_testing();
  probes.packet_filter_device = false;
  probes.flow_filter_missing = HelperAbsence::no_cgroup2;
  probes.set_packet_filter_missing(
      "no TAP device is named: start Velquor with --packet-divert TAP:WIRE");
  EXPECT_FALSE(c.startProxy());
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "Error: Proxy error - No packet redirection methods available\n\nProcess routing needs a "
      "cgroup v2 file system, and none is mounted where Velquor runs (a container or a network "
      "namespace's own mounts may hide the system's): mount one (mount -t cgroup2 none "
      "/sys/fs/cgroup), or start Velquor where the system's is visible.\n\nPacket capture is "
      "not available: no TAP device is named: start Velquor with --packet-divert TAP:WIRE."));

  // The core and its login go before the context they were made over.
  c.onAboutToQuit();
  login.reset();
  core.reset();
  drain_events();
}

}  // namespace
