#include "client/app/startup.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QLockFile>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QStringList>
#include <QSysInfo>
#include <QtDebug>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/app/boost_environment.h"
#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/command_line.h"
#include "client/app/crash_reporter.h"
#include "client/app/instance_activation.h"
#include "client/app/program_environments.h"
#include "client/app/qml_setup.h"
#include "client/app/settings_environment.h"
#include "client/app/shaper_wiring.h"
#include "client/app/startup_problems.h"
#include "client/app/velquor_app.h"
#include "client/apps/app.h"
#include "client/apps/verify_proxy_rule_file.h"
#include "client/diagnostics/diagnostics.h"
#include "client/host/client_base.h"
#include "client/http/tls_trust.h"
#include "client/log/log.h"
#include "client/log/log_writers.h"
#include "client/monitor/sys_mon_controller.h"
#include "client/platform/make_platform.h"
#include "client/settings/data_folder.h"
#include "client/settings/disk_storage.h"
#include "client/settings/storage_check.h"
#include "client/system/general_settings_controller.h"
#include "client/system/power_config.h"
#include "client/system/wmi.h"
#include "client/tweaks/dns_optimizer.h"
#include "client/tweaks/ram_optimizer.h"
#include "client/tweaks/registry_tweaks.h"
#include "client/tweaks/zod_aveva_controller.h"
#include "client/ui/font_substitutions.h"
#include "client/ui/qml_engine.h"
#include "client/ui/window_display_filter.h"

namespace {

constexpr char kWindowIcon[] = ":/qt/qml/velquor/content/assets/images/icons/logo.svg";

void send_diagnostics_start_report(const std::string& version, const QString& os,
                                   SystemManagement& management) {
  QJsonObject start;
  start.insert(QStringLiteral("version"), QString::fromStdString(version));
  start.insert(QStringLiteral("os"), os);
  start.insert(QStringLiteral("concurrency"),
               static_cast<qint64>(std::thread::hardware_concurrency()));
  diagnostics_send_json("start", start);

  QJsonArray adapters;
  for (const auto& adapter : wmi_list_physical_network_adapters(management)) {
    QJsonObject entry;
    entry.insert(QStringLiteral("device_id"), adapter.deviceId);
    entry.insert(QStringLiteral("product_name"), adapter.productName);
    adapters.append(entry);
  }
  diagnostics_send_json("network_adapters", adapters);
}

void log_startup_lines(const std::string& version, const QString& os,
                       const std::vector<std::string>& arguments) {
  log_info(
      "Started: " +
      QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss dd/MM/yyyy")).toStdString());
  log_info("Version: " + version);
  log_info("Executable: " + QCoreApplication::applicationFilePath().toStdString());
  log_info(os.toStdString());
  log_info("Hardware concurrency: " + std::to_string(std::thread::hardware_concurrency()));
  std::string line = "Arguments: ";
  for (const auto& argument : arguments) line += argument + " ";
  log_info(line);
}

// Holds the settings folder for this process, or ends the start with the reason when another
// instance holds it. A lock whose holder has died is taken over.
std::unique_ptr<QLockFile> lock_settings_folder(const QDir& folder) {
  auto lock = std::make_unique<QLockFile>(folder.filePath(QStringLiteral("velquor.lock")));
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) return lock;
  if (lock->error() == QLockFile::LockFailedError) {
    qint64 pid = 0;
    QString host;
    QString application;
    lock->getLockInfo(&pid, &host, &application);
    throw std::runtime_error(
        QStringLiteral("Velquor is already running with the settings folder %1 (process %2). "
                       "Close it first, or give this one a settings folder of its own "
                       "(XDG_CONFIG_HOME).")
            .arg(QDir::toNativeSeparators(folder.absolutePath()))
            .arg(pid)
            .toStdString());
  }
  // A folder that cannot hold the lock shows when the settings database cannot open.
  return nullptr;
}

}  // namespace

int run_velquor(int argc, char** argv) {
  // "--version" ends the process inside the parser.
  const std::string version = velquor_program_version;
  // QApplication strips the arguments it knows; the log wants them as given.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  CommandLineInterface options(argc, argv);
  // Skipped, but named on the standard error now and in the log once one exists.
  for (const std::string& unknown : options.unknown_options()) {
    std::fprintf(stderr, "Velquor: %s\n", unknown_option_warning(unknown).c_str());
  }

  // A folder that cannot be made shows later, when the settings database cannot open.
  QDir dataFolder = data_folder();
  dataFolder.mkpath(QStringLiteral("."));

  // Every reach into the operating system goes through this, or through its simulation.
  const PlatformKind platformKind =
      platform_kind_from_name(options.platform_layer).value_or(PlatformKind::system);
  PlatformOptions platformOptions;
  platformOptions.data_folder = dataFolder.path();
  for (const std::string& port : options.packet_divert) {
    const auto colon = port.find(':');
    platformOptions.packet_divert_ports.push_back({port.substr(0, colon), port.substr(colon + 1)});
  }
  Platform platform = make_platform(platformKind, platformOptions);

  // A later instance hands activation to the first and ends. The activation socket lies beside
  // the lock in the user's private runtime folder.
  const QString serverPath =
      QString::fromStdString(platform.instance_lock->server_path(kInstanceServerName));
  if (!platform.instance_lock->acquire(kInstanceMutexName)) {
    qDebug("Allowed only one running instance of the application");
    QString reason;
    switch (hand_over_activation(*platform.instance_lock, kInstanceMutexName, serverPath,
                                 kActivationPatience, &reason)) {
      case ActivationHandOver::shown:
        return 0;
      case ActivationHandOver::lock_won:
        break;  // the running instance ended meanwhile: this one starts instead
      case ActivationHandOver::failed:
        throw std::runtime_error(
            "Velquor is already running, but it did not answer the request to show its window (" +
            reason.toStdString() + ")");
    }
  }

  // One instance per settings folder, whichever platform layer it runs on: the layers' own locks
  // tell their instances apart, this one keeps a simulated and a system instance off one folder.
  const std::unique_ptr<QLockFile> folderLock = lock_settings_folder(dataFolder);

  // Best effort; a refusal is reported once a log exists.
  std::string priorityError;
  const bool priorityRaised = platform.process_priority->raise(&priorityError);

  std::srand(static_cast<unsigned>(std::time(nullptr)));

  VelquorApp app(argc, argv, options);
  g_velquor_app = &app;
  struct ClearAppPointer {
    ~ClearAppPointer() { g_velquor_app = nullptr; }
  } clearAppPointer;

  // The services of this run. Declared after the application object, so destroyed before it.
  ClientContext context(options, std::move(platform));
  app.setContext(&context);
  struct ClearContext {
    VelquorApp& app;
    ~ClearContext() {
      // The core uses the context's platform and settings: it goes first.
      app.releaseCore();
      app.setContext(nullptr);
    }
  } clearContext{app};
  // A session that ends or a terminal that stops the program closes it like the user would.
  context.platform().termination_requests->watch(&app, [&app] {
    if (log_exists()) log_info("Termination requested");
    app.requestClose();
  });

  const QString osDescription = QStringLiteral("%1 (%2)").arg(QSysInfo::prettyProductName(),
                                                              QSysInfo::currentCpuArchitecture());

  // The log exists only when an option asks for one of its writers.
  std::shared_ptr<Log> log;
  if (has_command_line_option(command_line_option::diagnostics)) {
    auto diagnostics = Diagnostics::instance();
    if (!diagnostics->connect(options.diagnostics)) return 1;
    log = Log::instance();
    log->add_writer(diagnostics);
    send_diagnostics_start_report(version, osDescription, *context.platform().system_management);
  }
  if (has_command_line_option(command_line_option::debug_banners)) {
    auto console = std::make_shared<QmlConsoleLog>(&app);
    console->add_filter("[ImagesCache]");
    console->add_filter("BannerCarousel");
    console->add_filter("[RemoteConfig]");
    if (!log) log = Log::instance();
    log->add_writer(console);
  }
  if (has_command_line_option(command_line_option::logging)) {
    if (!log) log = Log::instance();
    log->add_file_writer("client.log", 0);
    if (has_command_line_option(command_line_option::log_to_console)) {
      log->add_writer(std::make_shared<ConsoleLog>());
    }
  }

  std::unique_ptr<QLocalServer> instanceServer = start_instance_server(
      serverPath, *context.platform().instance_lock, &app, [&app] { post_show_main_window(&app); });

  if (log_exists()) {
    install_library_log_handlers();
    log_startup_lines(version, osDescription, arguments);
    if (!priorityRaised) log_warning("Could not raise process priority: " + priorityError);
    if (platformKind == PlatformKind::sim) {
      log_info("Platform layer: sim (nothing on this machine is changed)");
    }
    for (const std::string& unknown : options.unknown_options()) {
      log_warning(unknown_option_warning(unknown));
    }
  }

  // Qt's TLS connections trust the CAs that SSL_CERT_FILE names, as OpenSSL's own clients (the
  // routing library) do.
  if (const int trusted = trust_ssl_cert_file_from_environment(); trusted > 0 && log_exists()) {
    log_info("Trusted " + std::to_string(trusted) + " certificates from SSL_CERT_FILE");
  }

  WmiRepairServices wmiRepair{*context.platform().system_management,
                              *context.platform().command_runner, *context.platform().config_hive};
  wmi_check_and_repair(wmiRepair);

  QString storageError;
  const bool storageOpen = context.open_storage(dataFolder, storageError);
  // Files that open but cannot keep what is saved into them would fail quietly later.
  QStringList storageProblems;
  if (storageOpen) {
    storageProblems = check_storage(dataFolder, *context.storage(), *context.platform().file_access,
                                    *context.platform().secret_store);
    report_storage_problems(storageProblems);
  }
  CrashReporterSetup crashSetup;
  crashSetup.library_version = context.library_version();
  if (!start_crash_handler(dataFolder, context.storage(), *context.platform().crash_reporter,
                           crashSetup)) {
    log_crash_handler_setup_failure(crashSetup.handler_path);
  }
  if (!storageOpen) {
    throw std::runtime_error("Cannot open disk storage: " + storageError.toStdString());
  }
  app.init(context.storage());
  // The views of this run that the controllers QML creates use; they outlive the engine below.
  ProgramEnvironments environments(context, app);
  PowerConfig& powerConfig = context.power_config();
  powerConfig.setSavedPlanSetting(&context.storage()->fps_boost.saved_power_scheme);
  if (powerConfig.isAvailable() && powerConfig.isUltimatePlanActive()) {
    powerConfig.applyPlanSettings();
  }

  QCoreApplication::setApplicationVersion(QString::fromStdString(version));
  QCoreApplication::setApplicationName(QStringLiteral("velquor"));
  QApplication::setWindowIcon(QIcon(QString::fromLatin1(kWindowIcon)));
  install_qt_message_handler();
  if (log_exists()) log_info("libvelquor version: " + app.libvelquorVersion());
  qputenv("QML_DISABLE_DISK_CACHE", "0");
  qputenv("QT_QUICK_FLICKABLE_WHEEL_DECELERATION", "5000");

  // Verify mode: check a rule file, show the report and end without a user interface.
  if (has_command_line_option(command_line_option::verify_proxy_rule)) {
    const std::string report = verify_proxy_rule_file(options.verify_proxy_rule);
    log_info(report);
    // Without a screen (offscreen or minimal platform) nobody could close the box: the report is
    // in the log only.
    const QString screen = QGuiApplication::platformName();
    if (screen != QLatin1String("offscreen") && screen != QLatin1String("minimal")) {
      QMessageBox box(QMessageBox::Warning, QObject::tr("Verify proxy rule file"),
                      QString::fromStdString(report), QMessageBox::Ok);
      box.setDefaultButton(QMessageBox::Ok);
      box.exec();
    }
    return 0;
  }

  // User interface. The engine goes before the context whose models and providers it uses.
  install_font_substitutions();
  register_program_qml_types();
  std::unique_ptr<WindowDisplayFilter> displayFilter;
  std::unique_ptr<QQmlApplicationEngine> engine(create_program_qml_engine(&app, context));

  bool rootCreated = true;
  QObject::connect(engine.get(), &QQmlApplicationEngine::objectCreated, &app,
                   [&app, &rootCreated](QObject* object, const QUrl& url) {
                     if (!handle_root_object(&app, object, url)) rootCreated = false;
                   });
  const QUrl rootUrl(QString::fromLatin1(kRootComponentUrl));
  engine->load(rootUrl);
  if (!rootCreated || engine->rootObjects().isEmpty()) {
    throw LoggedStartupError("Loading of module " + rootUrl.toString().toStdString() + " failed");
  }
  log_rhi_backend();
  // Once the user interface listens to the error interface.
  show_storage_problems(context.errors(), storageProblems);
  displayFilter = std::make_unique<WindowDisplayFilter>(context.platform().power_events.get());
  app.installNativeEventFilter(displayFilter.get());

  const int result = app.exec();

  // Shutdown.
  if (log_exists()) log_debug("QApplication::exec returned");
  QCoreApplication::processEvents();
  app.removeNativeEventFilter(displayFilter.get());
  if (ClientCore* core = app.core()) {
    if (std::shared_ptr<ClientBase> clientBase = core->clientBase()) {
      if (log_exists()) log_info("Stopping client base (main)");
      clientBase->stop();
    }
  }
  engine.reset();
  g_velquor_app = nullptr;
  return result;
}
