// Restarts of the computer through a stand-in of logind on a private message bus of the test's
// own: what the request asks of logind, and what each of its answers, or none, becomes.
#include <QObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "client/platform/linux/linux_system_restart.h"
#include "tests/client/platform/logind_stand_in.h"
#include "tests/client/support/event_loop.h"

namespace {

using namespace std::chrono_literals;

struct RestartAnswer {
  RestartOutcome outcome = RestartOutcome::failed;
  std::string detail;
};

class LogindRestartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString problem = logind.start();
    if (problem == QLatin1String("no dbus-daemon here")) GTEST_SKIP() << "no dbus-daemon here";
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  }

  void set_polkit(RestartPolkit polkit) {
    std::lock_guard lock(logind.service.mutex);
    logind.service.polkit = polkit;
  }
  int reboots() {
    std::lock_guard lock(logind.service.mutex);
    return logind.service.reboots;
  }

  // Asks for a restart and waits for its answer on this thread's events.
  std::optional<RestartAnswer> request(LinuxSystemRestart& restart) {
    QObject context;
    std::optional<RestartAnswer> answer;
    restart.restart_computer(&context, [&](RestartOutcome outcome, const std::string& detail) {
      answer = RestartAnswer{outcome, detail};
    });
    wait_for([&] { return answer.has_value(); });
    return answer;
  }

  LogindOnPrivateBus logind;
};

TEST_F(LogindRestartTest, LogindRestartsTheComputerOrSaysWhyNot) {
  LinuxSystemRestart restart(logind.address);
  const struct {
    RestartPolkit polkit;
    RestartOutcome outcome;
  } cases[] = {
      {RestartPolkit::allows, RestartOutcome::started},
      {RestartPolkit::denies, RestartOutcome::refused},
      {RestartPolkit::no_agent, RestartOutcome::no_agent},
  };
  int asked = 0;
  for (const auto& c : cases) {
    set_polkit(c.polkit);
    const std::optional<RestartAnswer> answer = request(restart);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, c.outcome) << answer->detail;
    EXPECT_EQ(reboots(), ++asked);
    // logind may have polkit ask the user for a password.
    std::lock_guard lock(logind.service.mutex);
    EXPECT_TRUE(logind.service.interactive_argument);
    EXPECT_TRUE(logind.service.interactive_flag);
  }
}

TEST_F(LogindRestartTest, WithoutLogindOrASystemBusTheRequestSaysSo) {
  LinuxSystemRestart restart(logind.address);
  logind.set_running(false);
  std::optional<RestartAnswer> answer = request(restart);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->outcome, RestartOutcome::login_manager_not_running) << answer->detail;

  QTemporaryDir folder;
  LinuxSystemRestart nowhere(QStringLiteral("unix:path=") + folder.filePath("no-bus"));
  answer = request(nowhere);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->outcome, RestartOutcome::no_system_bus);
  EXPECT_EQ(reboots(), 0);
}

// A password question nobody answers: the request ends at its time limit, and a window that goes
// first hears nothing of it.
TEST_F(LogindRestartTest, AnUnansweredRequestEndsAtItsLimitOrWithItsWindow) {
  set_polkit(RestartPolkit::silent);
  LinuxSystemRestart restart(logind.address);
  restart.set_time_limit(300ms);
  const std::optional<RestartAnswer> answer = request(restart);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->outcome, RestartOutcome::timed_out) << answer->detail;

  bool heard = false;
  {
    QObject window;
    restart.restart_computer(&window, [&](RestartOutcome, const std::string&) { heard = true; });
    ASSERT_TRUE(wait_for([this] { return reboots() == 2; }));
  }
  // Past the limit, its answer (an error) has come and gone.
  wait_for([] { return false; }, 600);
  EXPECT_FALSE(heard);
}

}  // namespace
