#pragma once

#include <memory>

#include "client/platform/adapter_dns.h"
#include "client/platform/adapter_eee.h"
#include "client/platform/command_runner.h"
#include "client/platform/config_hive.h"
#include "client/platform/crash_reporter_client.h"
#include "client/platform/desktop_notifications.h"
#include "client/platform/desktop_programs.h"
#include "client/platform/desktop_windows.h"
#include "client/platform/divert_driver_probes.h"
#include "client/platform/dns_cache.h"
#include "client/platform/driver_installer.h"
#include "client/platform/driver_inventory.h"
#include "client/platform/file_access.h"
#include "client/platform/file_indexers.h"
#include "client/platform/filter_keys.h"
#include "client/platform/firewall_rules.h"
#include "client/platform/flow_divert.h"
#include "client/platform/frame_telemetry.h"
#include "client/platform/global_hot_keys.h"
#include "client/platform/gpu_libraries.h"
#include "client/platform/hardware_addresses.h"
#include "client/platform/hardware_info.h"
#include "client/platform/host_resolver.h"
#include "client/platform/icmp_echo.h"
#include "client/platform/instance_lock.h"
#include "client/platform/library_info.h"
#include "client/platform/local_peer_owners.h"
#include "client/platform/logon_startup.h"
#include "client/platform/machine_identity.h"
#include "client/platform/memory_modules.h"
#include "client/platform/network_information.h"
#include "client/platform/network_tables.h"
#include "client/platform/packet_divert.h"
#include "client/platform/performance_counters.h"
#include "client/platform/power_events.h"
#include "client/platform/power_plans.h"
#include "client/platform/prefetch_service.h"
#include "client/platform/process_memory.h"
#include "client/platform/process_priority.h"
#include "client/platform/process_priority_classes.h"
#include "client/platform/process_table.h"
#include "client/platform/program_end_waits.h"
#include "client/platform/program_icons.h"
#include "client/platform/secret_store.h"
#include "client/platform/socket_tables.h"
#include "client/platform/software_updates.h"
#include "client/platform/stop_event.h"
#include "client/platform/system_checks.h"
#include "client/platform/system_health.h"
#include "client/platform/system_management.h"
#include "client/platform/system_memory.h"
#include "client/platform/system_resolvers.h"
#include "client/platform/system_restart.h"
#include "client/platform/termination_requests.h"
#include "client/platform/thread_priority.h"
#include "client/platform/timer_resolution.h"

// Which side the program runs on: the operating system itself, or the in-process simulation
// that tests drive (and that changes nothing on the machine).
enum class PlatformKind { system, sim };

// The system the platform's facilities belong to, and so the words the pages use for them (the
// start-up entry, the network reset, the packet redirection methods, the DNS defaults). Both
// kinds here are this desktop's: the simulation stands in for its facilities, on this system.
enum class SystemFamily { linux_desktop, windows };

// Every facility of the operating system the program uses, one member each. Built only by
// make_platform; code above this layer reaches the system through these members alone.
class SimAnswers;

struct Platform {
  PlatformKind kind = PlatformKind::system;
  SystemFamily family = SystemFamily::linux_desktop;
  std::unique_ptr<InstanceLock> instance_lock;
  std::unique_ptr<ProcessPriority> process_priority;
  // Shared with the settings that it protects.
  std::shared_ptr<SecretStore> secret_store;
  // The program's own files are real files on both sides; reading about them changes nothing.
  std::unique_ptr<FileAccess> file_access;
  std::unique_ptr<CrashReporterClient> crash_reporter;
  std::unique_ptr<SystemHealth> system_health;
  std::unique_ptr<PowerPlans> power_plans;
  std::unique_ptr<HardwareInfo> hardware_info;
  // The memory modules' makers and part numbers; null where the management service knows them
  // (the simulated one).
  std::unique_ptr<MemoryModules> memory_modules;
  // Notifications on the user's desktop.
  std::unique_ptr<DesktopNotifications> desktop_notifications;
  // Resume from sleep, for the main window's display handling.
  std::unique_ptr<PowerEvents> power_events;
  std::unique_ptr<LibraryInfo> library_info;
  std::unique_ptr<CommandRunner> command_runner;
  std::unique_ptr<IcmpEcho> icmp_echo;
  std::unique_ptr<ProcessTable> process_table;
  // The icons of executables and running processes (the "icon" and "processicon" pictures).
  std::unique_ptr<ProgramIcons> program_icons;
  // The programs the desktop offers to start, for the scan of installed games; null where the
  // configuration hive lists the installed programs (the simulated system).
  std::unique_ptr<DesktopPrograms> desktop_programs;
  // The foreground window, window titles and the desktop shell's process.
  std::unique_ptr<DesktopWindows> desktop_windows;
  // Requests to end come from outside the process on both sides, so the simulated program
  // watches the real ones too.
  std::unique_ptr<TerminationRequests> termination_requests;
  // The packet-filter driver; shared with the capture threads that open it.
  std::shared_ptr<PacketDivertDevice> packet_divert;
  // The flow-filter driver; shared with the capture object that connects to it and the local
  // server that posts answers through it.
  std::shared_ptr<FlowDivert> flow_divert;
  // Shared by the caches of flow owners on several threads.
  std::shared_ptr<SocketTables> socket_tables;
  // Whose program took a connection to this machine (the diagnostics channel's receiver).
  std::shared_ptr<LocalPeerOwners> local_peer_owners;
  std::unique_ptr<FirewallRules> firewall_rules;
  // The routing-library host's I/O thread: its stop event and its priority.
  std::unique_ptr<StopEvents> stop_events;
  std::unique_ptr<ThreadPriority> thread_priority;
  std::unique_ptr<MachineIdentity> machine_identity;
  std::unique_ptr<DivertDriverProbes> divert_driver_probes;
  std::unique_ptr<SystemRestart> system_restart;
  std::unique_ptr<ProcessMemory> process_memory;
  std::unique_ptr<SoftwareUpdates> software_updates;
  // Shared with the domain-name tracker, which clears it when it is made.
  std::shared_ptr<DnsCache> dns_cache;
  // The DNS servers the system resolver asks (the network analyzer's DNS test).
  std::unique_ptr<SystemResolvers> system_resolvers;
  // Host names to addresses (the network analyzer's monitored hosts and tools).
  std::unique_ptr<HostResolver> host_resolver;
  // Null where the system offers no reachability backend.
  std::unique_ptr<NetworkInformation> network_information;
  // Interfaces, addresses, routes and metrics, with their change events; GUI thread.
  std::unique_ptr<NetworkTables> network_tables;
  // The programs started at the user's logon (start with the system).
  std::unique_ptr<LogonStartup> logon_startup;
  std::unique_ptr<DriverInstaller> driver_installer;
  // Services and kernel drivers, for the drivers of other products that conflict.
  std::unique_ptr<DriverInventory> driver_inventory;
  // The system's management service (queries of hardware and adapters) and its repair.
  std::unique_ptr<SystemManagement> system_management;
  // The configuration hive (the registry); absent on this system, in memory on the simulated one.
  std::unique_ptr<ConfigHive> config_hive;
  // The system settings the core checks at start.
  std::unique_ptr<SystemChecks> system_checks;
  // System-wide keyboard shortcuts (the overlay's toggle, the tunnel kick); shared with the
  // dispatcher that carries their presses to the GUI thread.
  std::shared_ptr<GlobalHotKeys> global_hot_keys;
  // The network adapters' DNS servers (the DNS optimizer).
  std::unique_ptr<AdapterDns> adapter_dns;
  // Energy-Efficient Ethernet as the adapters' drivers keep it; null where the system keeps it in
  // the configuration hive (the simulated one).
  std::unique_ptr<AdapterEee> adapter_eee;
  // Physical memory, the processes' working sets and the memory cleanups (the RAM optimizer).
  std::unique_ptr<SystemMemory> system_memory;
  // The system timer's resolution (the input-lag reducer).
  std::unique_ptr<TimerResolution> timer_resolution;
  // The keyboard's filter-keys settings (quick keys).
  std::unique_ptr<FilterKeys> filter_keys;
  // The desktop's file indexers; null where the system's search service is changed through its
  // tools (the simulated one).
  std::unique_ptr<FileIndexers> file_indexers;
  // The system's prefetch service; null where the system's tools change it (the simulated one).
  std::unique_ptr<PrefetchService> prefetch_service;
  // Other processes' priority classes (games raised, background programs lowered).
  std::unique_ptr<ProcessPriorityClasses> process_priority_classes;
  // The graphics drivers' management libraries (GPU high performance).
  std::shared_ptr<GpuLibraries> gpu_libraries;
  // The system's performance counters (the system monitor's GPU load); shared with the queries
  // that read them.
  std::shared_ptr<PerformanceCounters> performance_counters;
  // The frame and hardware telemetry of the system monitor, and the graphics adapters.
  std::unique_ptr<FrameTelemetry> frame_telemetry;
  std::unique_ptr<GraphicsAdapters> graphics_adapters;
  // What the program's end calls off of the facilities above: their waits for the user or for
  // another process. After them, so that it goes first.
  std::unique_ptr<ProgramEndWaits> program_end_waits;
  // What plays on the simulated host (its demo game). Last, so that it stops before the
  // facilities it uses go.
  std::shared_ptr<void> simulated_players;
  // The simulated platform's scheduler of the system's answers (null: its calls answer at once;
  // the system platform's never has one). Its facilities share it.
  std::shared_ptr<SimAnswers> sim_answers;

  // The interfaces' hardware addresses by local address (the firewall test's adapter); shared
  // with the capture runs that ask it.
  std::shared_ptr<HardwareAddresses> hardware_addresses;
};
