// The system settings behind the performance-boost switches, on an in-memory configuration hive,
// the simulated management service and scripted system tools: what each query reads, what each
// change writes, and that a change reports success only when it took.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QSet>

#include <cstring>
#include <functional>
#include <mutex>
#include <vector>

#include "client/platform/command_runner.h"
#include "client/platform/memory_config_hive.h"
#include "client/platform/sim/sim_system_management.h"
#include "client/system/registry_key.h"
#include "client/tweaks/eee_switch.h"
#include "client/tweaks/registry_tweaks.h"
#include "client/tweaks/tool_tweaks.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/tweaks/fake_adapter_eee.h"
#include "tests/client/tweaks/scripted_tools.h"

namespace {

constexpr int kMachine = 0;
constexpr int kUser = 1;
const char kGameDvr[] = "Software\\Microsoft\\Windows\\CurrentVersion\\GameDVR";
const char kParking[] =
    "SYSTEM\\%1\\Control\\Power\\PowerSettings\\54533251-82be-4824-96c1-47b60b740d00\\"
    "0cc5b647-c1df-4637-891a-dec35c318583";
const char kPerflib[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib";
const char kDoSettings[] =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Settings";
const char kDoConfig[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Config";
const char kAdapterClass[] =
    "SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e972-e325-11ce-bfc1-08002be10318}\\";

// A hive that refuses writes of the named values (as a value without rights does).
class RefusingHive : public MemoryConfigHive {
 public:
  int set_value(Handle key, const QString& name, std::uint32_t type,
                const QByteArray& data) override {
    if (refused.contains(name)) return kAccessDenied;
    ++writes;
    return MemoryConfigHive::set_value(key, name, type, data);
  }
  QSet<QString> refused;
  int writes = 0;
};

void put_dword(ConfigHive& hive, int root, const QString& path, const char* name,
               std::uint32_t value) {
  RegistryKey key(hive);
  ASSERT_TRUE(key.create(root, path));
  ASSERT_TRUE(key.writeDword(QString::fromLatin1(name), value));
}

std::optional<std::uint32_t> get_dword(ConfigHive& hive, int root, const QString& path,
                                       const char* name) {
  RegistryKey key(hive);
  std::uint32_t value = 0;
  if (!key.open(root, path, false, 0) || !key.readDword(QString::fromLatin1(name), &value)) {
    return std::nullopt;
  }
  return value;
}

QString parking(const char* control_set) { return QString::fromLatin1(kParking).arg(control_set); }

class RegistryTweaksTest : public ::testing::Test {
 protected:
  ScopedCapturedLog log;
  RefusingHive hive;
};

TEST_F(RegistryTweaksTest, GameBarReadsOffOnlyWhenBothCaptureValuesAreZero) {
  struct Case {
    std::optional<std::uint32_t> app, historical;
    bool enabled;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, true}, {0, std::nullopt, true}, {0, 1, true},
      {1, 0, true},                       {0, 0, false},
  };
  for (const Case& c : cases) {
    RefusingHive fresh;
    RegistryKey key(fresh);
    ASSERT_TRUE(key.create(kUser, kGameDvr));
    if (c.app) key.writeDword("AppCaptureEnabled", *c.app);
    if (c.historical) key.writeDword("HistoricalCaptureEnabled", *c.historical);
    EXPECT_EQ(is_game_bar_enabled(fresh), c.enabled);
  }
  MemoryConfigHive empty;
  EXPECT_TRUE(is_game_bar_enabled(empty));
}

TEST_F(RegistryTweaksTest, SwitchingGameBarWritesBothValuesAndReportsAPartialFailure) {
  EXPECT_TRUE(set_game_bar_enabled(hive, false));
  EXPECT_FALSE(is_game_bar_enabled(hive));
  EXPECT_TRUE(log.writer->contains(LogLevel::Info, "Changed status of Game Bar: Disabled"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Info, "Changed status of Game DVR: Disabled"));

  hive.refused.insert("HistoricalCaptureEnabled");
  EXPECT_FALSE(set_game_bar_enabled(hive, true));
  EXPECT_EQ(log.writer->count(LogLevel::Info, "Changed status of Game Bar: Enabled"), 1u);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[GameDVR] Cannot enable GameDVR"));
  EXPECT_EQ(get_dword(hive, kUser, kGameDvr, "AppCaptureEnabled"), 1u);
}

TEST_F(RegistryTweaksTest, CoreParkingWalksControlSetsUpToTheFirstMissingOne) {
  put_dword(hive, kMachine, parking("CurrentControlSet"), "ValueMax", 100);
  put_dword(hive, kMachine, parking("ControlSet001"), "ValueMax", 100);
  put_dword(hive, kMachine, parking("ControlSet002"), "ValueMax", 100);
  put_dword(hive, kMachine, parking("ControlSet010"), "ValueMax", 100);
  EXPECT_FALSE(is_core_parking_disabled(hive));

  hive.writes = 0;
  EXPECT_TRUE(set_core_parking_enabled(hive, false));
  EXPECT_EQ(hive.writes, 3);
  EXPECT_EQ(get_dword(hive, kMachine, parking("ControlSet002"), "ValueMax"), 0u);
  EXPECT_EQ(get_dword(hive, kMachine, parking("ControlSet010"), "ValueMax"), 100u);
  EXPECT_TRUE(is_core_parking_disabled(hive));
  EXPECT_TRUE(log.writer->contains(LogLevel::Info, "Disabling Cores Parking..."));

  // One set that still parks makes the whole answer "not disabled".
  put_dword(hive, kMachine, parking("ControlSet001"), "ValueMax", 100);
  EXPECT_FALSE(is_core_parking_disabled(hive));

  hive.refused.insert("ValueMax");
  EXPECT_FALSE(set_core_parking_enabled(hive, true));
}

TEST_F(RegistryTweaksTest, CoreParkingWithoutAnyControlSetHasNothingToChange) {
  EXPECT_TRUE(is_core_parking_disabled(hive));
  EXPECT_TRUE(set_core_parking_enabled(hive, false));
  EXPECT_EQ(hive.writes, 0);
}

TEST_F(RegistryTweaksTest, PerformanceCountersAreDisabledOnlyByTheValueOne) {
  EXPECT_FALSE(are_performance_counters_disabled(hive));
  for (const auto& [value, disabled] : {std::pair{1u, true}, {2u, false}, {0u, false}}) {
    put_dword(hive, kMachine, kPerflib, "Disable Performance Counters", value);
    EXPECT_EQ(are_performance_counters_disabled(hive), disabled) << value;
  }
  EXPECT_TRUE(set_performance_counters_disabled(hive, true));
  EXPECT_TRUE(are_performance_counters_disabled(hive));
  EXPECT_TRUE(log.writer->contains(LogLevel::Info, "Performance counters: Disabled"));

  hive.refused.insert("Disable Performance Counters");
  EXPECT_FALSE(set_performance_counters_disabled(hive, false));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error, "Failed to change registry key to disable Windows Performance Counters"));
  EXPECT_TRUE(are_performance_counters_disabled(hive));
}

TEST_F(RegistryTweaksTest, DeliveryOptimizationPeeringIsOffOnlyWhenBothValuesAreWritten) {
  EXPECT_FALSE(is_delivery_optimization_peering_on(hive));
  put_dword(hive, kMachine, kDoSettings, "DownloadMode", 0);
  put_dword(hive, kMachine, kDoConfig, "DODownloadMode", 3);
  EXPECT_TRUE(is_delivery_optimization_peering_on(hive));

  EXPECT_TRUE(disable_delivery_optimization_peering(hive));
  EXPECT_EQ(get_dword(hive, kMachine, kDoSettings, "DownloadMode"), 0u);
  EXPECT_EQ(get_dword(hive, kMachine, kDoConfig, "DODownloadMode"), 0u);
  EXPECT_FALSE(is_delivery_optimization_peering_on(hive));

  // Half done is not done: the second value refused makes the whole change fail.
  put_dword(hive, kMachine, kDoConfig, "DODownloadMode", 3);
  hive.refused.insert("DODownloadMode");
  EXPECT_FALSE(disable_delivery_optimization_peering(hive));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error, "Failed to change registry key to Windows Update Delivery Optimization"));
  EXPECT_TRUE(is_delivery_optimization_peering_on(hive));
}

TEST_F(RegistryTweaksTest, VersionCheckAnswersForThisSystem) {
  // This system is not the one whose versions they ask for.
  EXPECT_FALSE(is_windows_10_or_later());
}

// --- Energy-Efficient Ethernet ------------------------------------------------------------------

class EeeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    management.namespaces["ROOT\\CIMV2"]["Win32_NetworkAdapter"] = {};
  }
  void add_adapter(const QString& id, const QString& product, const QString& mac,
                   std::optional<QString> eee) {
    management.namespaces["ROOT\\CIMV2"]["Win32_NetworkAdapter"].push_back(
        QVariantMap{{"DeviceID", id},
                    {"ProductName", product},
                    {"MACAddress", mac},
                    {"PhysicalAdapter", true}});
    RegistryKey key(hive);
    ASSERT_TRUE(key.create(kMachine, QString::fromLatin1(kAdapterClass) +
                                         QStringLiteral("%1").arg(id.toInt(), 4, 10, QChar('0'))));
    if (eee) key.writeString("*EEE", *eee);
  }
  QString eee_of(const QString& subkey) {
    RegistryKey key(hive);
    QString value;
    if (!key.open(kMachine, QString::fromLatin1(kAdapterClass) + subkey, false, 0)) return "none";
    key.readString("*EEE", &value);
    return value;
  }

  ScopedCapturedLog log;
  RefusingHive hive;
  SimSystemManagement management;
  QStringList restarted;
  EeeServices services{hive, management, [this](const QString& id) { restarted << id; }};
};

TEST_F(EeeTest, VirtualAdaptersAreRecognisedByMacAndProductName) {
  struct Case {
    const char* mac;
    const char* product;
    bool is_virtual;
  };
  const Case cases[] = {
      {"02:00:00:00:00:01", "Intel(R) Ethernet Connection", false},
      {"", "Intel(R) Ethernet Connection", true},
      {"02:00:00:00:00:01", "Hyper-V Virtual Ethernet Adapter", true},
      {"02:00:00:00:00:01", "TAP-Windows Adapter V9", true},
      {"02:00:00:00:00:01", "Bluetooth Device (PAN)", true},
      // Markers compare with their letter case.
      {"02:00:00:00:00:01", "virtual thing", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_virtual_network_adapter(c.mac, c.product), c.is_virtual) << c.product;
  }
}

TEST_F(EeeTest, EnabledIsReadFromRealAdaptersOnly) {
  add_adapter("3", "Hyper-V Virtual Ethernet Adapter", "02:00:00:00:00:03", "1");
  add_adapter("4", "Intel(R) Ethernet", "", "1");
  add_adapter("7", "Intel(R) Ethernet", "02:00:00:00:00:07", "0");
  EXPECT_FALSE(is_eee_enabled(services));

  add_adapter("12", "Realtek PCIe GbE", "02:00:00:00:00:12", std::nullopt);
  EXPECT_TRUE(is_eee_enabled(services));  // no value reads as on
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[EEE] Enabled at least for \"Realtek PCIe GbE\""));
}

TEST_F(EeeTest, SwitchingWritesEveryPhysicalAdapterAndRestartsIt) {
  add_adapter("3", "Hyper-V Virtual Ethernet Adapter", "02:00:00:00:00:03", "1");
  add_adapter("12", "Realtek PCIe GbE", "02:00:00:00:00:12", "1");
  EXPECT_TRUE(set_eee_enabled(services, false));
  EXPECT_EQ(eee_of("0003"), "0");
  EXPECT_EQ(eee_of("0012"), "0");
  EXPECT_EQ(restarted, (QStringList{"3", "12"}));
  EXPECT_FALSE(is_eee_enabled(services));
}

TEST_F(EeeTest, AnAdapterThatCannotBeWrittenFailsTheSwitchButNotTheOthers) {
  add_adapter("1", "Realtek PCIe GbE", "02:00:00:00:00:01", "1");
  management.namespaces["ROOT\\CIMV2"]["Win32_NetworkAdapter"].push_back(
      QVariantMap{{"DeviceID", "x1"}, {"ProductName", "Odd"}, {"MACAddress", "02:00:00:00:00:09"},
                  {"PhysicalAdapter", true}});
  add_adapter("2", "Intel(R) Ethernet", "02:00:00:00:00:02", "1");
  EXPECT_FALSE(set_eee_enabled(services, false));
  EXPECT_EQ(eee_of("0001"), "0");
  EXPECT_EQ(eee_of("0002"), "0");
  EXPECT_EQ(restarted, (QStringList{"1", "2"}));
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "[EEE] Cannot process network adapter"),
            1u);
}

TEST_F(EeeTest, NoAdapterMeansNothingToSwitch) {
  EXPECT_FALSE(set_eee_enabled(services, false));
  EXPECT_FALSE(is_eee_enabled(services));
  EXPECT_TRUE(restarted.isEmpty());
}

TEST_F(EeeTest, SupportIsAskedOfTheAdapterProperties) {
  EXPECT_FALSE(is_eee_supported(management));  // namespace missing: not offered
  management.namespaces["ROOT\\StandardCimv2"]["MSFT_NetAdapterAdvancedPropertySettingData"] = {
      QVariantMap{{"Name", "Ethernet"}, {"RegistryKeyword", "*JumboPacket"}}};
  EXPECT_FALSE(is_eee_supported(management));
  management.namespaces["ROOT\\StandardCimv2"]["MSFT_NetAdapterAdvancedPropertySettingData"]
      .push_back(QVariantMap{{"Name", "Ethernet 2"}, {"RegistryKeyword", "*EEE"}});
  EXPECT_TRUE(is_eee_supported(management));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[EEE] Supported at least by Ethernet 2"));
}

TEST_F(EeeTest, RestartDisablesAndEnablesTheAdapter) {
  add_adapter("12", "Realtek PCIe GbE", "02:00:00:00:00:12", "1");
  restart_network_adapter(management, "12");
  EXPECT_EQ(management.method_calls,
            (QStringList{"Win32_NetworkAdapter Win32_NetworkAdapter.DeviceID=\"12\" Disable",
                         "Win32_NetworkAdapter Win32_NetworkAdapter.DeviceID=\"12\" Enable"}));
  management.method_return_value = 5;
  restart_network_adapter(management, "12");
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "[EEE] Cannot restart network adapter"),
            1u);
}

// Over the adapters' drivers: an adapter whose driver has no EEE (a veth, a virtual device) is not
// counted, one whose driver cannot be read is logged and passed over, and a change goes to the
// adapters that have EEE alone.
class DriverEeeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drivers.adapters = {{2, "enp2s0", false, false, {}},
                        {4, "enp4s0", false, false, "Input/output error"},
                        {3, "enp3s0", true, true, {}},
                        {5, "enp5s0", true, false, {}}};
  }
  ScopedCapturedLog log;
  FakeAdapterEee drivers;
};

TEST_F(DriverEeeTest, OnlyTheAdaptersWhoseDriversHaveItCount) {
  EXPECT_TRUE(is_eee_supported(drivers));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[EEE] Supported at least by enp3s0"));
  EXPECT_TRUE(is_eee_enabled(drivers));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[EEE] Enabled at least for \"enp3s0\""));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "[EEE] Cannot read Energy-Efficient Ethernet of enp4s0: Input/output error"));

  SystemWait wait;
  wait.may_ask = false;
  EXPECT_TRUE(set_eee_enabled(drivers, false, wait));
  ASSERT_EQ(drivers.changes.size(), 2u);
  EXPECT_EQ(drivers.changes[0].adapter, "enp3s0");
  EXPECT_EQ(drivers.changes[1].adapter, "enp5s0");
  EXPECT_FALSE(drivers.changes[0].enable);
  EXPECT_FALSE(drivers.changes[0].may_ask);
  EXPECT_FALSE(is_eee_enabled(drivers));

  // Nothing of the configuration hive is spoken of here.
  for (const auto& [level, text] : log.writer->snapshot()) {
    EXPECT_EQ(text.find("registry"), std::string::npos) << text;
  }
}

TEST_F(DriverEeeTest, ARefusedChangeFailsWithItsReason) {
  drivers.refusal = "Switching Energy-Efficient Ethernet of enp3s0 needs administrator rights";
  std::string failure;
  EXPECT_FALSE(set_eee_enabled(drivers, false, SystemWait{}, &failure));
  EXPECT_NE(failure.find("needs administrator rights"), std::string::npos) << failure;
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error,
                                        "[EEE] Cannot switch Energy-Efficient Ethernet of"),
            2u);
}

TEST_F(DriverEeeTest, WithoutAnAdapterThatHasItNothingIsSwitched) {
  drivers.adapters = {{2, "enp2s0", false, false, {}}};
  EXPECT_FALSE(is_eee_supported(drivers));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[EEE] Not supported by any adapter"));
  EXPECT_FALSE(is_eee_enabled(drivers));
  EXPECT_FALSE(set_eee_enabled(drivers, false, SystemWait{}));
  EXPECT_TRUE(drivers.changes.empty());
  // Adapters that cannot be listed: the facility's error goes to the caller.
  drivers.unlisted = true;
  EXPECT_THROW(is_eee_enabled(drivers), std::runtime_error);
}

// --- system tools -------------------------------------------------------------------------------

CommandResult output(const char* text, int code = 0) {
  return CommandResult{true, true, code, QByteArray(text), {}, {}};
}

class ToolTweaksTest : public ::testing::Test {
 protected:
  ScopedCapturedLog log;
  ScriptedTools commands;
  SystemTools tools{commands, QStringLiteral("/sys32")};
};

TEST_F(ToolTweaksTest, NtfsLastAccessIsReadFromTheToolsAnswer) {
  struct Case {
    std::optional<CommandResult> answer;
    bool disabled;
  };
  const Case cases[] = {
      {output("DisableLastAccess = 1\r\n"), true},
      {output("DisableLastAccess = 1  (User Managed, Disabled)\r\n"), true},
      {output("DisableLastAccess = 2  (System Managed, Enabled)\r\n"), false},
      {output("DisableLastAccess = 3  (System Managed, Disabled)\r\n"), false},
      {output("disablelastaccess = 1\r\n"), false},
      {output("DisableLastAccess = 1\r\nDisableLastAccess = 0\r\n"), false},
      {CommandResult{true, false, -1, "DisableLastAccess = 1", {}, {}}, false},  // timed out
      {CommandResult{false, false, -1, {}, {}, "not found"}, false},
  };
  for (const Case& c : cases) {
    commands.answer = [&](const QStringList&) { return *c.answer; };
    EXPECT_EQ(is_ntfs_last_access_disabled(tools), c.disabled) << c.answer->standard_output.data();
  }
  EXPECT_EQ(commands.runs.front(), "/sys32/fsutil.exe behavior query disableLastAccess");
}

TEST_F(ToolTweaksTest, NtfsChangeCountsOnlyWhenTheToolConfirmsIt) {
  commands.answer = [](const QStringList& args) {
    return output(args.last() == "1" ? "DisableLastAccess = 1" : "Access is denied.", 0);
  };
  EXPECT_TRUE(set_ntfs_last_access_disabled(tools, true));
  EXPECT_FALSE(set_ntfs_last_access_disabled(tools, false));
  EXPECT_EQ(commands.runs.last(), "/sys32/fsutil.exe behavior set disableLastAccess 0");
}

TEST_F(ToolTweaksTest, ServiceRunningStates) {
  struct Case {
    const char* text;
    bool running;
  };
  const Case cases[] = {
      {"STATE              : 4  RUNNING", true},
      {"STATE              : 2  START_PENDING", true},
      {"STATE              : 3  STOP_PENDING", false},
      {"STATE              : 1  STOPPED", false},
      {"", false},
  };
  for (const Case& c : cases) {
    commands.answer = [&](const QStringList&) { return output(c.text); };
    EXPECT_EQ(is_superfetch_running(tools), c.running) << c.text;
    EXPECT_EQ(is_windows_search_running(tools), c.running) << c.text;
  }
  EXPECT_TRUE(commands.runs.contains("/sys32/sc.exe queryex SysMain"));
  EXPECT_TRUE(commands.runs.contains("/sys32/sc.exe queryex WSearch"));
}

TEST_F(ToolTweaksTest, DisablingAStoppedServiceStillSetsItsStartType) {
  // The stop of a service that is not started answers 1062; the start type must change anyway.
  commands.answer = [](const QStringList& args) {
    return output("", args.first() == "stop" ? 1062 : 0);
  };
  EXPECT_TRUE(set_superfetch_disabled(tools, true));
  EXPECT_EQ(commands.runs, (QStringList{"/sys32/sc.exe stop SysMain",
                                        "/sys32/sc.exe config SysMain start=disabled"}));
  EXPECT_TRUE(log.writer->contains(LogLevel::Info, "Command to disabled SuperFetch returned 1062"));
}

TEST_F(ToolTweaksTest, ServiceChangesReportWhatTheServiceManagerAnswered) {
  struct Case {
    bool disable;
    int stop, config, start;
    bool ok;
    QStringList runs;
  };
  const QStringList disable_runs{"/sys32/sc.exe stop wsearch",
                                 "/sys32/sc.exe config wsearch start=disabled"};
  const QStringList enable_runs{"/sys32/sc.exe config wsearch start=delayed-auto",
                                "/sys32/sc.exe start wsearch"};
  const Case cases[] = {
      {true, 0, 0, 0, true, disable_runs},
      {true, 5, 0, 0, false, disable_runs},     // could not stop it
      // Start type refused: the service it stopped is started again.
      {true, 0, 5, 0, false, disable_runs + QStringList{"/sys32/sc.exe start wsearch"}},
      {true, 1062, 5, 0, false, disable_runs},  // refused, and it was not running anyway
      {false, 0, 0, 0, true, enable_runs},
      {false, 0, 0, 1056, true, enable_runs},  // already running
      {false, 0, 5, 0, false, {"/sys32/sc.exe config wsearch start=delayed-auto"}},
      {false, 0, 0, 1058, false, enable_runs},  // start refused
  };
  for (const Case& c : cases) {
    commands.runs.clear();
    commands.answer = [&](const QStringList& args) {
      const QString step = args.first();
      return output("", step == "stop" ? c.stop : step == "config" ? c.config : c.start);
    };
    EXPECT_EQ(set_windows_search_disabled(tools, c.disable), c.ok)
        << c.disable << c.stop << c.config << c.start;
    EXPECT_EQ(commands.runs, c.runs);
  }
  commands.runs.clear();
  commands.answer = nullptr;
  EXPECT_TRUE(set_superfetch_disabled(tools, false));
  EXPECT_EQ(commands.runs.first(), "/sys32/sc.exe config SysMain start=auto");
}

}  // namespace
