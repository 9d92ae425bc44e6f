// The performance-boost switches over this system's own platform: what the system has is offered,
// what it lacks (the registry, the Windows tools, power schemes, the timer and filter-keys
// interfaces) is offered as not available, and a write to such a switch fails as a refused write
// does, without a change signal and with nothing stored anywhere. The adapters' Energy-Efficient
// Ethernet and the graphics cards depend on the machine's devices; their suites make the devices
// they find (a namespace's adapters, stand-in cards).
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "client/platform/linux/linux_system_restart.h"
#include "client/platform/linux/xkb_filter_keys.h"
#include "client/platform/make_platform.h"
#include "client/platform/platform.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "client/system/power_config.h"
#include "client/tweaks/fast_keys.h"
#include "client/tweaks/registry_tweaks.h"
#include "client/tweaks/zod_aveva_controller.h"
#include "tests/client/support/event_loop.h"

namespace {

class SystemPlatformTweaksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformOptions options;
    options.data_folder = dir.path();
    platform = make_platform(PlatformKind::system, options);
    // No restart of this machine: logind is looked for on a bus that is not there; and no
    // change of its keyboard: the X display is one that is not there.
    platform.system_restart =
        std::make_unique<LinuxSystemRestart>(QStringLiteral("unix:path=") + dir.filePath("no-bus"));
    platform.filter_keys = std::make_unique<XkbFilterKeys>(":987654", false);
    QString error;
    ASSERT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
        << error.toStdString();
    power = std::make_unique<PowerConfig>(*platform.power_plans);
    keys = std::make_shared<FastKeys>(platform.filter_keys.get());

    ZodAvevaController::Environment env;
    env.settings = &storage.fps_boost;
    env.quick_keys = &storage.general.quick_keys;
    env.hive = platform.config_hive.get();
    env.management = platform.system_management.get();
    env.checks = platform.system_checks.get();
    env.commands = platform.command_runner.get();
    env.system_folder = platform.system_management->system_directory();
    env.restart = platform.system_restart.get();
    env.power = power.get();
    env.timers = platform.timer_resolution.get();
    env.priority_classes = platform.process_priority_classes.get();
    env.files = platform.file_access.get();
    env.fast_keys = [this] { return keys; };
    env.show_error = [this](const QString&, const QString& title, const QString& text) {
      dialogs << title + ": " + text;
    };
    env.pause_connectivity_check = [](int) {};
    controller = std::make_unique<ZodAvevaController>(std::move(env));
  }

  void TearDown() override {
    controller->waitForJobs();
    wait_for([this] { return controller->pendingReadings() == 0; });
  }

  QTemporaryDir dir;
  Platform platform;
  DiskStorage storage;
  std::unique_ptr<PowerConfig> power;
  std::shared_ptr<FastKeys> keys;
  std::unique_ptr<ZodAvevaController> controller;
  QStringList dialogs;
};

TEST_F(SystemPlatformTweaksTest, OnlyWhatThisSystemHasIsOffered) {
  controller->checkEnergyEfficientEthernet();
  ASSERT_TRUE(wait_for([this] { return controller->pendingReadings() == 0; }));
  const struct {
    const char* key;
    bool available;
  } cases[] = {
      {"maxGamesPriority", true},          {"minSystemPriority", true},
      {"enableUnrealEngineBooster", true}, {"disableEnergyEffEthernet", false},
      {"disableGameBar", false},           {"disableCoreParking", false},
      {"disableNtfsLastAccess", false},    {"disableWinPerfCounters", false},
      {"disableSuperFetch", false},        {"disableWindowsSearch", false},
      {"enableUltimatePerfPlan", false},   {"enableInputLagReducer", false},
      {"enableGpuHighPerformance", false}, {"quickKeys", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(controller->isTweakAvailable(c.key), c.available) << c.key;
  }
  // The paths the page asks agree.
  EXPECT_FALSE(controller->energyEffEthernetSupported());
  EXPECT_FALSE(controller->canDisableGameBar());
  EXPECT_FALSE(controller->canDisableSuperFetch());
  EXPECT_FALSE(controller->isPowerConfigAvailable());
  EXPECT_FALSE(controller->isInputLagReducerAvailable());
  EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join('\n').toStdString();
}

// Each switch this system cannot offer says why on its card.
TEST_F(SystemPlatformTweaksTest, EverySwitchNotOfferedNamesItsReason) {
  const QVariantMap reasons = controller->tweakUnavailableReasons();
  for (const char* key :
       {"disableGameBar", "disableCoreParking", "disableWinPerfCounters", "disableNtfsLastAccess",
        "disableSuperFetch", "disableWindowsSearch", "enableUltimatePerfPlan", "quickKeys"}) {
    EXPECT_FALSE(controller->isTweakAvailable(key)) << key;
    EXPECT_FALSE(reasons.value(key).toString().isEmpty()) << key;
  }
  EXPECT_EQ(reasons.value("quickKeys").toString(),
            "There is no X display here whose keyboard repeat could be changed.");
  for (const char* key : {"maxGamesPriority", "minSystemPriority", "enableUnrealEngineBooster"}) {
    EXPECT_FALSE(reasons.contains(key)) << key;
  }
}

TEST_F(SystemPlatformTweaksTest, ASwitchOfWhatIsMissingFailsAndReadsOff) {
  const struct {
    const char* property;
    const char* signal;
    const char* dialog;
  } cases[] = {
      {"disableWinPerfCounters", SIGNAL(disableWinPerfCountersChanged(bool)),
       "Cannot switch state: Failed to switch state of Windows Performance Counters"},
      {"disableCoreParking", SIGNAL(disableCoreParkingChanged(bool)),
       "Cannot switch state: Failed to switch state of Core Parking"},
      {"disableGameBar", SIGNAL(disableGameBarChanged(bool)),
       "Cannot switch state: not available on this system"},
      {"disableNtfsLastAccess", SIGNAL(disableNtfsLastAccessChanged(bool)),
       "Cannot switch state: Failed to switch state of NTFS Last Access Update"},
      {"disableSuperFetch", SIGNAL(disableSuperFetchChanged(bool)),
       "Cannot switch state: Failed to switch SuperFetch state"},
      {"disableWindowsSearch", SIGNAL(disableWindowsSearchChanged(bool)),
       "Cannot switch state: Failed to switch Windows Search state"},
      {"disableEnergyEffEthernet", SIGNAL(disableEnergyEffEthernetChanged(bool)),
       "Cannot switch state: Failed to switch Energy Efficient Ethernet state"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.property);
    dialogs.clear();
    QSignalSpy changed(controller.get(), c.signal);
    ASSERT_TRUE(controller->setProperty(c.property, true));
    EXPECT_EQ(dialogs, QStringList{c.dialog});
    EXPECT_EQ(changed.count(), 0);
    // The next reading corrects the written value: nothing was switched off.
    controller->property(c.property);
    ASSERT_TRUE(wait_for([this] { return controller->pendingReadings() == 0; }));
    EXPECT_FALSE(controller->property(c.property).toBool());
  }
  // Nothing kept the writes in the program's folder in the system's place.
  EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath("config_hive.json")));
}

TEST_F(SystemPlatformTweaksTest, RegistrySwitchesWithoutARegistryNeverClaimSuccess) {
  ConfigHive& hive = *platform.config_hive;
  EXPECT_FALSE(set_performance_counters_disabled(hive, true));
  EXPECT_FALSE(are_performance_counters_disabled(hive));
  EXPECT_FALSE(set_game_bar_enabled(hive, false));
  EXPECT_TRUE(is_game_bar_enabled(hive));
  EXPECT_FALSE(set_core_parking_enabled(hive, false));
  EXPECT_FALSE(disable_delivery_optimization_peering(hive));
  EXPECT_FALSE(is_delivery_optimization_peering_on(hive));
  controller->restartComputer();
  ASSERT_TRUE(wait_for([this] { return !dialogs.isEmpty(); }));
  EXPECT_EQ(dialogs, QStringList{"Failed: Could not restart computer\n\nThere is no system message "
                                 "bus here to reach the login manager (systemd-logind), which "
                                 "restarts the computer."});
}

}  // namespace
