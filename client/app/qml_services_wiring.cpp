#include "client/app/qml_services_wiring.h"

#include "client/app/boost_environment.h"
#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/service_targets.h"
#include "client/app/velquor_app.h"
#include "client/common/service_hooks.h"
#include "client/platform/platform.h"
#include "client/settings/disk_storage.h"
#include "client/tweaks/registry_tweaks.h"

DnsOptimizer::Environment dns_optimizer_environment(ClientContext& context, ClientCore* core) {
  DnsOptimizer::Environment dns;
  dns.adapters = context.platform().adapter_dns.get();
  dns.settings = &context.storage()->dns_optimizer;
  // Called from the optimizer's own job, which waits for the flush.
  dns.flush_dns_cache = [core] { core->flush_dns_cache_here(); };
  dns.in_use_changed = [core](bool inUse) { emit core->dnsOptimizerInUseChanged(inUse); };
  dns.providers = dns_providers_from_options(context.options());
  check_service_hooks("DnsOptimizer", dns.hooks());
  return dns;
}

RamOptimizer::Environment ram_optimizer_environment(ClientContext& context, ClientCore* core) {
  RamOptimizer::Environment ram;
  ram.memory = context.platform().system_memory.get();
  ram.settings = &context.storage()->ram_optimizer;
  ram.product_name = [table = context.platform().process_table.get()](const QString& path) {
    return table->product_name(path);
  };
  ram.attach = [core](RamOptimizer& optimizer) {
    QObject::connect(core, &ClientCore::appSessionStarted, &optimizer,
                     &RamOptimizer::onAppSessionStarted);
    QObject::connect(core, &ClientCore::loggedIn, &optimizer,
                     &RamOptimizer::onStartPeriodicStatsUpdate);
    QObject::connect(core, &ClientCore::loggedOut, &optimizer,
                     &RamOptimizer::onStopPeriodicStatsUpdate);
  };
  check_service_hooks("RamOptimizer", ram.hooks());
  return ram;
}

SysMonController::Environment system_monitor_environment(ClientContext& context,
                                                         GameOverlay* overlay) {
  SysMonController::Environment monitor;
  Platform& platform = context.platform();
  monitor.telemetry = platform.frame_telemetry.get();
  monitor.adapters = platform.graphics_adapters.get();
  monitor.memory = platform.system_memory.get();
  monitor.management = platform.system_management.get();
  monitor.memory_modules = platform.memory_modules.get();
  monitor.hive = platform.config_hive.get();
  monitor.performance_counters = platform.performance_counters;
  monitor.enabled = &context.storage()->sys_monitor.is_enabled;
  monitor.overlay = overlay;
  monitor.counters_disabled = [hive = platform.config_hive.get()] {
    return hive && are_performance_counters_disabled(*hive);
  };
  // This system has no access tokens: no uiAccess right, runasadmin layer or secure location.
  check_service_hooks("SysMonController", monitor.hooks());
  return monitor;
}

ProgramQmlServices program_qml_services(VelquorApp& app, ClientContext& context,
                                        GeneralSettingsEnvironment& settings, ShaperHost& shaper) {
  ProgramQmlServices services;
  services.application = &app;
  services.settings = &settings;
  services.shaper = &shaper;
  services.tweaks.dns = dns_optimizer_environment(context, app.core());
  services.tweaks.ram = ram_optimizer_environment(context, app.core());
  services.tweaks.boost = boost_environment(context, app.core(), context.power_config());
  services.monitor = system_monitor_environment(context, app.gameOverlay());
  return services;
}
