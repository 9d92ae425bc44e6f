#include "client/app/program_environments.h"

#include <QCoreApplication>

#include "client/app/boost_environment.h"
#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/velquor_app.h"
#include "client/monitor/sys_mon_controller.h"
#include "client/settings/disk_storage.h"
#include "client/system/general_settings_controller.h"
#include "client/system/wmi.h"
#include "client/tweaks/dns_optimizer.h"
#include "client/tweaks/ram_optimizer.h"
#include "client/tweaks/registry_tweaks.h"
#include "client/tweaks/zod_aveva_controller.h"

ProgramEnvironments::ProgramEnvironments(ClientContext& context, VelquorApp& app)
    : settings_(context, app.core()),
      shaperHost_(app.core(), context.storage()),
      tunnelKick_(context, app.core()) {
  GeneralSettingsController::setDefaultEnvironment(&settings_);
  {
    // The DNS and RAM optimizers the QML engine (and the DNS override's check) create.
    DnsOptimizer::Environment dns;
    dns.adapters = context.platform().adapter_dns.get();
    dns.settings = &context.storage()->dns_optimizer;
    dns.flush_dns_cache = [core = app.core()] { core->flush_dns_cache(); };
    dns.in_use_changed = [core = app.core()](bool inUse) {
      emit core->dnsOptimizerInUseChanged(inUse);
    };
    DnsOptimizer::setDefaultEnvironment(std::move(dns));

    RamOptimizer::Environment ram;
    ram.memory = context.platform().system_memory.get();
    ram.settings = &context.storage()->ram_optimizer;
    ram.product_name = [table = context.platform().process_table.get()](const QString& path) {
      return table->product_name(path);
    };
    ram.attach = [core = app.core()](RamOptimizer& optimizer) {
      QObject::connect(core, &ClientCore::appSessionStarted, &optimizer,
                       &RamOptimizer::onAppSessionStarted);
      QObject::connect(core, &ClientCore::loggedIn, &optimizer,
                       &RamOptimizer::onStartPeriodicStatsUpdate);
      QObject::connect(core, &ClientCore::loggedOut, &optimizer,
                       &RamOptimizer::onStopPeriodicStatsUpdate);
    };
    RamOptimizer::setDefaultEnvironment(std::move(ram));

    ZodAvevaController::setDefaultEnvironment(
        boost_environment(context, app.core(), context.power_config()));

    // The system monitor QML creates. Its telemetry service runs inside the program here, so
    // there is no service to start (no service manager); the token has no ui-access or
    // elevation values to read.
    SysMonController::Environment monitor;
    Platform& platform = context.platform();
    monitor.telemetry = platform.frame_telemetry.get();
    monitor.adapters = platform.graphics_adapters.get();
    monitor.memory = platform.system_memory.get();
    monitor.management = platform.system_management.get();
    monitor.hive = platform.config_hive.get();
    monitor.performance_counters = platform.performance_counters;
    monitor.enabled = &context.storage()->sys_monitor.is_enabled;
    monitor.overlay = app.gameOverlay();
    monitor.counters_disabled = [hive = platform.config_hive.get()] {
      return hive && are_performance_counters_disabled(*hive);
    };
    monitor.token = [] { return TokenState{true, 0, std::nullopt, std::nullopt}; };
    monitor.executable_path = QCoreApplication::applicationFilePath();
    monitor.environment_variable = [](const char* name) { return qEnvironmentVariable(name); };
    SysMonController::setDefaultEnvironment(std::move(monitor));
  }
  ShaperHost::setDefault(&shaperHost_);
  settings_.setTunnelKick(&tunnelKick_);
}
