#include "client/app/startup.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLockFile>
#include <QQmlApplicationEngine>
#include <QStringList>
#include <QSysInfo>
#include <QThreadPool>
#include <QtDebug>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "client/app/boost_environment.h"
#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/command_line.h"
#include "client/app/instance_activation.h"
#include "client/app/lifecycle_wiring.h"
#include "client/app/log_wiring.h"
#include "client/app/platform_wiring.h"
#include "client/app/qml_services_wiring.h"
#include "client/app/service_targets.h"
#include "client/app/settings_environment.h"
#include "client/app/shaper_wiring.h"
#include "client/app/startup_problems.h"
#include "client/app/storage_wiring.h"
#include "client/app/ui_wiring.h"
#include "client/app/velquor_app.h"
#include "client/app/window_drawing.h"
#include "client/common/startup_trace.h"
#include "client/http/tls_trust.h"
#include "client/log/log.h"
#include "client/platform/instance_lock.h"
#include "client/settings/data_folder.h"
#include "client/system/wmi.h"
#include "client/ui/gl_share_context.h"
#include "client/ui/window_display_filter.h"

namespace {

constexpr char kWindowIcon[] = ":/qt/qml/velquor/content/assets/images/icons/logo.svg";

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

  startup_trace("command line read");
  // The built-in public addresses the command line points elsewhere, before anything probes.
  apply_connectivity_probe_option(options);
  apply_service_host_option(options);

  // A folder that cannot be made shows later, when the settings database cannot open.
  QDir dataFolder = data_folder();
  dataFolder.mkpath(QStringLiteral("."));

  // Every reach into the operating system goes through this, or through its simulation.
  PlatformKind platformKind = PlatformKind::system;
  Platform platform = make_program_platform(options, dataFolder.path(), platformKind);

  startup_trace("platform made");

  // Held until this function returns, after the application object and the settings folder's
  // lock have gone: a later start during this one's end waits at this lock and then starts,
  // instead of taking it and finding the folder still held.
  const std::unique_ptr<InstanceLock> instanceLock = std::move(platform.instance_lock);

  // A later instance hands activation to the first and ends. The activation socket lies beside
  // the lock in the user's private runtime folder.
  const QString serverPath = QString::fromStdString(instanceLock->server_path(kInstanceServerName));
  if (!instanceLock->acquire(kInstanceMutexName)) {
    qDebug("Allowed only one running instance of the application");
    switch (hand_over_activation(*instanceLock, kInstanceMutexName, serverPath, kActivationPatience,
                                 nullptr)) {
      case ActivationHandOver::lock_won:
        break;  // the running instance ended meanwhile: this one starts instead
      case ActivationHandOver::shown:
      case ActivationHandOver::failed:
        // A running instance that does not answer is not this start's failure: it ends as
        // quietly as after a hand-over, and the running one stays the only instance.
        return 0;
    }
  }
  // A lock that could not be set up tells nothing about another instance: two would run over
  // one settings file.
  if (const std::string broken = instanceLock->setup_error(); !broken.empty()) {
    throw std::runtime_error("Cannot tell whether Velquor is already running: " + broken +
                             "; it does not start, so that two instances never share one "
                             "settings file");
  }

  startup_trace("instance locked");

  // One instance per settings folder, whichever platform layer it runs on: the layers' own locks
  // tell their instances apart, this one keeps a simulated and a system instance off one folder.
  // Taking it waits for the disk to hold the lock file's contents; the application object is made
  // meanwhile, and nothing reads the folder before the lock is held. Declared before the
  // application object, so held until after it is gone.
  std::unique_ptr<QLockFile> folderLock;
  std::future<std::unique_ptr<QLockFile>> folderLockTaken =
      std::async(std::launch::async, [&dataFolder] { return lock_settings_folder(dataFolder); });

  // Best effort; a refusal is reported once a log exists.
  std::string priorityError;
  const bool priorityRaised = platform.process_priority->raise(&priorityError);

  std::srand(static_cast<unsigned>(std::time(nullptr)));

  VelquorApp app(argc, argv, options);

  startup_trace("application object made");

  // The shared OpenGL context's thread loads the graphics driver and holds the program loader's
  // lock meanwhile, which a new thread's start waits for: the shared pool's first thread, which
  // decodes the onboarding's picture while the QML is made, is started before and waits idle.
  QThreadPool::globalInstance()->start([] {});

  // Made while the storage opens and the user interface loads; installed before the first frame.
  // Declared before the engine, so destroyed after every window.
  GlShareContext glShareContext;

  // Ends the start with the reason when another instance holds the folder.
  folderLock = folderLockTaken.get();

  startup_trace("folder locked");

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
  watch_termination_requests(context, app);

  startup_trace("context made");

  const RunFacts facts{version,
                       QStringLiteral("%1 (%2)").arg(QSysInfo::prettyProductName(),
                                                     QSysInfo::currentCpuArchitecture()),
                       arguments};
  // The log exists only when an option asks for one of its writers.
  if (!add_log_writers(options, app, facts, *context.platform().system_management)) return 1;

  std::unique_ptr<QLocalServer> instanceServer = start_instance_server(
      serverPath, *instanceLock, &app, [&app] { post_show_main_window(&app); });

  if (log_exists()) {
    install_library_log_handlers();
    log_startup_lines(facts);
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

  startup_trace("log written");

  WmiRepairServices wmiRepair{*context.platform().system_management,
                              *context.platform().command_runner, *context.platform().config_hive};
  wmi_check_and_repair(wmiRepair);

  startup_trace("system checks done");

  const QStringList storageProblems = open_program_storage(context, dataFolder);
  app.init(context.storage());
  // The settings that the start writes (a first start's tables among them) reach the disk in one
  // commit, at the window's first frame; a start that never gets there commits them when the
  // storage closes.
  app.afterFirstFrame([storage = context.storage()] { storage->end_write_group(); });
  startup_trace("storage opened, core made");

  // The general settings' and the traffic-shaper page's views of this run; they outlive the QML
  // engine made below.
  ProgramSettingsEnvironment settingsEnvironment(context, app.core());
  ProgramShaperHost shaperHost(app.core(), context.storage());
  ProgramTunnelKick tunnelKick(context, app.core());
  settingsEnvironment.setTunnelKick(&tunnelKick);

  apply_saved_power_plan(context);

  startup_trace("settings views made");

  QCoreApplication::setApplicationVersion(QString::fromStdString(version));
  QCoreApplication::setApplicationName(QStringLiteral("velquor"));
  QApplication::setWindowIcon(QIcon(QString::fromLatin1(kWindowIcon)));
  install_qt_message_handler();
  hide_qt_debug_output(logs_to_console());
  show_qt_messages_on_terminal(!log_exists() || logs_to_console());
  if (log_exists()) log_info("libvelquor version: " + app.libvelquorVersion());

  // Verify mode: check a rule file, show the report and end without a user interface, with
  // status 1 when the file has any error. The report goes to the standard output as well, so
  // that a script or a terminal without a screen gets it.
  if (has_command_line_option(command_line_option::verify_proxy_rule)) {
    return run_proxy_rule_check(options.verify_proxy_rule);
  }

  // The renderer, before the first window: the shared context's thread has asked the driver.
  choose_window_renderer(glShareContext.renderer());
  startup_trace("window renderer chosen");

  // User interface. The engine goes before the context whose models and providers it uses.
  std::unique_ptr<QQmlApplicationEngine> engine = load_user_interface(
      app, context, program_qml_services(app, context, settingsEnvironment, shaperHost));
  startup_trace("user interface loaded");
  glShareContext.install();
  startup_trace("shared OpenGL context installed");

  // Once the user interface listens to the error interface.
  show_storage_problems(context.errors(), storageProblems);
  // After a resume the log tells what woke the computer, read on a worker.
  PowerConfig& powerConfig = context.power_config();
  const auto displayFilter = std::make_unique<WindowDisplayFilter>(
      context.platform().power_events.get(), DisplayResyncDelays(),
      [&powerConfig] { powerConfig.logLastWakeSoon(); });
  check_service_hooks("WindowDisplayFilter", displayFilter->hooks());
  app.installNativeEventFilter(displayFilter.get());

  startup_trace("event loop starts");

  const int result = app.exec();

  // Shutdown. The services' jobs that the user interface's destruction waits for may wait for
  // the user or another process (a password question, the helper, systemd-resolved): those waits
  // end now, so that the program ends (and lets its instance lock go) at once.
  if (log_exists()) log_debug("QApplication::exec returned");
  // The user's own settings that the core changed go back first, within a bound, while the
  // desktop's tools still run.
  if (ClientCore* core = app.core()) {
    core->callOffProgramWaits();
  } else if (ProgramEndWaits* waits = context.platform().program_end_waits.get()) {
    waits->call_off();
  }
  QCoreApplication::processEvents();
  app.removeNativeEventFilter(displayFilter.get());
  stop_remaining_host(app);
  engine.reset();
  // What the engine let go on its way out (image responses that no item wants any more) is
  // deleted on this thread's events, before the context whose services it used.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return result;
}
