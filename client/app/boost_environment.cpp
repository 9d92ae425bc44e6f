/*
 * Fills the environment through which the performance-boost controllers reach the rest of the
 * program. Platform facilities and settings go in as borrowed pointers, so the context has to
 * outlive the controllers. What changes during a run, such as the quick keys or the apps registry,
 * goes in as a function that asks the core at the time of the call. The attach hook then ties a
 * finished controller to the core's signals.
 */
#include "client/app/boost_environment.h"

#include <QStandardPaths>

#include <algorithm>

#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/common/service_hooks.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/platform/platform.h"
#include "client/system/message_dialog.h"
#include "client/tweaks/adl_gpu_optimization.h"
#include "client/tweaks/amdgpu_gpu_optimization.h"
#include "client/tweaks/nvml_gpu_optimization.h"
#include "client/tweaks/process_tweaker.h"
#include "client/ui/error_interface.h"

ZodAvevaController::Environment boost_environment(ClientContext& context, ClientCore* core,
                                                  PowerConfig& power) {
  Platform& platform = context.platform();
  ZodAvevaController::Environment env;
  env.settings = &context.storage()->fps_boost;
  env.quick_keys = &context.storage()->general.quick_keys;
  env.hive = platform.config_hive.get();
  env.management = platform.system_management.get();
  env.adapter_eee = platform.adapter_eee.get();
  env.checks = platform.system_checks.get();
  env.indexers = platform.file_indexers.get();
  env.prefetch = platform.prefetch_service.get();
  env.commands = platform.command_runner.get();
  env.system_folder = platform.system_management->system_directory();
  env.restart = platform.system_restart.get();
  env.power = &power;
  env.timers = platform.timer_resolution.get();
  env.priority_classes = platform.process_priority_classes.get();
  env.files = platform.file_access.get();
  // Asked for at each use because every start of the core replaces the object; the result is null
  // until the first one has been made.
  env.fast_keys = [core] { return core->fastKeys(); };
  env.show_error = [core](const QString& name, const QString& title, const QString& text) {
    core->showErrorDialog(name, title, text);
  };
  env.ask = [&errors = context.errors()](const QString& title, const QString& message,
                                         const QString& details, std::function<void()> onYes) {
    MessageDialog* dialog =
        MessageDialog::question(errors, QStringLiteral("boost-question"), title, message, details);
    // The dialog is also the connection's context, so the answer's function goes away together
    // with the dialog.
    QObject::connect(dialog, &MessageDialog::accepted, dialog, std::move(onYes));
    dialog->show();
  };
  env.pause_connectivity_check = [core](int milliseconds) {
    // The model lives on the GUI thread; a writer on a worker asks it there.
    QMetaObject::invokeMethod(core, [core, milliseconds] {
      if (NetworkInterfacesModel* model = core->networkInterfaces()) {
        model->pauseConnectivityCheck(milliseconds);
      }
    });
  };
  env.installed_apps = [core] {
    std::vector<InstalledAppEntry> entries;
    // There is no registry before the login's apps are set up or after a logout; the list is then
    // empty.
    if (AppsRegistry* registry = core->apps_registry()) {
      for (const auto& [id, app] : registry->apps()) {
        // An app counts only when its installation folder is known, since the path is read without
        // a further check below.
        if (app && app->is_installed() && app->installed_game()->path) {
          const auto& game = *app->installed_game();
          entries.push_back({id.value(), *game.path, app->name().toStdString(),
                             game.steam_id.value_or(std::string())});
        }
      }
    }
    // Sorted by app id, so that the order does not depend on how the registry holds its apps.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.app_id < b.app_id; });
    return entries;
  };
  env.user_folders = [] {
    UserSettingsFolders folders;
    folders.local_app_data = qEnvironmentVariable("LOCALAPPDATA").toStdString();
    folders.config_home =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
    return folders;
  };
  // The platform's libraries when the controller is made (a test's machine may have put others).
  env.gpu_profiles = [&platform](const SystemWait& wait) {
    // Each of the three profiles gets shared ownership of the same libraries, which stay loaded as
    // long as one profile uses them.
    const std::shared_ptr<GpuLibraries> libraries = platform.gpu_libraries;
    std::vector<std::unique_ptr<GpuProfileBase>> profiles;
    profiles.push_back(std::make_unique<NvmlGpuOptimization>(libraries));
    profiles.push_back(std::make_unique<AdlGpuOptimization>(libraries));
    profiles.push_back(std::make_unique<AmdgpuGpuOptimization>(libraries, wait));
    return profiles;
  };
  env.notice = [&errors = context.errors()](const QString& name, const QString& title,
                                            const QString& text) {
    emit errors.displaySnackbar(name, title, text, severity_to_string(kDialogSeverityWarning));
  };
  env.attach = [core](ZodAvevaController& controller) {
    ProcessTweaker* tweaker = controller.processTweaker();
    // The tweaker is the context of both connections, so they end with it and the captured pointer
    // is not used after its destruction.
    QObject::connect(core, &ClientCore::first_app_connection_created, tweaker,
                     [tweaker](std::shared_ptr<Connection> connection) {
                       tweaker->prioritize_game_process(connection);
                     });
    QObject::connect(core, &ClientCore::last_app_connection_closed, tweaker,
                     [tweaker](uint32_t pid) { tweaker->revert_priority(pid); });
    // Each login makes its own registry, so the connection to it has to be made anew whenever the
    // apps have loaded. The unique connection keeps a repeated signal for the same registry from
    // running the booster twice.
    QObject::connect(core, &ClientCore::appsLoaded, &controller, [core, &controller] {
      if (AppsRegistry* registry = core->apps_registry()) {
        QObject::connect(registry, &AppsRegistry::apps_reconciled, &controller,
                         &ZodAvevaController::reapplyUnrealEngineBooster, Qt::UniqueConnection);
      }
    });
    QObject::connect(core, &ClientCore::unrealEngineAppConfigsChanged, &controller,
                     &ZodAvevaController::reapplyUnrealEngineBooster);
  };
  // Comes last, when the hooks above have been set.
  check_service_hooks("ZodAvevaController", env.hooks());
  return env;
}
