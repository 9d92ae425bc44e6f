// The general settings as the program wires them: the network reset runs the system's command
// sequence over the platform's runner, and pauses the connectivity checks of the core's
// interfaces model first.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "client/app/client_context.h"
#include "client/app/command_line.h"
#include "client/app/settings_environment.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/netenv/reset_network_config.h"
#include "client/platform/make_platform.h"
#include "client/platform/sim/sim_command_runner.h"
#include "client/system/general_settings_controller.h"
#include "tests/client/app/core_fixture.h"

namespace {

using core_test::ClientCoreTest;
using core_test::settle;

struct ResetCase {
  const char* name;
  const char* failing_program;  // scripted to fail; null: every command succeeds
  std::vector<int> steps;
  const char* error;  // null: success
};

TEST_F(ClientCoreTest, TheNetworkResetRunsTheSystemsCommandsAfterPausingTheChecks) {
  CommandResult failed;
  failed.started = true;
  failed.finished = true;
  failed.exit_code = 10;
  const ResetCase cases[] = {
      {"all succeed", nullptr, {0, 1, 2}, nullptr},
      {"the second fails", "/usr/bin/nmcli", {0, 1}, "command #2 failed: exit code 10"},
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
    if (k.failing_program) runner.script(QString::fromLatin1(k.failing_program), failed);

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

}  // namespace
