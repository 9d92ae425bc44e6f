// The "Ultimate performance mode" switch on this system's power profiles: the real platform's
// power plans talk to a stand-in of the power profiles daemon on a private message bus. The
// program's scheme is the performance profile held for it; the user's own choice of a profile is
// never read as the program's nor overwritten, the hold ends with the program, and where the
// daemon or its performance profile is missing the switch says why.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

#include "client/platform/linux/linux_power_plans.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "client/system/power_config.h"
#include "client/tweaks/zod_aveva_controller.h"
#include "tests/client/platform/power_profiles_stand_in.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

class PowerProfilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString problem = daemon.start();
    if (problem == QLatin1String("no dbus-daemon here")) GTEST_SKIP() << "no dbus-daemon here";
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    QString error;
    ASSERT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
        << error.toStdString();
  }

  // The program's side, as the platform and the page's controller make it.
  void make(const QString& address) {
    plans = std::make_unique<LinuxPowerPlans>(dir.filePath("sys"), dir.filePath("proc"), address);
    power = std::make_unique<PowerConfig>(*plans);
    // As the program's start gives it.
    power->setHeldProfileSetting(&storage.fps_boost.performance_profile_held);
    ZodAvevaController::Environment env;
    env.settings = &storage.fps_boost;
    env.power = power.get();
    env.show_error = [this](const QString&, const QString& title, const QString& text) {
      dialogs << title + ": " + text;
    };
    controller = std::make_unique<ZodAvevaController>(std::move(env));
  }
  void make() { make(daemon.address); }
  void end_program() {
    controller.reset();
    power.reset();
    plans.reset();
  }

  // The switch as the page writes it: on a worker of the global pool.
  void switch_to(bool on) {
    controller->asyncSetProperty("enableUltimatePerfPlan", on, nullptr);
    ASSERT_TRUE(wait_for([this] { return controller->pendingWrites() == 0; }));
    drain_events();
  }

  PowerProfilesStandIn& ppd() { return daemon.service; }

  PowerProfilesOnPrivateBus daemon;
  QTemporaryDir dir;
  DiskStorage storage;
  std::unique_ptr<LinuxPowerPlans> plans;
  std::unique_ptr<PowerConfig> power;
  std::unique_ptr<ZodAvevaController> controller;
  QStringList dialogs;
  ScopedCapturedLog log;
};

TEST_F(PowerProfilesTest, TheProgramsSchemeIsThePerformanceProfileHeldForIt) {
  make();
  ASSERT_TRUE(wait_for([this] { return controller->isPowerConfigAvailable(); }));
  EXPECT_FALSE(controller->tweakUnavailableReasons().contains("enableUltimatePerfPlan"));
  EXPECT_FALSE(controller->enableUltimatePerfPlan());

  QSignalSpy reports(controller.get(), &ZodAvevaController::enableUltimatePerfPlanChanged);
  switch_to(true);
  EXPECT_EQ(ppd().active_profile(), "performance");
  ASSERT_EQ(ppd().hold_count(), 1u);
  {
    std::lock_guard lock(ppd().mutex);
    EXPECT_EQ(ppd().holds.begin()->second.application, "com.velquor.Velquor");
  }
  EXPECT_TRUE(controller->enableUltimatePerfPlan());
  ASSERT_FALSE(reports.isEmpty());
  EXPECT_TRUE(reports.last().at(0).toBool());
  EXPECT_EQ(log.writer->count(LogLevel::Info,
                              "[PowerConfig] Wake timers: not available on this system (the power "
                              "profiles daemon has no such setting); the system's own stay as "
                              "they are"),
            1u);

  // Off ends the hold, and the daemon gives back what the user had; the program sets nothing.
  switch_to(false);
  EXPECT_EQ(ppd().hold_count(), 0u);
  EXPECT_EQ(ppd().active_profile(), "balanced");
  EXPECT_FALSE(controller->enableUltimatePerfPlan());
  EXPECT_FALSE(reports.last().at(0).toBool());

  // On again: a new hold; the wake-timer line stays said once.
  switch_to(true);
  EXPECT_EQ(ppd().active_profile(), "performance");
  EXPECT_EQ(log.writer->count(LogLevel::Info,
                              "[PowerConfig] Wake timers: not available on this system (the power "
                              "profiles daemon has no such setting); the system's own stay as "
                              "they are"),
            1u);
  std::lock_guard lock(ppd().mutex);
  EXPECT_FALSE(ppd().calls.contains("Set")) << "the program never sets a profile";
  EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join('\n').toStdString();
}

TEST_F(PowerProfilesTest, TheUsersOwnChoiceIsNeitherTheProgramsNorOverwritten) {
  make();
  ASSERT_TRUE(wait_for([this] { return controller->isPowerConfigAvailable(); }));

  // The user's own performance profile is not the program's scheme.
  ppd().user_picks("performance");
  drain_events();
  EXPECT_FALSE(controller->enableUltimatePerfPlan());

  // Held by the program, then the user picks power saving: the hold ends, the switch falls back
  // by itself, and switching off leaves the user's choice as it is.
  ppd().user_picks("balanced");
  switch_to(true);
  ASSERT_TRUE(controller->enableUltimatePerfPlan());
  QSignalSpy reports(controller.get(), &ZodAvevaController::enableUltimatePerfPlanChanged);
  ppd().user_picks("power-saver");
  ASSERT_TRUE(wait_for([&] { return !reports.isEmpty(); }));
  EXPECT_FALSE(reports.last().at(0).toBool());
  EXPECT_FALSE(controller->enableUltimatePerfPlan());
  controller->resetEnableUltimatePerfPlan();
  switch_to(false);
  EXPECT_EQ(ppd().active_profile(), "power-saver");
  std::lock_guard lock(ppd().mutex);
  EXPECT_FALSE(ppd().calls.contains("ReleaseProfile")) << "the ended hold is not released again";
  EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join('\n').toStdString();
}

TEST_F(PowerProfilesTest, TheHoldEndsWithTheProgram) {
  make();
  ASSERT_TRUE(wait_for([this] { return controller->isPowerConfigAvailable(); }));
  switch_to(true);
  ASSERT_EQ(ppd().active_profile(), "performance");
  end_program();
  ASSERT_TRUE(wait_for([this] { return ppd().hold_count() == 0; }));
  EXPECT_EQ(ppd().active_profile(), "balanced");
}

// The hold ends with the program, and the user's choice takes it again at the next start, once the
// daemon answered; a choice the user ended (the switch, or a profile picked on the desktop) does
// not.
TEST_F(PowerProfilesTest, TheHoldTheUserLeftOnIsTakenAgainAtTheNextStart) {
  const auto holds_asked = [this] {
    std::lock_guard lock(ppd().mutex);
    return ppd().calls.count("HoldProfile");
  };
  make();
  ASSERT_TRUE(wait_for([this] { return controller->isPowerConfigAvailable(); }));
  switch_to(true);
  end_program();
  ASSERT_TRUE(wait_for([this] { return ppd().hold_count() == 0; }));
  ASSERT_EQ(ppd().active_profile(), "balanced");

  make();
  QSignalSpy reports(controller.get(), &ZodAvevaController::enableUltimatePerfPlanChanged);
  ASSERT_TRUE(wait_for([&] { return !reports.isEmpty() && reports.last().at(0).toBool(); }));
  EXPECT_EQ(ppd().active_profile(), "performance");
  EXPECT_EQ(ppd().hold_count(), 1u);
  EXPECT_TRUE(controller->enableUltimatePerfPlan());
  EXPECT_TRUE(controller->tweakStartRefusals().isEmpty());

  // Ended by the user's pick of a profile: the next start leaves that pick alone.
  ppd().user_picks("power-saver");
  ASSERT_TRUE(wait_for([this] { return !controller->enableUltimatePerfPlan(); }));
  end_program();
  int asked = holds_asked();
  make();
  ASSERT_TRUE(wait_for([this] { return controller->isPowerConfigAvailable(); }));
  drain_events();
  EXPECT_EQ(holds_asked(), asked);
  EXPECT_EQ(ppd().active_profile(), "power-saver");

  // Switched off by the user: the same.
  ppd().user_picks("balanced");
  switch_to(true);
  switch_to(false);
  end_program();
  asked = holds_asked();
  make();
  ASSERT_TRUE(wait_for([this] { return controller->isPowerConfigAvailable(); }));
  drain_events();
  EXPECT_EQ(holds_asked(), asked);
  EXPECT_FALSE(controller->enableUltimatePerfPlan());
  EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join('\n').toStdString();
}

// A hold the daemon refuses at the next start is said on the card, and the user's choice stays
// for the start after; the switch taken by hand ends the notice.
TEST_F(PowerProfilesTest, AHoldRefusedAtTheNextStartIsSaidOnTheCard) {
  make();
  ASSERT_TRUE(wait_for([this] { return controller->isPowerConfigAvailable(); }));
  switch_to(true);
  end_program();
  ASSERT_TRUE(wait_for([this] { return ppd().hold_count() == 0; }));
  {
    std::lock_guard lock(ppd().mutex);
    ppd().polkit = HoldPolkit::denies;
  }
  make();
  const auto refusal = [this] {
    return controller->tweakStartRefusals().value("enableUltimatePerfPlan").toString();
  };
  ASSERT_TRUE(wait_for([&] { return !refusal().isEmpty(); }));
  EXPECT_EQ(refusal(),
            "Ultimate performance mode was on when Velquor last ran, and the system did not hold "
            "the performance power profile again at this start. The reason: the system did not "
            "authorise it.");
  EXPECT_FALSE(controller->enableUltimatePerfPlan());
  EXPECT_EQ(ppd().active_profile(), "balanced");
  EXPECT_TRUE(storage.fps_boost.performance_profile_held.value());

  {
    std::lock_guard lock(ppd().mutex);
    ppd().polkit = HoldPolkit::allows;
  }
  switch_to(true);
  EXPECT_TRUE(controller->enableUltimatePerfPlan());
  EXPECT_TRUE(refusal().isEmpty());
  EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join('\n').toStdString();
}

// What keeps the switch from being offered is on its card, and follows the daemon.
TEST_F(PowerProfilesTest, WithoutTheDaemonOrItsPerformanceProfileTheSwitchSaysWhy) {
  make();
  ASSERT_TRUE(wait_for([this] { return controller->isPowerConfigAvailable(); }));
  QSignalSpy offered(controller.get(), &ZodAvevaController::powerConfigAvailableChanged);
  const auto reason = [this] {
    return controller->tweakUnavailableReasons().value("enableUltimatePerfPlan").toString();
  };

  ppd().offer({"power-saver", "balanced"});
  ASSERT_TRUE(wait_for([this] { return !controller->isPowerConfigAvailable(); }));
  EXPECT_FALSE(offered.isEmpty());
  EXPECT_EQ(reason(),
            "This computer offers no performance power profile: the power profiles daemon lists "
            "only power-saver, balanced.");

  daemon.set_running(false);
  ASSERT_TRUE(wait_for([&] { return reason().contains("is not running"); }));
  EXPECT_EQ(reason(),
            "The power profiles daemon (power-profiles-daemon), which switches this system's power "
            "profiles, is not running: install it, or start it with \"systemctl start "
            "power-profiles-daemon\".");

  ppd().offer({"power-saver", "balanced", "performance"});
  daemon.set_running(true);
  ASSERT_TRUE(wait_for([this] { return controller->isPowerConfigAvailable(); }));
  EXPECT_TRUE(reason().isEmpty());

  // A switch the system does not offer fails and reads off.
  ppd().offer({"balanced"});
  ASSERT_TRUE(wait_for([this] { return !controller->isPowerConfigAvailable(); }));
  switch_to(true);
  EXPECT_FALSE(controller->enableUltimatePerfPlan());
  EXPECT_EQ(ppd().hold_count(), 0u);

  // No bus at all.
  end_program();
  make(dir.filePath("no-bus"));
  EXPECT_FALSE(controller->isPowerConfigAvailable());
  EXPECT_EQ(reason(),
            "There is no system message bus here to reach the power profiles daemon "
            "(power-profiles-daemon) through.");
}

TEST_F(PowerProfilesTest, ARefusedHoldNamesItsCauseAndTheSwitchStaysOff) {
  make();
  ASSERT_TRUE(wait_for([this] { return controller->isPowerConfigAvailable(); }));
  const struct {
    HoldPolkit polkit;
    const char* dialog;
  } cases[] = {
      {HoldPolkit::denies,
       "Cannot switch state: Failed to optimize Power Plan\n\nthe system did not authorise it"},
      {HoldPolkit::no_agent,
       "Cannot switch state: Failed to optimize Power Plan\n\nthe system wants an "
       "administrator's password, and there is no agent to ask for it"},
  };
  for (const auto& c : cases) {
    {
      std::lock_guard lock(ppd().mutex);
      ppd().polkit = c.polkit;
    }
    dialogs.clear();
    switch_to(true);
    EXPECT_FALSE(controller->enableUltimatePerfPlan()) << c.dialog;
    EXPECT_EQ(dialogs, QStringList{c.dialog});
    EXPECT_EQ(ppd().active_profile(), "balanced");
  }
}

// A question polkit leaves open: on the window's own thread the switch does not wait for it, and
// a program that ends while a worker waits for it ends at once.
TEST_F(PowerProfilesTest, AnUnansweredHoldHoldsNeitherTheWindowNorTheProgramsEnd) {
  make();
  ASSERT_TRUE(wait_for([this] { return controller->isPowerConfigAvailable(); }));
  {
    std::lock_guard lock(ppd().mutex);
    ppd().polkit = HoldPolkit::silent;
  }
  controller->setEnableUltimatePerfPlan(true);
  EXPECT_FALSE(controller->enableUltimatePerfPlan());
  EXPECT_EQ(dialogs, QStringList{"Cannot switch state: Failed to optimize Power Plan\n\nthe "
                                 "power profiles daemon did not answer in time"});

  controller->asyncSetProperty("enableUltimatePerfPlan", true, nullptr);
  ASSERT_TRUE(wait_for([this] {
    std::lock_guard lock(ppd().mutex);
    return ppd().calls.count("HoldProfile") == 2;
  }));
  // Reads meanwhile answer at once.
  EXPECT_FALSE(controller->enableUltimatePerfPlan());
  EXPECT_TRUE(controller->isPowerConfigAvailable());
  // The end comes before polkit's two minutes would.
  end_program();
  EXPECT_EQ(ppd().hold_count(), 0u);
}

}  // namespace
