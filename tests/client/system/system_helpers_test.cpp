// The Windows-integration helpers over the simulated platform: the management session and its
// start-up check and repair, the adapters, the registry key over the configuration hive, the
// power configuration, the conflicting-driver probes and the message dialog.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

#include "client/platform/memory_config_hive.h"
#include "client/platform/sim/sim_command_runner.h"
#include "client/platform/sim/sim_driver_inventory.h"
#include "client/platform/sim/sim_hardware_info.h"
#include "client/platform/sim/sim_power_plans.h"
#include "client/platform/sim/sim_system_management.h"
#include "client/settings/disk_storage.h"
#include "client/system/conflicting_drivers.h"
#include "client/system/hardware_facts.h"
#include "client/system/message_dialog.h"
#include "client/system/power_config.h"
#include "client/system/registry_key.h"
#include "client/system/wmi.h"
#include "client/ui/error_interface.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/system/settings_environment.h"

namespace {

// --- management session -------------------------------------------------------------------------

TEST(WmiSessionTest, RowsCarryTheirColumnsAsText) {
  SimSystemManagement management;
  management.namespaces["ROOT\\CIMV2"]["Win32_Thing"] = {
      QVariantMap{{"Name", "a"}, {"Count", -7}, {"On", true}, {"Null", QVariant()}},
      QVariantMap{{"Name", QVariant()}, {"Count", 3}, {"On", false}}};
  WmiSession session(management, "ROOT\\CIMV2");
  const auto rows = session.queryRows("Win32_Thing", {"Name", "Count", "On", "Null"});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (QStringList{"a", "-7", "1", ""}));
  EXPECT_EQ(rows[1], (QStringList{"", "3", "0", ""}));
  // The first-value helpers skip the row without a text and answer empty when nothing has one.
  EXPECT_EQ(session.queryFirstString("SELECT Name FROM Win32_Thing", "Name"), "a");
  EXPECT_EQ(session.queryFirstInt("SELECT Count FROM Win32_Thing", "Count"), -7);
  EXPECT_EQ(session.queryFirstString("SELECT Null FROM Win32_Thing", "Null"), "");
  EXPECT_EQ(session.queryFirstInt("SELECT Name FROM Win32_Thing", "Name"), 0);
  const auto properties = session.classProperties("Win32_Thing");
  EXPECT_EQ(properties.at("Name"), "a");
  EXPECT_EQ(properties.count("Null"), 0u);
}

TEST(WmiSessionTest, RefusalsThrowTheirTexts) {
  SimSystemManagement management;
  try {
    WmiSession session(management, "ROOT\\Missing");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "IWbemLocator::ConnectServer() returned error 0x8004100E");
  }
  WmiSession session(management, "ROOT\\CIMV2");
  try {
    session.execQuery("SELEKT * FROM");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("IWbemServices::ExecQuery() returned error -", 0), 0u);
  }
  EXPECT_EQ(format_com_error(static_cast<std::int32_t>(0x8004100E)), "0x8004100E");
  EXPECT_EQ(format_com_error(5), "0x00000005");
}

TEST(WmiSessionTest, QueriesTakeTheirConditionAndColumns) {
  const std::vector<std::pair<QString, bool>> cases{
      {"SELECT a,b FROM C", true},
      {"SELECT * FROM C WHERE PhysicalAdapter=1", true},
      {"select a from C where Name='x'", true},
      {"SELECT Name FROM C WHERE Mode IS NOT NULL", true},
      {"SELECT Name FROM C WHERE Mode IS NULL", false},
      {"SELECT a, FROM C", false},
      {"DELETE FROM C", false},
  };
  for (const auto& [text, valid] : cases) {
    ManagementQuery query;
    EXPECT_EQ(parse_management_query(text, &query), valid) << text.toStdString();
  }
  // A property that must carry a value.
  ManagementQuery query;
  ASSERT_TRUE(parse_management_query("SELECT Name FROM C WHERE Mode IS NOT NULL", &query));
  const std::vector<QVariantMap> selected =
      select_management_objects(query, {{{"Name", "a"}, {"Mode", "1920 x 1080"}},
                                        {{"Name", "b"}},
                                        {{"Name", "c"}, {"Mode", QVariant()}}});
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0].value("Name").toString(), "a");
}

class WmiRepairTest : public ::testing::Test {
 protected:
  WmiRepairServices services() {
    WmiRepairServices s{management, commands, hive};
    s.retry_pause = std::chrono::milliseconds(1);
    return s;
  }
  QStringList command_lines() const {
    QStringList lines;
    for (const auto& call : commands.calls())
      lines << call.program + " " + call.arguments.join(" ");
    return lines;
  }
  ScopedCapturedLog log;
  SimSystemManagement management;
  SimCommandRunner commands;
  MemoryConfigHive hive;
};

TEST_F(WmiRepairTest, AHealthySystemIsCheckedOnce) {
  auto s = services();
  wmi_check_and_repair(s);
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Check the system's management service..."));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "The system's management service answers"));
  EXPECT_TRUE(management.questions.isEmpty());
  EXPECT_TRUE(commands.calls().empty());
}

TEST_F(WmiRepairTest, DecliningTheRepairEndsIt) {
  management.set_healthy(false);
  auto s = services();
  wmi_check_and_repair(s);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "WMI is not accessable: "), 1u);
  ASSERT_EQ(management.questions.size(), 1);
  EXPECT_TRUE(management.questions[0].contains("Try to repair WMI automatically?"));
  EXPECT_TRUE(commands.calls().empty());
}

TEST_F(WmiRepairTest, RecoveryAfterTheSalvageEndsBeforeTheRebuild) {
  management.set_healthy(false);
  management.answers = {true};
  management.on_query = [this](const QString&) {
    if (command_lines().filter("/salvagerepository").size() == 2) management.set_healthy(true);
  };
  auto s = services();
  wmi_check_and_repair(s);
  const QStringList lines = command_lines();
  EXPECT_EQ(lines, (QStringList{
                       "C:\\Windows\\system32\\sc.exe config winmgmt start= disabled",
                       "C:\\Windows\\system32\\net.exe stop winmgmt",
                       "C:\\Windows\\system32\\wbem\\winmgmt.exe /salvagerepository "
                       "C:\\Windows\\system32\\wbem",
                       "C:\\Windows\\system32\\wbem\\winmgmt.exe /salvagerepository "
                       "C:\\Windows\\system32\\wbem",
                       "C:\\Windows\\system32\\sc.exe config winmgmt start= auto",
                       "C:\\Windows\\system32\\net.exe start winmgmt",
                   }));
  EXPECT_TRUE(management.removed.isEmpty());
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "The system's management service answers"));
}

TEST_F(WmiRepairTest, EveryStepIsTriedAndTheLastPassGivesUp) {
  management.set_healthy(false);
  management.answers = {true, false};
  management.removals = {false, false, false, false};
  auto s = services();
  wmi_check_and_repair(s);
  EXPECT_EQ(management.removed.size(), 4);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "Cannot clean up WMI-repository: "), 4u);
  EXPECT_EQ(command_lines().filter("net.exe start winmgmt").size(), 3);
  // The registry values of the reset step.
  RegistryKey refresher(hive);
  ASSERT_TRUE(
      refresher.open(0, "SOFTWARE\\Microsoft\\Wbem\\CIMOM\\SecuredHostProviders", false, 0));
  QString value;
  ASSERT_TRUE(refresher.readString("WMIRefresher", &value));
  EXPECT_EQ(value, "1");
  RegistryKey cimom(hive);
  ASSERT_TRUE(cimom.open(0, "SOFTWARE\\Microsoft\\Wbem\\CIMOM", false, 0));
  ASSERT_TRUE(cimom.readString("Autorecover MOFs", &value));
  EXPECT_EQ(value, "%windir%\\system32\\wbem\\cimwin32.mof");
  EXPECT_EQ(management.questions.size(), 2) << "the repair and the reboot";
  EXPECT_EQ(management.reboots, 0) << "the reboot was declined";
  EXPECT_EQ(
      management.error_boxes,
      QStringList{"Velquor WMI Recovery Tool: Cannot recover WMI.\n\nRestart computer and try "
                  "again."});
}

TEST_F(WmiRepairTest, AnExistingRecoveryListIsLeftAlone) {
  RegistryKey cimom(hive);
  ASSERT_TRUE(cimom.create(0, "SOFTWARE\\Microsoft\\Wbem\\CIMOM"));
  ASSERT_TRUE(cimom.writeMultiString("Autorecover MOFs", {"x.mof"}));
  management.set_healthy(false);
  management.answers = {true};
  auto s = services();
  wmi_check_and_repair(s);
  QString value;
  ASSERT_TRUE(cimom.readString("Autorecover MOFs", &value));
  EXPECT_EQ(value, "x.mof");
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "Autorecover MOFs exists and contains value of size 14 bytes"));
}

TEST(WmiAdaptersTest, OnlyPhysicalAdaptersAndFailuresLogged) {
  ScopedCapturedLog log;
  SimSystemManagement management;
  const auto adapters = wmi_list_physical_network_adapters(management);
  ASSERT_EQ(adapters.size(), 1u);
  EXPECT_EQ(adapters[0].deviceId, "1");
  EXPECT_EQ(adapters[0].productName, "Simulated Ethernet Adapter");
  management.connect_error = "IWbemLocator::ConnectServer() returned error 0x80041003";
  EXPECT_TRUE(wmi_list_physical_network_adapters(management).empty());
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "Cannot get adapters via WMI: "), 1u);
}

TEST(WmiAdaptersTest, MethodsReachTheEscapedPathAndTheirAnswerCounts) {
  SimSystemManagement management;
  wmi_set_network_adapter_enabled(management, "1", true);
  EXPECT_EQ(management.method_calls,
            QStringList{"Win32_NetworkAdapter Win32_NetworkAdapter.DeviceID=\"1\" Disable"});
  management.method_return_value = 5;
  EXPECT_THROW(wmi_set_network_adapter_enabled(management, "1", false), std::runtime_error);
  // A quote in the id cannot end the key value and name another object.
  management.method_return_value = 0;
  try {
    wmi_set_network_adapter_enabled(management, "1\" OR DeviceID=\"2", true);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Cannot execute method: 0x80041002");
  }
  EXPECT_EQ(
      management.method_calls.last(),
      "Win32_NetworkAdapter Win32_NetworkAdapter.DeviceID=\"1\\\" OR DeviceID=\\\"2\" Disable");
}

TEST(HardwareFactsTest, ProcessorFactsAndTheirFailures) {
  SimSystemManagement management;
  const CpuCoreCounts counts = get_cpu_core_counts(management);
  EXPECT_EQ(counts.cores, 4u);
  EXPECT_EQ(counts.logicalProcessors, 8u);
  EXPECT_EQ(get_processor_id(management), "BFEBFBFF000906EA");
  management.connect_error = "broken";
  EXPECT_EQ(get_processor_id(management), "");
  EXPECT_THROW(get_cpu_core_counts(management), std::runtime_error);
  SimHardwareInfo hardware;
  EXPECT_EQ(cpuid_signature(hardware).size(), 64);
}

// --- registry key -------------------------------------------------------------------------------

TEST(RegistryKeyTest, ValuesReadBackAsTheyWereWritten) {
  MemoryConfigHive hive;
  RegistryKey key(hive);
  EXPECT_FALSE(key.open(1, "Software\\Velquor", false, 0));
  std::uint32_t dword = 0;
  EXPECT_FALSE(key.readDword("x", &dword));
  EXPECT_TRUE(key.valueNames().isEmpty());
  EXPECT_THROW(key.setDword("x", 1), std::logic_error);

  ASSERT_TRUE(key.create(1, "Software\\Velquor\\Sub"));
  key.setDword("dword", 7);
  key.setQword("qword", 1ULL << 40);
  ASSERT_TRUE(key.writeString("text", QString(5000, 'x')));
  ASSERT_TRUE(key.writeString("empty", ""));
  ASSERT_TRUE(key.writeMultiString("multi", {"first", "second"}));
  EXPECT_TRUE(key.readDword("dword", &dword));
  EXPECT_EQ(dword, 7u);
  EXPECT_FALSE(key.readDword("qword", &dword)) << "eight bytes do not fit";
  std::uint64_t qword = 0;
  EXPECT_TRUE(key.readQword("qword", &qword));
  EXPECT_EQ(qword, 1ULL << 40);
  QString text;
  EXPECT_TRUE(key.readString("text", &text));
  EXPECT_EQ(text.size(), 5000);
  EXPECT_TRUE(key.readString("empty", &text));
  EXPECT_TRUE(text.isEmpty());
  std::uint32_t size = 0;
  EXPECT_TRUE(key.valueSize("empty", &size));
  EXPECT_EQ(size, 2u);
  EXPECT_TRUE(key.readString("multi", &text));
  EXPECT_EQ(text, "first");
  EXPECT_EQ(key.valueNames(), (QStringList{"dword", "qword", "text", "empty", "multi"}));
  EXPECT_TRUE(key.deleteValue("dword"));
  EXPECT_FALSE(key.valueExists("dword"));

  RegistryKey parent(hive);
  ASSERT_TRUE(parent.open(1, "software\\velquor", true, 2)) << "names ignore case";
  const auto info = parent.subKeyInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->first, 1u);
  EXPECT_EQ(info->second, 3u);
  EXPECT_EQ(parent.subKeyName(0, info->second + 1).value_or(""), "Sub");
  EXPECT_FALSE(parent.subKeyName(1, 10));
  RegistryKey none(hive);
  EXPECT_FALSE(none.open(2, "Software", false, 0));
  EXPECT_FALSE(none.create(2, "Software"));
}

TEST(RegistryKeyTest, AFileBackedHiveKeepsItsValues) {
  QTemporaryDir dir;
  const QString file = dir.filePath("hive.json");
  {
    MemoryConfigHive hive(file);
    RegistryKey key(hive);
    ASSERT_TRUE(key.create(0, "SOFTWARE\\A"));
    key.setDword("v", 3);
  }
  MemoryConfigHive reopened(file);
  RegistryKey key(reopened);
  ASSERT_TRUE(key.open(0, "SOFTWARE\\A", false, 0));
  std::uint32_t value = 0;
  EXPECT_TRUE(key.readDword("v", &value));
  EXPECT_EQ(value, 3u);
  reopened.set_read_only(true);
  EXPECT_THROW(key.setDword("v", 4), std::runtime_error);
}

// --- power configuration ------------------------------------------------------------------------

class PowerConfigTest : public ::testing::Test {
 protected:
  ScopedCapturedLog log;
  SimPowerPlans plans;
};

TEST_F(PowerConfigTest, SwitchingOnCreatesTheSchemeOnceAndOffGoesBack) {
  PowerConfig config(plans);
  plans.active = SimPowerPlans::kHighPerformance;
  config.savePlan();
  config.enablePlan();
  EXPECT_TRUE(config.isUltimatePlanActive());
  const QString ours = plans.active;
  EXPECT_EQ(plans.writes.filter(ours).size(), 2) << "wake timers off on mains and battery";
  config.restorePlan();
  EXPECT_EQ(plans.active, SimPowerPlans::kHighPerformance);
  config.enablePlan();
  EXPECT_EQ(plans.active, ours) << "found by its name, not made again";
  EXPECT_EQ(plans.created, 1);
}

TEST_F(PowerConfigTest, ASchemeChosenByHandStays) {
  PowerConfig config(plans);
  config.savePlan();
  config.enablePlan();
  plans.active = SimPowerPlans::kHighPerformance;
  config.restorePlan();
  EXPECT_EQ(plans.active, SimPowerPlans::kHighPerformance);
}

TEST_F(PowerConfigTest, WithoutASavedSchemeBalancedIsRestored) {
  PowerConfig config(plans);
  config.enablePlan();
  config.restorePlan();
  EXPECT_EQ(plans.active, SimPowerPlans::kBalanced);
}

TEST_F(PowerConfigTest, AFailedActivationLeavesNothingAppliedAndRestoreGoesToTheSavedOne) {
  PowerConfig config(plans);
  plans.active = SimPowerPlans::kHighPerformance;
  config.savePlan();
  plans.refuse_activation = true;
  config.enablePlan();
  EXPECT_FALSE(config.appliedPlan());
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[PowerConfig] Enable power plan failed (4)"));
  plans.refuse_activation = false;
  plans.active = SimPowerPlans::kBalanced;
  config.restorePlan();
  EXPECT_EQ(plans.active, SimPowerPlans::kHighPerformance);
}

TEST_F(PowerConfigTest, TheSavedSchemeOutlivesARestartOfTheProgram) {
  RecordingSettingsEnvironment env;
  Setting<QString>& saved = env.disk.fps_boost.saved_power_scheme;
  {
    PowerConfig config(plans);
    config.setSavedPlanSetting(&saved);
    plans.active = SimPowerPlans::kHighPerformance;
    config.savePlan();
    config.enablePlan();
  }
  PowerConfig restarted(plans);
  restarted.setSavedPlanSetting(&saved);
  restarted.applyPlanSettings();
  restarted.restorePlan();
  EXPECT_EQ(plans.active, SimPowerPlans::kHighPerformance) << "not Balanced";
  EXPECT_EQ(saved.value(), "");
}

TEST_F(PowerConfigTest, WakeReportsAreTrimmedAndBlankOnesSilent) {
  PowerConfig config(plans);
  plans.wake_report = QString("  \n ");
  config.logLastWake();
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "Wake source"), 0u);
  plans.wake_report = QString("\n Wake Source: Power Button \n");
  config.logLastWake();
  EXPECT_TRUE(log.writer->contains(LogLevel::Info,
                                   "[PowerConfig] Wake source:\nWake Source: Power Button"));
  plans.wake_report.reset();
  config.logLastWake();
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning,
                                   "[PowerConfig] The wake source did not come within 5000 ms"));
  // A system that cannot tell says so once, at whichever resume.
  plans.wake_unavailable = "no wakeup record here";
  for (int i = 0; i < 3; ++i) config.logLastWake();
  EXPECT_EQ(log.writer->count(LogLevel::Info,
                              "[PowerConfig] What woke the computer is not available on this "
                              "system: no wakeup record here"),
            1u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "powercfg"), 0u);
}

TEST_F(PowerConfigTest, UnreadableSchemesAreUnavailable) {
  PowerConfig config(plans);
  EXPECT_TRUE(config.isAvailable());
  plans.readable = false;
  EXPECT_FALSE(config.isAvailable());
  EXPECT_FALSE(config.isUltimatePlanActive());
}

// --- conflicting drivers ------------------------------------------------------------------------

TEST(ConflictingDriversTest, ProbesRunOnceUnlessForcedAndNamesCompareExactly) {
  SimDriverInventory inventory;
  inventory.loaded_drivers = {"DrWebLwf.sys"};
  detect_conflicting_drivers(inventory, true);
  EXPECT_FALSE(conflicting_drivers().drweb_lwf_present) << "letter case differs";
  inventory.loaded_drivers = QStringList(1024, "other.sys") << "drweblwf.sys";
  detect_conflicting_drivers(inventory, true);
  EXPECT_FALSE(conflicting_drivers().drweb_lwf_present) << "only the first 1,024 are looked at";
  inventory.running_services = {"DrWebLwf"};
  inventory.openable_devices = {"\\\\.\\WinDivert"};
  detect_conflicting_drivers(inventory, true);
  EXPECT_TRUE(conflicting_drivers().drweb_lwf_present);
  EXPECT_TRUE(conflicting_drivers().windivert_present);
  const int probes = inventory.probes;
  inventory.running_services.clear();
  detect_conflicting_drivers(inventory, false);
  EXPECT_EQ(inventory.probes, probes);
  EXPECT_TRUE(conflicting_drivers().drweb_lwf_present);
}

// --- message dialog -----------------------------------------------------------------------------

TEST(MessageDialogTest, AnswersEndInOneDismissal) {
  ScopedCapturedLog log;
  ErrorInterface errors;
  struct Case {
    bool with_buttons;
    void (ErrorInterface::*press)();
    const char* expected;
  };
  const std::vector<Case> cases{
      {false, &ErrorInterface::leftButtonClicked, "accepted dismissed"},
      {false, &ErrorInterface::rightButtonClicked, "rejected dismissed"},
      {true, &ErrorInterface::rightButtonClicked, "accepted dismissed"},
      {true, &ErrorInterface::leftButtonClicked, "rejected dismissed"},
      {false, &ErrorInterface::dismissed, "rejected dismissed"},
  };
  for (const Case& test : cases) {
    MessageDialog* dialog =
        test.with_buttons ? MessageDialog::questionWithButtons(errors, "t-question", "T", "Text",
                                                               "Sub", "Cancel", "Yes", true)
                          : MessageDialog::question(errors, "t-question", "T", "Text", "Details");
    QStringList seen;
    QObject::connect(dialog, &MessageDialog::accepted, [&] { seen << "accepted"; });
    QObject::connect(dialog, &MessageDialog::rejected, [&] { seen << "rejected"; });
    QObject::connect(dialog, &MessageDialog::dismissed, [&] { seen << "dismissed"; });
    dialog->show();
    dialog->show();
    (errors.*test.press)();
    // The user interface reports the dialog's end after a button.
    if (test.press != &ErrorInterface::dismissed) errors.dismissed();
    drain_events();
    EXPECT_EQ(seen.join(" "), test.expected);
  }
  EXPECT_TRUE(log.writer->contains(LogLevel::Info, "Question: [T] Text"));
  MessageDialog* dialog = MessageDialog::question(errors, "t-question", "T", "Text", "Details");
  EXPECT_EQ(dialog->message(), "Text\n\nDetails");
  delete dialog;
}

}  // namespace
