/*
 * Builds the Platform, the set of operating-system facilities the program works with, in one of
 * two forms: over the real Linux system or over simulated ones. Each builder creates its
 * facilities in order of dependency, because later ones are handed earlier ones as pointers,
 * references or shared owners. An object that still needs its concrete type is kept in a local and
 * moved into Platform once it is wired up. The simulated form still uses the real file access and
 * termination signals, and on request starts from a snapshot of the machine's real network tables.
 */
#include "client/platform/make_platform.h"

#include "client/platform/memory_config_hive.h"

#include "client/platform/linux/absent_config_hive.h"
#include "client/platform/linux/dbus_desktop_notifications.h"
#include "client/platform/linux/desktop_entry_programs.h"
#include "client/platform/linux/desktop_file_indexers.h"
#include "client/platform/linux/desktop_program_icons.h"
#include "client/platform/linux/ethtool_adapter_eee.h"
#include "client/platform/linux/eventfd_stop_events.h"
#include "client/platform/linux/file_instance_lock.h"
#include "client/platform/linux/helper_link.h"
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
#include "client/platform/linux/linux_process_priority_classes.h"
#include "client/platform/linux/linux_process_table.h"
#include "client/platform/linux/linux_program_end_waits.h"
#include "client/platform/linux/linux_socket_tables.h"
#include "client/platform/linux/linux_software_updates.h"
#include "client/platform/linux/linux_system_checks.h"
#include "client/platform/linux/linux_system_health.h"
#include "client/platform/linux/linux_system_management.h"
#include "client/platform/linux/linux_system_restart.h"
#include "client/platform/linux/linux_thread_priority.h"
#include "client/platform/linux/logind_power_events.h"
#include "client/platform/linux/posix_file_access.h"
#include "client/platform/linux/preload_service.h"
#include "client/platform/linux/proc_frame_telemetry.h"
#include "client/platform/linux/proc_performance_counters.h"
#include "client/platform/linux/proc_process_memory.h"
#include "client/platform/linux/proc_system_memory.h"
#include "client/platform/linux/process_command_runner.h"
#include "client/platform/linux/process_crash_reporter_client.h"
#include "client/platform/linux/qt_hardware_addresses.h"
#include "client/platform/linux/qt_host_resolver.h"
#include "client/platform/linux/qt_network_information.h"
#include "client/platform/linux/resolv_conf_resolvers.h"
#include "client/platform/linux/resolved_adapter_dns.h"
#include "client/platform/linux/resolved_dns_cache.h"
#include "client/platform/linux/rtnetlink_tables.h"
#include "client/platform/linux/session_key_repeat.h"
#include "client/platform/linux/signal_termination_requests.h"
#include "client/platform/linux/sock_diag_peer_owners.h"
#include "client/platform/linux/udev_memory_modules.h"
#include "client/platform/linux/unavailable_input_tweaks.h"
#include "client/platform/linux/x11_desktop_windows.h"
#include "client/platform/linux/x11_global_hot_keys.h"
#include "client/platform/linux/xdg_autostart.h"
#include "client/platform/sim/sim_adapter_dns.h"
#include "client/platform/sim/sim_command_runner.h"
#include "client/platform/sim/sim_crash_reporter_client.h"
#include "client/platform/sim/sim_desktop_notifications.h"
#include "client/platform/sim/sim_desktop_windows.h"
#include "client/platform/sim/sim_divert_driver_probes.h"
#include "client/platform/sim/sim_dns_cache.h"
#include "client/platform/sim/sim_driver_installer.h"
#include "client/platform/sim/sim_driver_inventory.h"
#include "client/platform/sim/sim_file_indexers.h"
#include "client/platform/sim/sim_firewall_rules.h"
#include "client/platform/sim/sim_flow_divert.h"
#include "client/platform/sim/sim_frame_telemetry.h"
#include "client/platform/sim/sim_global_hot_keys.h"
#include "client/platform/sim/sim_gpu_libraries.h"
#include "client/platform/sim/sim_hardware_addresses.h"
#include "client/platform/sim/sim_hardware_info.h"
#include "client/platform/sim/sim_host_resolver.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "client/platform/sim/sim_input_tweaks.h"
#include "client/platform/sim/sim_instance_lock.h"
#include "client/platform/sim/sim_library_info.h"
#include "client/platform/sim/sim_local_peer_owners.h"
#include "client/platform/sim/sim_logon_startup.h"
#include "client/platform/sim/sim_machine_identity.h"
#include "client/platform/sim/sim_network_information.h"
#include "client/platform/sim/sim_network_tables.h"
#include "client/platform/sim/sim_packet_divert.h"
#include "client/platform/sim/sim_performance_counters.h"
#include "client/platform/sim/sim_power_events.h"
#include "client/platform/sim/sim_power_plans.h"
#include "client/platform/sim/sim_process_memory.h"
#include "client/platform/sim/sim_process_priority.h"
#include "client/platform/sim/sim_process_priority_classes.h"
#include "client/platform/sim/sim_process_table.h"
#include "client/platform/sim/sim_program_end_waits.h"
#include "client/platform/sim/sim_program_icons.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/platform/sim/sim_socket_tables.h"
#include "client/platform/sim/sim_software_updates.h"
#include "client/platform/sim/sim_stop_events.h"
#include "client/platform/sim/sim_system_checks.h"
#include "client/platform/sim/sim_system_health.h"
#include "client/platform/sim/sim_system_management.h"
#include "client/platform/sim/sim_system_memory.h"
#include "client/platform/sim/sim_system_resolvers.h"
#include "client/platform/sim/sim_system_restart.h"
#include "client/platform/sim/sim_thread_priority.h"

namespace {

// Fills Platform with the Linux implementations. The order of the statements matters wherever a
// constructor dereferences or copies an earlier member; moving such a line up would hand it a null
// pointer.
Platform make_system_platform(const PlatformOptions& options) {
  Platform p;
  p.kind = PlatformKind::system;
  p.instance_lock = std::make_unique<FileInstanceLock>();
  p.process_priority = std::make_unique<LinuxProcessPriority>();
  p.secret_store = std::make_shared<KeyFileSecretStore>(options.data_folder);
  p.file_access = std::make_unique<PosixFileAccess>();
  p.crash_reporter = std::make_unique<ProcessCrashReporterClient>();
  p.system_health = std::make_unique<LinuxSystemHealth>();
  p.power_plans = std::make_unique<LinuxPowerPlans>();
  p.hardware_info = std::make_unique<LinuxHardwareInfo>();
  p.memory_modules = std::make_unique<UdevMemoryModules>();
  p.desktop_notifications = std::make_unique<DbusDesktopNotifications>();
  p.power_events = std::make_unique<LogindPowerEvents>();
  p.library_info = std::make_unique<LinuxLibraryInfo>();
  auto command_runner = std::make_unique<ProcessCommandRunner>();
  // Platform gets the runner below, while LinuxProgramEndWaits further down is given the concrete
  // type. The reference outlives the move, because moving a unique_ptr leaves the object itself
  // where it is.
  ProcessCommandRunner& runs = *command_runner;
  p.command_runner = std::move(command_runner);
  p.icmp_echo = std::make_unique<LinuxIcmpEcho>();
  p.process_table = std::make_unique<LinuxProcessTable>();
  p.program_icons =
      std::make_unique<DesktopProgramIcons>(DesktopProgramIcons::Places::of_this_session());
  p.desktop_programs = std::make_unique<DesktopEntryPrograms>();
  // Created without arguments, it reads the display named by DISPLAY and connects on first use, so
  // building the platform works without an X server too.
  p.desktop_windows = std::make_unique<X11DesktopWindows>();
  p.termination_requests = std::make_unique<SignalTerminationRequests>();
  // Has to exist before the divert driver probes, which are given this same device.
  p.packet_divert = TapPacketDivertDevice::create(options.packet_divert_ports);
  // What needs root goes through the helper, started when first needed.
  auto helper = std::make_shared<HelperLink>(options.helper.value_or(HelperLink::system_options()));
  p.flow_divert = std::make_shared<LinuxFlowDivert>(helper);
  p.socket_tables = std::make_shared<LinuxSocketTables>(helper);
  p.local_peer_owners = std::make_shared<SockDiagPeerOwners>();
  p.firewall_rules = std::make_unique<LinuxFirewallRules>();
  p.stop_events = std::make_unique<EventFdStopEvents>();
  p.thread_priority = std::make_unique<LinuxThreadPriority>();
  p.machine_identity = std::make_unique<LinuxMachineIdentity>();
  // The lambda captures the shared pointer by value, which keeps the link alive for as long as the
  // probes may ask for its absence.
  p.divert_driver_probes = std::make_unique<LinuxDivertDriverProbes>(
      p.packet_divert, [helper] { return helper->absence(); });
  p.system_restart = std::make_unique<LinuxSystemRestart>();
  p.process_memory = std::make_unique<ProcProcessMemory>();
  p.software_updates = std::make_unique<LinuxSoftwareUpdates>();
  auto dns_cache = std::make_shared<ResolvedDnsCache>();
  // Copied, not moved, because the program end waits below take the same cache.
  p.dns_cache = dns_cache;
  p.system_resolvers = std::make_unique<ResolvConfResolvers>();
  p.host_resolver = std::make_unique<QtHostResolver>();
  p.network_information = QtNetworkInformation::create();
  auto network_tables = std::make_unique<RtnetlinkNetworkTables>();
  // setHelper is called on the concrete type, before the object goes into Platform.
  network_tables->setHelper(helper);
  p.network_tables = std::move(network_tables);
  // With no folder given, entries go to the user's own autostart folder.
  p.logon_startup = std::make_unique<XdgAutostart>();
  p.driver_installer = std::make_unique<LinuxDriverInstaller>();
  p.driver_inventory = std::make_unique<LinuxDriverInventory>();
  // Dereferences two members, so hardware_info and machine_identity must already be set.
  p.system_management =
      std::make_unique<LinuxSystemManagement>(*p.hardware_info, *p.machine_identity);
  p.config_hive = std::make_unique<AbsentConfigHive>();
  p.system_checks = std::make_unique<LinuxSystemChecks>();
  // The constructor opens nothing; the X connection and its reader thread come with the first
  // registration.
  p.global_hot_keys = std::make_shared<X11GlobalHotKeys>();
  // The servers the program gave the links, for its later runs.
  auto adapter_dns = std::make_unique<ResolvedAdapterDns>(
      options.data_folder.isEmpty() ? QString()
                                    : options.data_folder + QStringLiteral("/dns-links.json"));
  auto file_indexers = std::make_unique<DesktopFileIndexers>(
      *p.command_runner, DesktopFileIndexers::Places::of_this_session());
  // Takes the adapter DNS by dereference and the indexers as a raw pointer from the two locals, so
  // it has to come before the moves below, which leave both locals null. The objects stay at the
  // same addresses under their new owners in Platform.
  p.program_end_waits = std::make_unique<LinuxProgramEndWaits>(
      helper, *adapter_dns, dns_cache, runs, p.power_plans.get(), file_indexers.get());
  p.file_indexers = std::move(file_indexers);
  p.adapter_dns = std::move(adapter_dns);
  p.adapter_eee = std::make_unique<EthtoolAdapterEee>(helper);
  p.prefetch_service = std::make_unique<PreloadService>(*p.command_runner, helper_requests(helper));
  p.system_memory = std::make_unique<ProcSystemMemory>("/proc", helper);
  p.timer_resolution = std::make_unique<UnavailableTimerResolution>();
  p.filter_keys = make_session_key_repeat(*p.command_runner);
  p.process_priority_classes = std::make_unique<LinuxProcessPriorityClasses>(helper);
  p.gpu_libraries = std::make_shared<LinuxGpuLibraries>(helper);
  // The frame telemetry shares ownership of these counters, so they are created first.
  p.performance_counters = std::make_shared<ProcPerformanceCounters>();
  p.frame_telemetry =
      std::make_unique<ProcFrameTelemetry>(p.performance_counters, *p.hardware_info);
  p.graphics_adapters = std::make_unique<DrmGraphicsAdapters>();
  p.hardware_addresses = std::make_shared<QtHardwareAddresses>();
  return p;
}

// The machine's network as the system's tables give it, into tables that change nothing. An
// interface with a default route of a family reaches the internet over that family, as the
// monitoring would find with its own probes.
std::unique_ptr<SimNetworkTables> machine_network_snapshot() {
  // Reads the real tables once and returns a copy that does not follow later changes of the
  // machine. The reader `system` is a local without a helper and is gone on return.
  auto tables = std::make_unique<SimNetworkTables>();
  const RtnetlinkNetworkTables system;
  const std::vector<SystemInterface> interfaces = system.interfaces();
  for (const SystemInterface& entry : interfaces) {
    // Device names are asked for one by one, under the interface's name, while the reader is at
    // hand.
    tables->setDevice(entry.name, system.deviceName(entry.name));
  }
  tables->setInterfaces(interfaces);
  std::vector<SystemRoute> routes;
  QString error;
  // When the routes cannot be read, neither routes nor internet report is set and the tables keep
  // their initial state for both; interfaces and metrics do not depend on it. The text in `error`
  // is not used.
  if (system.routes(routes, error)) {
    QHash<int, InterfaceInternet> report;
    for (const SystemRoute& route : routes) {
      // A prefix length of 0 marks a default route, the only kind that counts for the internet
      // report. An interface without one gets no entry in it.
      if (route.prefixLength != 0) continue;
      // Keyed by interface index, so routes of both families meet in one entry: an IPv4 and an
      // IPv6 default route on interface 2 give a single entry 2 with ipv4 and ipv6 both true.
      InterfaceInternet& entry = report[route.interfaceIndex];
      if (route.destination.protocol() == QAbstractSocket::IPv4Protocol) entry.ipv4 = true;
      if (route.destination.protocol() == QAbstractSocket::IPv6Protocol) entry.ipv6 = true;
    }
    // Moved only after the loop above, which still reads the routes.
    tables->setRoutes(std::move(routes));
    tables->setInternetReport(std::move(report));
  }
  QHash<int, int> metrics;
  if (system.interfaceMetrics(metrics, error)) tables->setMetrics(std::move(metrics));
  return tables;
}

// Fills Platform with simulated facilities, mostly in the order of the system builder. The members
// memory_modules, desktop_programs, adapter_eee and prefetch_service are not assigned here and
// keep what Platform gives them. Demo-game players are added only when the options name a game.
Platform make_sim_platform(const PlatformOptions& options) {
  Platform p;
  p.kind = PlatformKind::sim;
  // The system answers later, from threads of its own, in an order nobody chose: the simulated
  // facilities that stand for another process (the helper, a bus service, a program) take their
  // turns from one scheduler.
  if (options.sim_answers_seed)
    p.sim_answers = std::make_shared<SimAnswers>(*options.sim_answers_seed);
  p.instance_lock = std::make_unique<SimInstanceLock>();
  p.process_priority = std::make_unique<SimProcessPriority>();
  // A run of the program has a data folder of its own: its key file goes there, as on the system
  // side, so that a kept login still opens after a restart. That folder is the program's, so
  // nothing of the machine changes. Without a folder the key lives only in this process.
  if (options.data_folder.isEmpty()) {
    p.secret_store = std::make_shared<SimSecretStore>();
  } else {
    p.secret_store = std::make_shared<KeyFileSecretStore>(options.data_folder);
  }
  // The real file access, as on the system side: files the program reads and writes in a simulated
  // run are files of the machine.
  p.file_access = std::make_unique<PosixFileAccess>();
  p.crash_reporter = std::make_unique<SimCrashReporterClient>();
  p.system_health = std::make_unique<SimSystemHealth>();
  auto power_plans = std::make_unique<SimPowerPlans>();
  // The recurring pattern for facilities that take turns: create the concrete object, hand it the
  // scheduler, then move it into Platform. The scheduler is created at the top of this function so
  // that it is there for every such call.
  power_plans->answer_later(p.sim_answers);
  p.power_plans = std::move(power_plans);
  p.hardware_info = std::make_unique<SimHardwareInfo>();
  p.desktop_notifications = std::make_unique<SimDesktopNotifications>();
  p.power_events = std::make_unique<SimPowerEvents>();
  p.library_info = std::make_unique<SimLibraryInfo>();
  auto command_runner = std::make_unique<SimCommandRunner>();
  // Kept for the answer_later call and the program end waits below, which both come after the
  // runner has moved into Platform.
  SimCommandRunner& runs = *command_runner;
  p.command_runner = std::move(command_runner);
  p.icmp_echo = std::make_unique<SimIcmpEcho>();
  auto process_table = std::make_unique<SimProcessTable>();
  // Used further down for the program's own process id and for the demo game. It stays valid as
  // long as the Platform built here owns the table.
  SimProcessTable& processes = *process_table;
  p.process_table = std::move(process_table);
  p.program_icons = std::make_unique<SimProgramIcons>();
  p.desktop_windows = std::make_unique<SimDesktopWindows>();
  // Real as well, so a signal to the program ends a simulated run as it does a system one.
  p.termination_requests = std::make_unique<SignalTerminationRequests>();
  p.packet_divert = SimPacketDivertDevice::create();
  runs.answer_later(p.sim_answers);
  // Kept as a shared pointer of the concrete type, because the demo game at the end takes it
  // alongside Platform. The socket tables below are held the same way.
  const auto flow_divert = std::make_shared<SimFlowDivert>();
  flow_divert->answer_later(p.sim_answers);
  p.flow_divert = flow_divert;
  const auto socket_tables = std::make_shared<SimSocketTables>();
  p.socket_tables = socket_tables;
  p.local_peer_owners = std::make_shared<SimLocalPeerOwners>();
  p.firewall_rules = std::make_unique<SimFirewallRules>();
  p.stop_events = std::make_unique<SimStopEvents>();
  p.thread_priority = std::make_unique<SimThreadPriority>();
  p.machine_identity = std::make_unique<SimMachineIdentity>();
  // The simulated host has the flow-filter driver, running, as a machine set up for the program
  // has; tests that need it absent say so.
  auto probes = std::make_unique<SimDivertDriverProbes>();
  probes->flow_filter_installed = true;
  probes->flow_filter_running = true;
  p.divert_driver_probes = std::move(probes);
  p.system_restart = std::make_unique<SimSystemRestart>();
  p.process_memory = std::make_unique<SimProcessMemory>();
  p.software_updates = std::make_unique<SimSoftwareUpdates>();
  auto dns_cache = std::make_shared<SimDnsCache>();
  dns_cache->answer_later(p.sim_answers);
  // Moved here, unlike on the system side, since nothing below takes the cache.
  p.dns_cache = std::move(dns_cache);
  auto system_resolvers = std::make_unique<SimSystemResolvers>();
  // The simulated host is on an IPv4 network, as the machines the program runs on are: one
  // adapter up with an IPv4 gateway that takes its name servers from the network, those the
  // system resolves with; without one the DNS optimizer would take the host for IPv6-only.
  auto adapter_dns = std::make_unique<SimAdapterDns>();
  adapter_dns->answer_later(p.sim_answers);
  std::string network_servers;
  // Joins the resolvers with commas and no trailing one: the list "A", "B" becomes "A,B", and an
  // empty list leaves the string empty. It reads the local system_resolvers, so it must run before
  // that is moved into Platform. Taking the adapter's servers from this list keeps the two
  // facilities in agreement about who resolves names.
  for (const std::string& server : system_resolvers->list) {
    if (!network_servers.empty()) network_servers += ',';
    network_servers += server;
  }
  adapter_dns->adapters.push_back({{"eth0", "Ethernet"}, true, {}, network_servers});
  p.system_resolvers = std::move(system_resolvers);
  p.host_resolver = std::make_unique<SimHostResolver>();
  p.network_information = std::make_unique<SimNetworkInformation>();
  // Both branches yield simulated tables, so the program changes no route or interface of the
  // machine even when it starts from the real ones.
  std::unique_ptr<SimNetworkTables> network_tables = options.sim_machine_interfaces
                                                         ? machine_network_snapshot()
                                                         : std::make_unique<SimNetworkTables>();
  network_tables->answer_later(p.sim_answers);
  p.network_tables = std::move(network_tables);
  p.logon_startup = std::make_unique<SimLogonStartup>();
  p.driver_installer = std::make_unique<SimDriverInstaller>();
  p.driver_inventory = std::make_unique<SimDriverInventory>();
  p.system_management = std::make_unique<SimSystemManagement>();
  // Holds its values in memory, where the system side has AbsentConfigHive.
  p.config_hive = std::make_unique<MemoryConfigHive>();
  auto file_indexers = std::make_unique<SimFileIndexers>();
  file_indexers->answer_later(p.sim_answers);
  p.file_indexers = std::move(file_indexers);
  p.system_checks = std::make_unique<SimSystemChecks>();
  p.global_hot_keys = std::make_shared<SimGlobalHotKeys>();
  // Must come before the next line, which empties the local adapter_dns. The adapter object itself
  // stays in place, now owned by Platform.
  p.program_end_waits = std::make_unique<SimProgramEndWaits>(*adapter_dns, runs, p.sim_answers);
  p.adapter_dns = std::move(adapter_dns);
  // The simulated host's memory is held by its processes, as a machine's is: the program's own
  // and the demo game's, with the working sets of such programs. The RAM optimizer's estimate is
  // then never empty, and it follows the memory between its scans as it does on a machine.
  auto system_memory = std::make_unique<SimSystemMemory>();
  system_memory->answer_later(p.sim_answers);
  // Set first, because the next line uses it as the key of the program's own entry. It comes from
  // the simulated process table, so the two tables agree on who the program is.
  system_memory->own_pid = processes.current_process_id();
  // The entry holds the file name, the full path and the working set: 180ull << 20 is 188743680,
  // that is 180 MiB.
  system_memory->table[system_memory->own_pid] = {L"velquor", L"/usr/bin/velquor", 180ull << 20};
  if (options.demo_game) {
    const std::string& game = options.demo_game->path;
    // The name is what follows the last slash: in "/games/demo/run" that slash is at 11, so
    // copying starts at 12 and gives "run". Without a slash find_last_of returns npos, npos + 1
    // wraps to 0 and the whole path becomes the name. Both strings are widened one char at a time.
    system_memory->table[options.demo_game->pid] = {
        std::wstring(game.begin() + static_cast<std::ptrdiff_t>(game.find_last_of('/') + 1),
                     game.end()),
        std::wstring(game.begin(), game.end()), 640ull << 20};
  }
  p.system_memory = std::move(system_memory);
  p.timer_resolution = std::make_unique<SimTimerResolution>();
  auto filter_keys = std::make_unique<SimFilterKeys>();
  filter_keys->answer_later(p.sim_answers);
  p.filter_keys = std::move(filter_keys);
  auto priority_classes = std::make_unique<SimProcessPriorityClasses>();
  priority_classes->answer_later(p.sim_answers);
  p.process_priority_classes = std::move(priority_classes);
  auto gpu_libraries = std::make_shared<SimGpuLibraries>();
  gpu_libraries->answer_later(p.sim_answers);
  p.gpu_libraries = std::move(gpu_libraries);
  p.performance_counters = std::make_shared<SimPerformanceCounters>();
  p.frame_telemetry = std::make_unique<SimFrameTelemetry>();
  p.graphics_adapters = std::make_unique<SimGraphicsAdapters>();
  // Built last, when the flow filter, process table and socket tables it is given all exist. It
  // gets the same options as the memory entry above, so the game has one pid and one path in both.
  // The flow filter and socket tables are shared with it, while the process table stays owned by
  // Platform.
  if (options.demo_game) {
    p.simulated_players =
        std::make_shared<SimDemoGame>(flow_divert, processes, socket_tables, *options.demo_game);
  }
  p.hardware_addresses = std::make_shared<SimHardwareAddresses>();
  return p;
}

}  // namespace

// Any kind other than sim gives the system platform. Of the options, the system side reads the
// data folder, the divert ports and the helper; the simulated side reads the data folder, the
// answer seed, the machine-interfaces switch and the demo game.
Platform make_platform(PlatformKind kind, const PlatformOptions& options) {
  return kind == PlatformKind::sim ? make_sim_platform(options) : make_system_platform(options);
}

// Matches exactly and with case: "sim" is known, while "Sim" and an empty name give nullopt, which
// leaves the choice of a default or an error to the caller.
std::optional<PlatformKind> platform_kind_from_name(std::string_view name) {
  if (name == "system") return PlatformKind::system;
  if (name == "sim") return PlatformKind::sim;
  return std::nullopt;
}

// The inverse of platform_kind_from_name: each name returned here is one it accepts, so a new kind
// needs a branch in both. The string is a literal and never has to be freed.
const char* platform_kind_name(PlatformKind kind) {
  return kind == PlatformKind::sim ? "sim" : "system";
}
