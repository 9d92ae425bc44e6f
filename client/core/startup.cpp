/*
 * Runs the whole life of the program, from parsing the command line to an ordered shutdown. The
 * steps depend on each other: the single-instance check comes before the application object, the
 * log before whatever reports to it, and the storage before the application is initialised and the
 * user interface is built. Failures end the run early, either through a return code or through an
 * exception left to the caller. Objects are locals of one function, so their declaration order
 * also decides how they are torn down when a step throws.
 */
#include "client/core/startup.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QSysInfo>
#include <QtDebug>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/apps/verify_proxy_rule_file.h"
#include "client/controllers/connections_model.h"
#include "client/controllers/window_display_filter.h"
#include "client/core/client_base.h"
#include "client/core/command_line.h"
#include "client/core/crash_reporter.h"
#include "client/core/data_folder.h"
#include "client/core/disk_storage.h"
#include "client/core/instance_activation.h"
#include "client/core/log.h"
#include "client/core/log_writers.h"
#include "client/core/qml_network_guard.h"
#include "client/core/qml_setup.h"
#include "client/core/velquor_app.h"
#include "client/diagnostics/diagnostics.h"
#include "client/platform/instance_mutex.h"
#include "client/platform/process_priority.h"
#include "client/routing/network_map_controller.h"
#include "client/system/power_config.h"
#include "client/system/wmi.h"

namespace {

constexpr char kWindowIcon[] = ":/qt/qml/velquor/content/assets/images/icons/logo.svg";

// Sends two messages, "start" and then "network_adapters", so the diagnostics connection must
// already be open.
void send_diagnostics_start_report(const std::string& version, const QString& os) {
  QJsonObject start;
  start.insert(QStringLiteral("version"), QString::fromStdString(version));
  start.insert(QStringLiteral("os"), os);
  // The cast picks one QJsonValue constructor, as an unsigned int would be ambiguous. The count is
  // 0 when the system cannot tell it.
  start.insert(QStringLiteral("concurrency"),
               static_cast<qint64>(std::thread::hardware_concurrency()));
  diagnostics_send_json("start", start);

  QJsonArray adapters;
  for (const auto& adapter : wmi_list_physical_network_adapters()) {
    QJsonObject entry;
    entry.insert(QStringLiteral("device_id"), QString::fromStdWString(adapter.deviceId));
    entry.insert(QStringLiteral("product_name"), QString::fromStdWString(adapter.productName));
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

}  // namespace

// Returns 0 when another instance is running and after verify mode, 1 when the diagnostics
// connection fails, and otherwise the result of the event loop. Throws when the storage cannot be
// opened or the root component does not load.
int run_velquor(int argc, char** argv) {
  // "--version" ends the process inside the parser.
  const std::string version = velquor_program_version;
  // QApplication strips the arguments it knows; the log wants them as given.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  CommandLineInterface options(argc, argv);

  // A folder that cannot be made shows later, when the settings database cannot open.
  QDir dataFolder = data_folder();
  dataFolder.mkpath(QStringLiteral("."));

  // A later instance hands activation to the first and ends.
  InstanceMutex instanceMutex(kInstanceMutexName);
  const QString serverName = QString::fromLatin1(kInstanceServerName);
  // Leaves before the application object, log or storage exist, so a second instance never opens
  // the settings database.
  if (!instanceMutex.owned()) {
    qDebug("Allowed only one running instance of the application");
    send_activation_request(serverName);
    return 0;
  }

  // Best effort; a refusal is reported once a log exists.
  std::string priorityError;
  const bool priorityRaised = make_process_priority()->raise(&priorityError);

  std::srand(static_cast<unsigned>(std::time(nullptr)));

  VelquorApp app(argc, argv, options);
  g_velquor_app = &app;
  // Clears the global pointer on every way out from here on, exceptions included. Being declared
  // after the application object, it is destroyed first, so the pointer is already null when that
  // object's destructor runs.
  struct ClearAppPointer {
    ~ClearAppPointer() { g_velquor_app = nullptr; }
  } clearAppPointer;

  const QString osDescription = QStringLiteral("%1 (%2)").arg(QSysInfo::prettyProductName(),
                                                              QSysInfo::currentCpuArchitecture());

  // The log exists only when an option asks for one of its writers.
  std::shared_ptr<Log> log;
  if (has_command_line_option(command_line_option::diagnostics)) {
    auto diagnostics = Diagnostics::instance();
    // The log is fetched after a successful connection, so a failed one ends the program before
    // any writer is attached.
    if (!diagnostics->connect(options.diagnostics)) return 1;
    log = Log::instance();
    log->add_writer(diagnostics);
    send_diagnostics_start_report(version, osDescription);
  }
  if (has_command_line_option(command_line_option::debug_banners)) {
    auto console = std::make_shared<QmlConsoleLog>(&app);
    console->add_filter("[ImagesCache]");
    console->add_filter("BannerCarousel");
    console->add_filter("[RemoteConfig]");
    // Each branch fetches the log on demand; with none of these options the pointer stays null and
    // the log_exists() checks below skip their lines.
    if (!log) log = Log::instance();
    log->add_writer(console);
  }
  if (has_command_line_option(command_line_option::logging)) {
    if (!log) log = Log::instance();
    log->add_file_writer("client.log", 0);
    // Console output counts only together with the logging option; given alone it attaches
    // nothing.
    if (has_command_line_option(command_line_option::log_to_console)) {
      log->add_writer(std::make_shared<ConsoleLog>());
    }
  }

  // Held until the function returns, because destroying the server closes it and later instances
  // could no longer ask this one to show its window.
  std::unique_ptr<QLocalServer> instanceServer =
      start_instance_server(serverName, &app, [&app] { post_show_main_window(&app); });

  if (log_exists()) {
    install_library_log_handlers();
    log_startup_lines(version, osDescription, arguments);
    // The priority was raised before any log existed, so its error text was kept for this point.
    if (!priorityRaised) log_warning("Could not raise process priority: " + priorityError);
  }

  check_wmi_and_repair();

  QString storageError;
  DiskStorage* storage = new DiskStorage(&app);
  if (!storage->open(dataFolder, storageError)) {
    // A null pointer now stands for failed storage. The error text is kept, since the exception is
    // thrown only after the crash handler has been tried.
    delete storage;
    storage = nullptr;
  }
  // Runs even without storage, which it accepts as null, so crash reporting can cover the failure
  // below. Its own failure is logged and start-up goes on.
  if (!start_crash_handler(dataFolder, storage)) log_crash_handler_setup_failure();
  if (!storage) {
    throw std::runtime_error("Cannot open disk storage: " + storageError.toStdString());
  }
  app.init(storage);

  if (PowerConfig::isAvailable() && PowerConfig::isUltimatePlanActive()) {
    PowerConfig::applyPlanSettings();
  }

  QCoreApplication::setApplicationVersion(QString::fromStdString(version));
  QCoreApplication::setApplicationName(QStringLiteral("velquor"));
  QApplication::setWindowIcon(QIcon(QString::fromLatin1(kWindowIcon)));
  install_qt_message_handler();
  if (log_exists()) log_info("libvelquor version: " + VelquorApp::libvelquorVersion());
  // Both variables have to be in the environment before the QML engine is created further down.
  qputenv("QML_DISABLE_DISK_CACHE", "0");
  qputenv("QT_QUICK_FLICKABLE_WHEEL_DECELERATION", "5000");

  // Verify mode: check a rule file, show the report and end without a user interface.
  if (has_command_line_option(command_line_option::verify_proxy_rule)) {
    // The result is 0 whatever the report says; the verdict is in the log and the message box.
    // Storage and application are already set up here, so a storage failure ends the program
    // before the rule file is looked at.
    const std::string report = verify_proxy_rule_file(options.verify_proxy_rule);
    log_info(report);
    QMessageBox box(QMessageBox::Warning, QObject::tr("Verify proxy rule file"),
                    QString::fromStdString(report), QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    return 0;
  }

  // User interface. Declaration order is the reverse of the order of destruction.
  register_program_qml_types();
  std::unique_ptr<ConnectionsModel> connectionsModel(new ConnectionsModel(&app));
  std::unique_ptr<NetworkMapController> networkMapController(new NetworkMapController());
  // The engine refers to the providers and the guard without owning them, so both are declared
  // ahead of it and outlive it if a later step throws.
  ImageProviders providers;
  QmlNetworkGuard networkGuard;
  std::unique_ptr<WindowDisplayFilter> displayFilter;
  std::unique_ptr<QQmlApplicationEngine> engine(create_qml_engine(
      &app, &networkGuard, providers, connectionsModel.get(), networkMapController.get()));

  bool rootCreated = true;
  // Connected before load(), which may emit objectCreated before it returns. The flag is captured
  // by reference and is read right after the load.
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
  // Created once the root object has loaded, although the variable stands before the engine so
  // that it is destroyed after it.
  displayFilter = std::make_unique<WindowDisplayFilter>();
  app.installNativeEventFilter(displayFilter.get());

  const int result = app.exec();

  // Shutdown.
  if (log_exists()) log_debug("QApplication::exec returned");
  // Delivers events still waiting when the loop ended, while the engine and the models they may
  // refer to are alive.
  QCoreApplication::processEvents();
  // The application keeps a plain pointer to the filter, so it is taken out before the filter is
  // destroyed.
  app.removeNativeEventFilter(displayFilter.get());
  // The local copy keeps the object alive during stop(), even if the application's own pointer is
  // reset meanwhile.
  if (std::shared_ptr<ClientBase> clientBase = app.clientBase) {
    if (log_exists()) log_info("Stopping client base (main)");
    clientBase->stop();
  }
  // The engine goes first because its QML objects hold bindings to both models; the other order
  // would leave them pointing at destroyed objects.
  engine.reset();
  connectionsModel.reset();
  networkMapController.reset();
  g_velquor_app = nullptr;
  return result;
}
