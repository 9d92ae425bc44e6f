// What the suites of the core's system and account dialogs need beyond the shell's helpers: the
// simulated keyboard service refusing its keys, this desktop's own start-up entries in a folder
// of the suite's own that refuses the entry, a desktop without a browser, the settings folder's
// key file that no login can be sealed with, and the settings' check and the update check that the
// program's start makes.
#include <QtQml/qqml.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/startup_problems.h"
#include "client/app/velquor_app.h"
#include "client/apps/apps_registry.h"
#include "client/apps/discovered_app.h"
#include "client/platform/global_hot_keys.h"
#include "client/platform/linux/key_file_secret_store.h"
#include "client/platform/linux/xdg_autostart.h"
#include "client/platform/platform.h"
#include "client/platform/sim/sim_divert_driver_probes.h"
#include "client/platform/sim/sim_global_hot_keys.h"
#include "client/platform/sim/sim_system_restart.h"
#include "client/settings/data_folder.h"
#include "client/settings/disk_storage.h"
#include "client/settings/storage_check.h"
#include "tests/qml/support/program_under_test.h"
#include "tests/qml/support/ui_test_support.h"

namespace {

ClientContext* context() {
  ProgramUnderTest* program = program_under_test();
  return program ? &program->context() : nullptr;
}

class SystemDialogsTest : public QObject {
  Q_OBJECT

 public:
  ~SystemDialogsTest() override {
    useRefusingAutostart(QString());
    if (serving_) {
      for (const char* scheme : {"http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
  }

  // Every hot key the program registers is refused with what the keyboard service answers:
  // "held" (another client of the X server holds the combination), "unsupported" (no keyboard
  // service here), "unnamed" (a key it cannot name); empty takes them again.
  Q_INVOKABLE bool refuseHotKeys(const QString& answer) {
    ClientContext* ctx = context();
    auto* keys =
        ctx ? dynamic_cast<SimGlobalHotKeys*>(ctx->platform().global_hot_keys.get()) : nullptr;
    if (!keys) return false;
    keys->refuse_every = answer == QLatin1String("held") ? GlobalHotKeys::kAlreadyRegistered
                         : answer == QLatin1String("unsupported") ? GlobalHotKeys::kNotSupported
                         : answer == QLatin1String("unnamed")     ? GlobalHotKeys::kInvalidParameter
                                                                  : 0;
    return true;
  }

  // The program's start-up entry becomes this desktop's autostart entry in a folder of the
  // suite's own, which the file system refuses as `refusal` says: "entry" (a folder stands where
  // the entry's file goes), "folder" (a file stands where the autostart folder goes). Empty: the
  // simulated entries again.
  Q_INVOKABLE bool useRefusingAutostart(const QString& refusal) {
    ClientContext* ctx = context();
    if (!ctx) return false;
    std::unique_ptr<LogonStartup>& startup = ctx->platform().logon_startup;
    if (refusal.isEmpty()) {
      if (simulatedStartup_) startup = std::move(simulatedStartup_);
      autostart_.reset();
      return true;
    }
    autostart_ = std::make_unique<QTemporaryDir>();
    const QString folder = autostart_->filePath(QStringLiteral("autostart"));
    if (refusal == QLatin1String("folder")) {
      QFile blocker(folder);
      if (!blocker.open(QIODevice::WriteOnly)) return false;
    } else {
      const QString entry = XdgAutostart(folder).entry_path(QCoreApplication::applicationName());
      if (!QDir().mkpath(entry)) return false;
    }
    if (!simulatedStartup_) simulatedStartup_ = std::move(startup);
    startup = std::make_unique<XdgAutostart>(folder);
    return true;
  }

  // With `present` false the desktop's opener finds no browser for web pages:
  // QDesktopServices::openUrl answers false, as Qt does for a handler it cannot call (no slot has
  // that name). True: the pages go to this object and no further.
  Q_INVOKABLE void serveBrowser(bool present) {
    serving_ = true;
    for (const char* scheme : {"http", "https"}) {
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this,
                                      present ? "openUrl" : "noBrowserHere");
    }
  }

  // A folder stands where the settings folder's key file goes: the key that seals saved logins
  // cannot be read, so no login can be saved. Before anything sealed a login in this run.
  Q_INVOKABLE bool breakLoginKeyFile() {
    return QDir().mkpath(
        data_folder().filePath(QString::fromLatin1(KeyFileSecretStore::kKeyFileName)));
  }

  // The settings check of the program's start over this run's settings, and its dialog, as the
  // start shows it once the window listens to the core.
  Q_INVOKABLE QStringList checkSettingsAsTheStartDoes() {
    ClientContext* ctx = context();
    if (!ctx || !ctx->storage()) return {};
    const QStringList problems =
        check_storage(data_folder(), *ctx->storage(), *ctx->platform().file_access,
                      *ctx->platform().secret_store);
    report_storage_problems(problems);
    show_storage_problems(ctx->errors(), problems);
    return problems;
  }

  // The update check of the program's start (the suites' runs skip it), over what the service
  // offers now; the core, started already, is not started again.
  Q_INVOKABLE bool checkForUpdatesAsTheStartDoes() {
    ProgramUnderTest* program = program_under_test();
    ClientCore* core = program ? program->app().core() : nullptr;
    if (!core) return false;
    core->check_updates_then_start();
    return true;
  }

  // The simulated system's restart: whether one is pending (read once by the core), and how it
  // answers a restart: "" starts it, "refused", "no_agent", "no_system_bus",
  // "login_manager_not_running" do not.
  Q_INVOKABLE bool setSimulatedRestart(bool pending, const QString& refusal) {
    ClientContext* ctx = context();
    auto* restart =
        ctx ? dynamic_cast<SimSystemRestart*>(ctx->platform().system_restart.get()) : nullptr;
    if (!restart) return false;
    restart->pending = pending;
    restart->restarts = refusal.isEmpty();
    restart->refusal = refusal == QLatin1String("refused")    ? RestartOutcome::refused
                       : refusal == QLatin1String("no_agent") ? RestartOutcome::no_agent
                       : refusal == QLatin1String("no_system_bus")
                           ? RestartOutcome::no_system_bus
                           : RestartOutcome::login_manager_not_running;
    return true;
  }

  // The packet filter's driver installed and waiting for the computer's restart (`waiting`): its
  // device opens, the drivers found stay as they were, and a restart is pending, which the core
  // reads again as after the driver's installation. False: no device and no restart pending
  // (the core keeps the pending restart it read: only a driver missing asks for it).
  Q_INVOKABLE bool setPacketFilterAwaitingRestart(bool waiting) {
    ProgramUnderTest* program = program_under_test();
    ClientCore* core = program ? program->app().core() : nullptr;
    ClientContext* ctx = context();
    auto* probes =
        ctx ? dynamic_cast<SimDivertDriverProbes*>(ctx->platform().divert_driver_probes.get())
            : nullptr;
    auto* restart =
        ctx ? dynamic_cast<SimSystemRestart*>(ctx->platform().system_restart.get()) : nullptr;
    if (!core || !probes || !restart) return false;
    probes->packet_filter_device = waiting;
    restart->pending = waiting;
    return core->startRebootRequiredCheck() == waiting;
  }

  // The launchers' scanners find the catalogue's game `appId` installed in a folder of the
  // suite's own, and only it; a negative id: none. Whether the catalogue has the game.
  Q_INVOKABLE bool findInstalledGame(int appId) {
    const QString folder = games_.filePath(QStringLiteral("Demo Arena"));
    ProgramUnderTest* program = program_under_test();
    ClientCore* core = program ? program->app().core() : nullptr;
    AppsRegistry* registry = core ? core->apps_registry() : nullptr;
    if (!registry) return false;
    std::vector<scanner_helper::DiscoveredApp> found;
    if (appId >= 0) {
      if (!QDir().mkpath(folder)) return false;
      scanner_helper::DiscoveredApp game;
      game.id = libvelquor::AppID(static_cast<uint32_t>(appId));
      game.name = "Demo Arena";
      game.path = folder.toStdString();
      found.push_back(game);
    }
    return registry->reconcile_discovered_apps(found).size() == found.size();
  }

  // The service's configuration names `appId` an Unreal Engine game whose settings the booster
  // tunes (a negative id: none).
  Q_INVOKABLE void markUnrealEngineGame(int appId) {
    ClientContext* ctx = context();
    if (!ctx || !ctx->storage()) return;
    ctx->storage()->fps_boost.unreal_engine_app_configs.set_value(
        appId < 0 ? QStringLiteral("[]") : QStringLiteral("[{\"app_id\":%1}]").arg(appId));
  }

 public slots:
  void openUrl(const QUrl&) {}

 private:
  bool serving_ = false;
  QTemporaryDir games_;
  std::unique_ptr<QTemporaryDir> autostart_;
  std::unique_ptr<LogonStartup> simulatedStartup_;
};

void registerSystemDialogsTestTypes() {
  qmlRegisterSingletonType<SystemDialogsTest>(
      "SystemDialogsTest", 1, 0, "SystemDialogsTest",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new SystemDialogsTest; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerSystemDialogsTestTypes)

#include "system_dialogs_support.moc"
