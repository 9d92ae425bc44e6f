#include <QFile>
#include <QTemporaryDir>

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <typeinfo>

#include <gtest/gtest.h>

#include "client/platform/linux/absent_config_hive.h"
#include "client/platform/linux/ethtool_adapter_eee.h"
#include "client/platform/linux/eventfd_stop_events.h"
#include "client/platform/linux/file_instance_lock.h"
#include "client/platform/linux/key_file_secret_store.h"
#include "client/platform/linux/linux_divert_driver_probes.h"
#include "client/platform/linux/linux_driver_installer.h"
#include "client/platform/linux/linux_driver_inventory.h"
#include "client/platform/linux/linux_firewall_rules.h"
#include "client/platform/linux/linux_flow_divert.h"
#include "client/platform/linux/linux_gpu_libraries.h"
#include "client/platform/linux/linux_hardware_info.h"
#include "client/platform/linux/linux_icmp_echo.h"
#include "client/platform/linux/linux_library_info.h"
#include "client/platform/linux/linux_machine_identity.h"
#include "client/platform/linux/linux_power_plans.h"
#include "client/platform/linux/linux_process_priority.h"
#include "client/platform/linux/linux_process_table.h"
#include "client/platform/linux/linux_program_end_waits.h"
#include "client/platform/linux/linux_socket_tables.h"
#include "client/platform/linux/linux_software_updates.h"
#include "client/platform/linux/linux_system_checks.h"
#include "client/platform/linux/linux_system_health.h"
#include "client/platform/linux/linux_system_management.h"
#include "client/platform/linux/linux_system_restart.h"
#include "client/platform/linux/linux_thread_priority.h"
#include "client/platform/linux/proc_frame_telemetry.h"
#include "client/platform/linux/proc_process_memory.h"
#include "client/platform/linux/proc_system_memory.h"
#include "client/platform/linux/process_command_runner.h"
#include "client/platform/linux/process_crash_reporter_client.h"
#include "client/platform/linux/qt_hardware_addresses.h"
#include "client/platform/linux/qt_host_resolver.h"
#include "client/platform/linux/resolved_adapter_dns.h"
#include "client/platform/linux/rtnetlink_tables.h"
#include "client/platform/linux/signal_termination_requests.h"
#include "client/platform/linux/tap_packet_divert.h"
#include "client/platform/linux/x11_desktop_windows.h"
#include "client/platform/linux/x11_global_hot_keys.h"
#include "client/platform/linux/xdg_autostart.h"
#include "client/platform/make_platform.h"
#include "client/platform/memory_config_hive.h"
#include "client/platform/sim/sim_adapter_dns.h"
#include "client/platform/sim/sim_command_runner.h"
#include "client/platform/sim/sim_crash_reporter_client.h"
#include "client/platform/sim/sim_desktop_windows.h"
#include "client/platform/sim/sim_divert_driver_probes.h"
#include "client/platform/sim/sim_driver_installer.h"
#include "client/platform/sim/sim_driver_inventory.h"
#include "client/platform/sim/sim_firewall_rules.h"
#include "client/platform/sim/sim_flow_divert.h"
#include "client/platform/sim/sim_frame_telemetry.h"
#include "client/platform/sim/sim_global_hot_keys.h"
#include "client/platform/sim/sim_hardware_addresses.h"
#include "client/platform/sim/sim_hardware_info.h"
#include "client/platform/sim/sim_host_resolver.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "client/platform/sim/sim_instance_lock.h"
#include "client/platform/sim/sim_library_info.h"
#include "client/platform/sim/sim_logon_startup.h"
#include "client/platform/sim/sim_machine_identity.h"
#include "client/platform/sim/sim_network_tables.h"
#include "client/platform/sim/sim_packet_divert.h"
#include "client/platform/sim/sim_power_plans.h"
#include "client/platform/sim/sim_process_memory.h"
#include "client/platform/sim/sim_process_priority.h"
#include "client/platform/sim/sim_process_table.h"
#include "client/platform/sim/sim_program_end_waits.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/platform/sim/sim_socket_tables.h"
#include "client/platform/sim/sim_software_updates.h"
#include "client/platform/sim/sim_stop_events.h"
#include "client/platform/sim/sim_system_checks.h"
#include "client/platform/sim/sim_system_health.h"
#include "client/platform/sim/sim_system_management.h"
#include "client/platform/sim/sim_system_memory.h"
#include "client/platform/sim/sim_system_restart.h"
#include "client/platform/sim/sim_thread_priority.h"

namespace {

template <typename Expected, typename Pointer>
bool is(const Pointer& member) {
  return member && typeid(*member) == typeid(Expected);
}

TEST(MakePlatform, SystemSideUsesThisOperatingSystem) {
  QTemporaryDir dir;
  PlatformOptions options;
  options.data_folder = dir.path();
  // A system without the helper: its place is a folder of the test's own, since this system's
  // place may hold the helper of another run on the machine (root's make run), which serves
  // that run's program and refuses this one.
  options.helper = HelperLink::Options{};
  options.helper->socket_path =
      (dir.path() + QStringLiteral("/velquor/helper.socket")).toStdString();
  const Platform p = make_platform(PlatformKind::system, options);
  EXPECT_EQ(p.kind, PlatformKind::system);
  EXPECT_TRUE(is<FileInstanceLock>(p.instance_lock));
  EXPECT_TRUE(is<LinuxProcessPriority>(p.process_priority));
  EXPECT_TRUE(is<KeyFileSecretStore>(p.secret_store));
  EXPECT_TRUE(is<ProcessCrashReporterClient>(p.crash_reporter));
  EXPECT_TRUE(is<LinuxSystemHealth>(p.system_health));
  EXPECT_TRUE(is<LinuxSystemChecks>(p.system_checks));
  EXPECT_TRUE(is<LinuxPowerPlans>(p.power_plans));
  EXPECT_TRUE(is<LinuxHardwareInfo>(p.hardware_info));
  EXPECT_TRUE(is<LinuxLibraryInfo>(p.library_info));
  EXPECT_TRUE(is<ProcessCommandRunner>(p.command_runner));
  EXPECT_TRUE(is<LinuxIcmpEcho>(p.icmp_echo));
  EXPECT_TRUE(is<QtHostResolver>(p.host_resolver));
  EXPECT_TRUE(is<LinuxProcessTable>(p.process_table));
  EXPECT_TRUE(is<X11DesktopWindows>(p.desktop_windows));
  EXPECT_TRUE(is<ProcFrameTelemetry>(p.frame_telemetry));
  EXPECT_TRUE(is<DrmGraphicsAdapters>(p.graphics_adapters));
  EXPECT_TRUE(is<SignalTerminationRequests>(p.termination_requests));
  EXPECT_TRUE(is<TapPacketDivertDevice>(p.packet_divert));
  EXPECT_TRUE(is<QtHardwareAddresses>(p.hardware_addresses));
  EXPECT_TRUE(is<LinuxSocketTables>(p.socket_tables));
  EXPECT_TRUE(is<LinuxFirewallRules>(p.firewall_rules));
  // Without configured adapters the packet-filter driver is not there.
  EXPECT_FALSE(p.packet_divert->available());
  EXPECT_FALSE(p.packet_divert->open()->is_driver_loaded());
  // Nor is the flow-filter driver: connecting to it fails and its file has no version.
  EXPECT_TRUE(is<LinuxFlowDivert>(p.flow_divert));
  FlowEventHandler handler;
  EXPECT_NE(p.flow_divert->init(handler), FlowStatus::success);
  EXPECT_FALSE(p.flow_divert->driver_version());
  EXPECT_TRUE(is<EventFdStopEvents>(p.stop_events));
  EXPECT_TRUE(is<LinuxThreadPriority>(p.thread_priority));
  EXPECT_TRUE(is<LinuxMachineIdentity>(p.machine_identity));
  EXPECT_TRUE(is<LinuxDivertDriverProbes>(p.divert_driver_probes));
  EXPECT_TRUE(is<LinuxSystemRestart>(p.system_restart));
  EXPECT_TRUE(is<ProcProcessMemory>(p.process_memory));
  EXPECT_TRUE(is<LinuxSoftwareUpdates>(p.software_updates));
  EXPECT_TRUE(is<XdgAutostart>(p.logon_startup));
  EXPECT_TRUE(is<LinuxDriverInstaller>(p.driver_installer));
  EXPECT_TRUE(is<LinuxDriverInventory>(p.driver_inventory));
  EXPECT_TRUE(is<LinuxSystemManagement>(p.system_management));
  EXPECT_TRUE(is<AbsentConfigHive>(p.config_hive));
  EXPECT_TRUE(is<X11GlobalHotKeys>(p.global_hot_keys));
  EXPECT_TRUE(is<ResolvedAdapterDns>(p.adapter_dns));
  EXPECT_TRUE(is<EthtoolAdapterEee>(p.adapter_eee));
  EXPECT_TRUE(is<LinuxGpuLibraries>(p.gpu_libraries));
  EXPECT_TRUE(is<ProcSystemMemory>(p.system_memory));
  // This system's memory figures are readable; its cleanups are not offered.
  uint32_t error = 0;
  const auto memory = p.system_memory->status(&error);
  ASSERT_TRUE(memory);
  EXPECT_GT(memory->total_physical, memory->available_physical);
  EXPECT_FALSE(p.system_memory->processes(&error)->empty());
  EXPECT_EQ(p.system_memory->combine_pages(), SystemMemory::kStatusNotSupported);
  // This system's management service answers its start-up check; nothing is installed here.
  EXPECT_FALSE(p.system_management->connect("ROOT\\CIMV2")
                   ->query("SELECT PartComponent FROM Win32_LogicalDiskRootDirectory")
                   .empty());
  EXPECT_FALSE(p.driver_installer->install_packet_filter_driver("/opt/x/snetcfg.exe", {}).started);
}

TEST(MakePlatform, SimSideIsInProcess) {
  const Platform p = make_platform(PlatformKind::sim, {});
  EXPECT_EQ(p.kind, PlatformKind::sim);
  EXPECT_TRUE(is<SimInstanceLock>(p.instance_lock));
  // The simulated host's interfaces, not this machine's.
  EXPECT_TRUE(is<SimHardwareAddresses>(p.hardware_addresses));
  EXPECT_TRUE(is<SimProcessPriority>(p.process_priority));
  EXPECT_TRUE(is<SimSecretStore>(p.secret_store));
  EXPECT_TRUE(is<SimCrashReporterClient>(p.crash_reporter));
  EXPECT_TRUE(is<SimSystemHealth>(p.system_health));
  EXPECT_TRUE(is<SimSystemChecks>(p.system_checks));
  EXPECT_TRUE(is<SimPowerPlans>(p.power_plans));
  EXPECT_TRUE(is<SimHardwareInfo>(p.hardware_info));
  EXPECT_TRUE(is<SimLibraryInfo>(p.library_info));
  EXPECT_TRUE(is<SimCommandRunner>(p.command_runner));
  EXPECT_TRUE(is<SimStopEvents>(p.stop_events));
  EXPECT_TRUE(is<SimThreadPriority>(p.thread_priority));
  EXPECT_TRUE(is<SimMachineIdentity>(p.machine_identity));
  EXPECT_TRUE(is<SimGlobalHotKeys>(p.global_hot_keys));
  EXPECT_TRUE(is<SimAdapterDns>(p.adapter_dns));
  // The simulated system keeps Energy-Efficient Ethernet in its configuration hive.
  EXPECT_EQ(p.adapter_eee, nullptr);
  EXPECT_TRUE(is<SimSystemMemory>(p.system_memory));
  EXPECT_TRUE(is<SimDivertDriverProbes>(p.divert_driver_probes));
  EXPECT_TRUE(is<SimSystemRestart>(p.system_restart));
  EXPECT_TRUE(is<SimProcessMemory>(p.process_memory));
  EXPECT_TRUE(is<SimIcmpEcho>(p.icmp_echo));
  EXPECT_TRUE(is<SimHostResolver>(p.host_resolver));
  EXPECT_TRUE(is<SimProcessTable>(p.process_table));
  EXPECT_TRUE(is<SimDesktopWindows>(p.desktop_windows));
  EXPECT_TRUE(is<SimFrameTelemetry>(p.frame_telemetry));
  EXPECT_TRUE(is<SimGraphicsAdapters>(p.graphics_adapters));
  EXPECT_TRUE(is<SimLogonStartup>(p.logon_startup));
  EXPECT_TRUE(is<SimDriverInstaller>(p.driver_installer));
  EXPECT_TRUE(is<SimDriverInventory>(p.driver_inventory));
  EXPECT_TRUE(is<SimSystemManagement>(p.system_management));
  // Requests to end come from outside the process on both sides.
  EXPECT_TRUE(is<SignalTerminationRequests>(p.termination_requests));
  EXPECT_TRUE(is<SimPacketDivertDevice>(p.packet_divert));
  EXPECT_TRUE(is<SimFlowDivert>(p.flow_divert));
  EXPECT_TRUE(is<SimSocketTables>(p.socket_tables));
  EXPECT_TRUE(is<SimFirewallRules>(p.firewall_rules));
  EXPECT_TRUE(is<SimSoftwareUpdates>(p.software_updates));
}

// What carries an interface's traffic, from what sysfs tells of it: its hardware type, the
// device type of its uevent, its wireless extensions and whether a device lies under it.
TEST(InterfaceMediumTest, IsTakenFromWhatTheKernelTells) {
  constexpr int kEther = 1;
  constexpr int kNone = 65534;
  constexpr int kRawIp = 519;
  constexpr int kLoopback = 772;
  constexpr int kPpp = 512;
  struct Case {
    const char* what;
    int type;
    const char* device_type;
    bool wireless;
    bool device;
    InterfaceMedium medium;
  };
  const std::vector<Case> cases = {
      {"an Ethernet card", kEther, "", false, true, InterfaceMedium::wired},
      {"a Wi-Fi card (wireless extensions)", kEther, "", true, true, InterfaceMedium::wireless},
      {"a Wi-Fi card (device type)", kEther, "wlan", false, true, InterfaceMedium::wireless},
      {"a modem's raw IP link", kRawIp, "", false, true, InterfaceMedium::mobile},
      {"a modem's Ethernet-like link", kEther, "wwan", false, true, InterfaceMedium::mobile},
      {"a modem's link without a hardware type", kNone, "wwan", false, true,
       InterfaceMedium::mobile},
      {"a bridge", kEther, "bridge", false, false, InterfaceMedium::virtual_link},
      {"a veth pair's end", kEther, "", false, false, InterfaceMedium::virtual_link},
      {"a tunnel", kNone, "", false, false, InterfaceMedium::virtual_link},
      {"the loopback", kLoopback, "", false, false, InterfaceMedium::loopback},
      {"a point-to-point link of a device", kPpp, "", false, true, InterfaceMedium::unknown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(interface_medium(c.type, QString::fromLatin1(c.device_type), c.wireless, c.device),
              c.medium)
        << c.what;
  }
}

// The program on the simulated platform sees this machine's network as its monitoring does:
// the interfaces, routes and metrics of the system's own tables, with internet over the
// interfaces that hold a default route; a change is recorded, never applied. Without the option
// the tables are a test's to fill.
TEST(MakePlatform, SimSideTakesTheMachinesNetworkWhenAsked) {
  EXPECT_TRUE(make_platform(PlatformKind::sim, {}).network_tables->interfaces().empty());

  PlatformOptions options;
  options.sim_machine_interfaces = true;
  const Platform p = make_platform(PlatformKind::sim, options);
  auto* tables = dynamic_cast<SimNetworkTables*>(p.network_tables.get());
  ASSERT_NE(tables, nullptr);
  const RtnetlinkNetworkTables system;
  const auto names = [](const std::vector<SystemInterface>& list) {
    std::vector<std::tuple<int, QString, InterfaceMedium>> out;
    for (const SystemInterface& entry : list)
      out.emplace_back(entry.index, entry.name, entry.medium);
    return out;
  };
  const std::vector<SystemInterface> machine = system.interfaces();
  ASSERT_FALSE(machine.empty()) << "the machine lists its loopback at least";
  EXPECT_EQ(names(tables->interfaces()), names(machine));
  for (const SystemInterface& entry : machine) {
    if (entry.loopback)
      EXPECT_EQ(entry.medium, InterfaceMedium::loopback) << entry.name.toStdString();
  }

  std::vector<SystemRoute> routes;
  QString error;
  ASSERT_TRUE(system.routes(routes, error)) << error.toStdString();
  std::vector<SystemRoute> seen;
  ASSERT_TRUE(tables->routes(seen, error));
  EXPECT_EQ(seen.size(), routes.size());
  const QHash<int, InterfaceInternet> report = tables->internetReport();
  for (const SystemRoute& route : routes) {
    if (route.prefixLength != 0) continue;
    SCOPED_TRACE(route.interfaceIndex);
    const bool v4 = route.destination.protocol() == QAbstractSocket::IPv4Protocol;
    EXPECT_TRUE(v4 ? report.value(route.interfaceIndex).ipv4
                   : report.value(route.interfaceIndex).ipv6);
  }

  QHash<int, int> before;
  ASSERT_TRUE(system.interfaceMetrics(before, error));
  ASSERT_TRUE(tables->setInterfaceMetric(machine.front().index, 4321, error));
  ASSERT_EQ(tables->metricChanges().size(), 1u);
  QHash<int, int> after;
  ASSERT_TRUE(system.interfaceMetrics(after, error));
  EXPECT_EQ(after, before) << "the machine's metrics are left as they were";
}

TEST(SoftwareUpdates, TheSystemIsToldFromOsRelease) {
  struct Case {
    const char* text;
    const char* id;
    const char* name;
    const char* version;
  };
  const Case cases[] = {
      {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
       "VERSION_ID=\"12\"\nID=debian\n",
       "debian", "Debian GNU/Linux", "12"},
      {"# comment\nID='ubuntu'\nNAME=Ubuntu\nVERSION_ID=24.04\n", "ubuntu", "Ubuntu", "24.04"},
      {"", "linux", "Linux", ""},
      {"garbage without equals\n=x\n", "linux", "Linux", ""},
  };
  for (const Case& c : cases) {
    const OsDescription os = LinuxSoftwareUpdates::parse_os_release(QString::fromUtf8(c.text));
    EXPECT_EQ(os.id, c.id) << c.text;
    EXPECT_EQ(os.name, c.name) << c.text;
    EXPECT_EQ(os.version, c.version) << c.text;
  }
  // This machine's own description always names something.
  EXPECT_FALSE(LinuxSoftwareUpdates().os_description().id.isEmpty());
  EXPECT_EQ(LinuxSoftwareUpdates("/nonexistent/os-release").os_description().id, "linux");
}

TEST(SoftwareUpdates, ThisSystemTakesNoInstallersTheSimulationRecordsThem) {
  LinuxSoftwareUpdates system;
  EXPECT_FALSE(system.installs_updates());
  EXPECT_FALSE(system.launch_installer("/nonexistent/setup.exe", {"/SILENT"}));
  SimSoftwareUpdates sim;
  EXPECT_TRUE(sim.installs_updates());
  EXPECT_TRUE(sim.launch_installer("/tmp/setup.exe", {"/SILENT"}));
  EXPECT_EQ(sim.launched, QStringList{"/tmp/setup.exe /SILENT"});
}

// A login sealed by one run opens in the next run on the same data folder, on either side; the
// simulated side without a folder keeps its key in the process, so nothing it sealed outlives it.
TEST(MakePlatform, SecretsOutliveARestartOnTheDataFolder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QByteArray context = "user_blob::auth_token_enc2";
  for (const PlatformKind kind : {PlatformKind::sim, PlatformKind::system}) {
    SCOPED_TRACE(platform_kind_name(kind));
    PlatformOptions options;
    options.data_folder = folder.path();
    const auto sealed = make_platform(kind, options).secret_store->seal("kept", context);
    ASSERT_TRUE(sealed);
    EXPECT_FALSE(sealed->contains("kept"));
    EXPECT_EQ(make_platform(kind, options).secret_store->open(*sealed, context),
              QByteArray("kept"));
  }
  const auto sealed = make_platform(PlatformKind::sim, {}).secret_store->seal("kept", context);
  ASSERT_TRUE(sealed);
  EXPECT_FALSE(make_platform(PlatformKind::sim, {}).secret_store->open(*sealed, context));
}

TEST(MakePlatform, SimAnswersWithoutAScript) {
  Platform p = make_platform(PlatformKind::sim, {});
  std::string error;
  EXPECT_TRUE(p.process_priority->raise(&error));
  EXPECT_TRUE(p.secret_store->error().isEmpty());
  EXPECT_TRUE(p.system_health->management_service_answers(&error));
  const auto scheme = p.power_plans->active_scheme(&error);
  ASSERT_TRUE(scheme);
  EXPECT_EQ(scheme->name, "Balanced");
  EXPECT_EQ(p.hardware_info->physical_network_adapters().size(), 1u);
  // The routing library's version as this build gives it, as the system's side tells it.
  EXPECT_EQ(p.library_info->file_version(nullptr), VQ_LIBRARY_VERSION);
  // No crash handler runs on the simulated side.
  EXPECT_FALSE(p.crash_reporter->start_handler(CrashHandlerLaunch{}));
  const CommandResult run = p.command_runner->run("/usr/bin/true", {}, std::chrono::seconds(1));
  EXPECT_TRUE(run.started && run.finished);
  EXPECT_EQ(run.exit_code, 0);
  // One virtual adapter behind a loaded packet-filter driver.
  ASSERT_TRUE(p.packet_divert->available());
  const auto divert = p.packet_divert->open();
  EXPECT_TRUE(divert->is_driver_loaded());
  std::vector<DivertAdapterInfo> adapters;
  EXPECT_TRUE(divert->bound_adapters(adapters));
  EXPECT_EQ(adapters.size(), 1u);
}

TEST(MakePlatform, KindNames) {
  EXPECT_EQ(platform_kind_from_name("system"), PlatformKind::system);
  EXPECT_EQ(platform_kind_from_name("sim"), PlatformKind::sim);
  for (const char* other : {"", "SIM", "simulated", "system "}) {
    EXPECT_FALSE(platform_kind_from_name(other)) << other;
  }
  EXPECT_STREQ(platform_kind_name(PlatformKind::sim), "sim");
  EXPECT_STREQ(platform_kind_name(PlatformKind::system), "system");
}

TEST(SimProcessPriorityTest, RefusalIsReportedNotFatal) {
  SimProcessPriority priority;
  std::string error;
  EXPECT_TRUE(priority.raise(&error));
  priority.refuse = true;
  EXPECT_FALSE(priority.raise(&error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(priority.raiseCalls, 2);
}

// The program's end calls off every wait of the system's facilities at once: the helper's start
// with its password question (pkexec ends), and the changes and flushes that would wait for
// systemd-resolved answer at once. The simulated side ends its held changes.
TEST(MakePlatform, TheProgramsEndCallsOffTheFacilitiesWaits) {
  QTemporaryDir dir;
  PlatformOptions options;
  options.data_folder = dir.path();
  const QString pid = dir.filePath(QStringLiteral("pid"));
  const QString pkexec = dir.filePath(QStringLiteral("pkexec"));
  {
    QFile script(pkexec);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho $$ >'%1'\nwhile :; do sleep 0.05; done\n")
                     .arg(pid)
                     .toUtf8());
  }
  QFile::setPermissions(pkexec, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  options.helper = HelperLink::Options{};
  options.helper->socket_path = dir.filePath(QStringLiteral("velquor/helper.socket")).toStdString();
  options.helper->helper_program = pkexec.toStdString();
  options.helper->pkexec_program = pkexec.toStdString();
  Platform p = make_platform(PlatformKind::system, options);
  ASSERT_TRUE(is<LinuxProgramEndWaits>(p.program_end_waits));
  std::mutex mutex;
  std::optional<std::string> answer;
  ASSERT_TRUE(p.flow_divert->prepare_in_background({}, [&](const std::string& why) {
    std::lock_guard lock(mutex);
    answer = why;
  }));
  pid_t asking = 0;
  for (int i = 0; i < 500 && asking == 0; ++i) {
    QFile file(pid);
    if (file.open(QIODevice::ReadOnly)) asking = file.readAll().trimmed().toInt();
    if (asking == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_GT(asking, 0) << "pkexec did not ask";
  p.program_end_waits->call_off();
  bool ended = false;
  for (int i = 0; i < 250 && !ended; ++i) {
    ended = ::kill(asking, 0) != 0 && errno == ESRCH;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(ended) << "pkexec still asks";
  AdapterDns::Settings automatic;
  EXPECT_EQ(p.adapter_dns->set_interface_settings("lo", automatic), AdapterDns::kCancelled);
  EXPECT_EQ(p.dns_cache->flush().outcome, DnsCache::Outcome::failed);

  Platform sim = make_platform(PlatformKind::sim, {});
  ASSERT_TRUE(is<SimProgramEndWaits>(sim.program_end_waits));
  auto& adapters = static_cast<SimAdapterDns&>(*sim.adapter_dns);
  adapters.hold_changes(true);
  std::thread change([&] {
    EXPECT_EQ(adapters.set_interface_settings("eth0", automatic), AdapterDns::kCancelled);
  });
  for (int i = 0; i < 500 && adapters.changes_asked() == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  sim.program_end_waits->call_off();
  change.join();
}

}  // namespace
