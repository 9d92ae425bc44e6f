#include "client/app/qml_setup.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>

#include <memory>

#include "client/account/account.h"
#include "client/account/register_qml_types.h"
#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/command_line.h"
#include "client/app/core_routing.h"
#include "client/app/service_targets.h"
#include "client/app/velquor_app.h"
#include "client/app/window_drawing.h"
#include "client/capture/winpkfilter_thread.h"
#include "client/common/first_frame_report.h"
#include "client/common/service_hooks.h"
#include "client/common/startup_trace.h"
#include "client/diagnostics/register_qml_types.h"
#include "client/dns/register_qml_types.h"
#include "client/host/startup_options.h"
#include "client/http/register_qml_types.h"
#include "client/log/log.h"
#include "client/monitor/register_qml_types.h"
#include "client/netenv/register_qml_types.h"
#include "client/pingers/process_picker.h"
#include "client/pingers/register_qml_types.h"
#include "client/quality/ping_monitor.h"
#include "client/remote/notifications_receiver.h"
#include "client/routing/game_page_controller.h"
#include "client/routing/register_qml_types.h"
#include "client/settings/disk_storage.h"
#include "client/shaper/register_qml_types.h"
#include "client/shell/app_controller.h"
#include "client/shell/connections_model.h"
#include "client/shell/register_qml_types.h"
#include "client/system/register_qml_types.h"
#include "client/tweaks/register_qml_types.h"
#include "client/ui/find_main_window.h"
#include "client/ui/qml_engine.h"
#include "client/ui/register_qml_types.h"
#include "client/ui/startup_picture_provider.h"
#include "client/ui/window_graphics.h"

namespace {

// The service's first web-service host, which the program looks up at every start.
constexpr char kServiceHostName[] = "ws1.velquor.net";

// The pingers' singletons over the application's context and core, as they are when the engine
// makes the first of them.
PingersQmlServices pingers_qml_services(VelquorApp* application) {
  PingersQmlServices services;
  ClientContext* context = application ? application->context() : nullptr;
  if (!context) return services;
  services.processes = context->platform().process_table.get();
  services.icmp = context->platform().icmp_echo.get();
  if (DiskStorage* storage = context->storage()) {
    services.last_games_ping = &storage->internet_diagnostic.games_ping_v2;
  }
  ClientCore* core = application->core();
  if (!core) return services;
  services.interfaces = core->networkInterfaces();
  services.http = core;
  services.registry = [core] { return static_cast<const AppsRegistry*>(core->appsRegistry()); };
  services.cities = AppsGamesPingCatalogue::cities_of([core] { return core->initialData(); });
  services.capture.running = [core] { return core->proxy() != nullptr; };
  services.capture.set_notifications = [core](bool enabled) {
    const auto thread = core->winpkFilterThread();
    if (!thread) return QString();
    thread->set_intercepted_packet_notifications(enabled);
    return QString::fromStdString(thread->intercepted_packets_refusal());
  };
  services.follow_capture = [core](GameRequestController& controller) {
    auto attach = [&controller](const std::shared_ptr<WinpkFilterThread>& thread) {
      QObject::connect(thread.get(), &WinpkFilterThread::outbound_packet_intercepted, &controller,
                       &GameRequestController::onOutboundPacket);
      QObject::connect(thread.get(), &WinpkFilterThread::inbound_packet_intercepted, &controller,
                       &GameRequestController::onInboundPacket);
      QObject::connect(thread.get(), &WinpkFilterThread::intercepted_packets_refusal_changed,
                       &controller, &GameRequestController::onPacketWatchChanged);
      thread->set_intercepted_packet_notifications(controller.picker()->isMonitoring());
    };
    QObject::connect(core, &ClientCore::winpkf_thread_is_about_to_start, &controller, attach);
    // The controller is made when a page first asks for it, often while the proxy runs: the
    // capture thread already running is followed too.
    if (const std::shared_ptr<WinpkFilterThread> running = core->winpkFilterThread()) {
      attach(running);
    }
  };
  check_service_hooks("Pingers", services.hooks());
  return services;
}

// The multi-internet controller over the core's interfaces and switch.
MultiInternetController::Services multi_internet_services(VelquorApp* application) {
  MultiInternetController::Services services;
  ClientContext* context = application ? application->context() : nullptr;
  ClientCore* core = application ? application->core() : nullptr;
  if (!context || !core) return services;
  services.model = core->networkInterfaces();
  services.gamePageModel = core->gamePageNetworkInterfaces();
  services.tables = context->platform().network_tables.get();
  services.runner = context->platform().command_runner.get();
  services.keeper = context->network_order();
  services.isEnabled = [core] { return core->isMultiInternetEnabled(); };
  services.setEnabled = [core](bool value) { return core->setMultiInternetEnabled(value); };
  services.switchSource = core;
  check_service_hooks("MultiInternetController", services.hooks());
  return services;
}

// The scanner over the application's platform and settings, as they are when the engine makes it.
DiagnosticsQmlServices diagnostics_qml_services(VelquorApp* application) {
  DiagnosticsQmlServices services;
  ClientContext* context = application ? application->context() : nullptr;
  if (!context) return services;
  services.scanner.icmp = context->platform().icmp_echo.get();
  services.scanner.resolvers = context->platform().system_resolvers.get();
  services.scanner.storage = context->storage();
  // The program's one interfaces model: its public-address lookups ask the service the core
  // logged in to, and it reads the core's multi-internet switch.
  if (ClientCore* core = application->core()) {
    services.scanner.interfaces = core->networkInterfaces();
  }
  services.network_tables = context->platform().network_tables.get();
  services.host_resolver = context->platform().host_resolver.get();
  // The command line's replacements of the built-in public addresses.
  const CommandLineInterface& options = context->options();
  const std::vector<DnsProvider> providers = dns_providers_from_options(options);
  services.internet_hosts = internet_hosts_of(providers);
  services.cloud_endpoint = QString::fromStdString(options.monitoring_cloud);
  services.gateway_probe_host = QString::fromStdString(options.gateway_probe);
  const QList<DnsTest::Server> dns_servers = dns_test_servers_of(providers);
  const QString speedtest = QString::fromStdString(options.speedtest);
  if (!providers.empty() || !speedtest.isEmpty()) {
    services.scanner.prepare = [dns_servers, speedtest,
                                providers = !providers.empty()](DiagnosticTest& test) {
      if (auto* dns = qobject_cast<DnsTest*>(&test); dns && providers) {
        dns->setBuiltinServers(dns_servers);
      }
      if (auto* speed = qobject_cast<Speedtest*>(&test); speed && !speedtest.isEmpty()) {
        speed->setEndpoints(speedtest_endpoints_at(speedtest));
      }
    };
  }
  services.scanner.account = [application] {
    AccountLocation location;
    ClientCore* core = application->core();
    if (const std::shared_ptr<Account> account = core ? core->account() : nullptr) {
      location.isp = account->isp_name;
      location.city = account->city;
      location.country = account->country_name;
      location.ip = account->ip_address;
    }
    return location;
  };
  // A scan's DNS step looks up the service's host; its route trace goes to the routed game's
  // server.
  const auto endpoint = webservice_override_endpoint(context->options().ws);
  services.scan_dns_domain =
      endpoint ? QString::fromStdString(endpoint->first) : QString::fromLatin1(kServiceHostName);
  services.routed_server_address = [context] {
    for (const std::shared_ptr<Connection>& connection : context->connections().topConnections()) {
      const QHostAddress address = connection_ping_address(*connection);
      if (!address.isNull()) return address.toString();
    }
    return QString();
  };
  check_service_hooks("Diagnostics", services.hooks());
  return services;
}

// The account's singletons over the application's login controller and the core's network
// environment.
AccountQmlServices account_qml_services(VelquorApp* application) {
  AccountQmlServices services;
  if (!application) return services;
  services.login = application->loginController();
  if (ClientCore* core = application->core()) services.network = core->networkEnvironment();
  services.after_first_frame = [application](std::function<void()> work) {
    application->afterFirstFrame(std::move(work));
  };
  check_service_hooks("Account", services.hooks());
  return services;
}

// The trace's line for the main window's first frame.
void trace_first_frame(QQuickWindow* window) {
  if (!startup_trace_enabled()) return;
  auto traced = std::make_shared<bool>(false);
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window,
      [traced] {
        if (*traced) return;
        *traced = true;
        startup_trace("first frame");
      },
      Qt::DirectConnection);
}

// "image://startup/<path>": the pictures of the program's resources that a first frame shows in
// full. The onboarding's first page is what a first start shows first: its picture is decoded
// while the QML is being made.
void add_startup_pictures(QQmlEngine& engine, ClientContext& context) {
  auto* pictures =
      new StartupPictureProvider(QStringLiteral(":/qt/qml/velquor/content/assets/images"));
  DiskStorage* storage = context.storage();
  if (storage && storage->state.general_onboarding_state.value() ==
                     static_cast<int>(AppController::OnboardingState::NotShown)) {
    pictures->prefetch(QStringLiteral("generalOnboarding/firstPage.png"));
    // Onboarded another way (the state restored or set before the window asked for the
    // picture): the window-sized picture would otherwise stay decoded for the whole run.
    storage->state.general_onboarding_state.on_changed(&engine, [pictures](int state) {
      if (state != static_cast<int>(AppController::OnboardingState::NotShown)) {
        pictures->dropPrefetched();
      }
    });
  }
  engine.addImageProvider(QStringLiteral("startup"), pictures);
}

}  // namespace

void register_program_qml_types(ProgramQmlServices services) {
  VelquorApp* const application = services.application;
  register_ui_qml_types();
  register_shell_qml_types(
      [application] { return ShellQmlServices{application ? application->uiHost() : nullptr}; });
  register_account_qml_types([application] { return account_qml_services(application); });
  register_diagnostics_qml_types([application] { return diagnostics_qml_services(application); });
  register_dns_qml_types();
  register_http_qml_types();
  register_netenv_qml_types([application] { return multi_internet_services(application); });
  register_pingers_qml_types([application] { return pingers_qml_services(application); });
  register_routing_qml_types([application]() -> NetworkMapController* {
    ClientContext* context = application ? application->context() : nullptr;
    return context ? &context->network_map() : nullptr;
  });
  register_shaper_qml_types([shaper = services.shaper] { return shaper; });
  register_system_qml_types([settings = services.settings] { return settings; });
  register_tweaks_qml_types([tweaks = services.tweaks] { return tweaks; });
  register_monitor_qml_types([monitor = services.monitor] { return monitor; });
}

QQmlApplicationEngine* create_program_qml_engine(VelquorApp* application, ClientContext& context) {
  QQmlApplicationEngine* engine = create_qml_engine(application, &context.network_guard());
  setup_program_qml_engine(*engine, application, context);
  return engine;
}

void setup_program_qml_engine(QQmlEngine& engine, VelquorApp* application, ClientContext& context) {
  // The main window's colour is opaque, its rounded corners transparent: a window asks for an
  // alpha channel only for a colour with transparency, so the windows made from now on ask for
  // one whatever their colour.
  QQuickWindow::setDefaultAlphaBuffer(true);
  add_image_providers(engine, context.image_providers());
  add_startup_pictures(engine, context);

  QQmlContext* root = engine.rootContext();
  root->setContextProperty(QStringLiteral("connectionsModel"), &context.connections());
  root->setContextProperty(QStringLiteral("ErrorInterface"), &context.errors());
  root->setContextProperty(QStringLiteral("NetworkMapController"), &context.network_map());
  root->setContextProperty(QStringLiteral("notificationsReceiver"),
                           application ? application->notificationsReceiver : nullptr);
  if (ClientCore* core = application ? application->core() : nullptr) {
    // The game page is the engine's singleton, which tests the IPv6 route when made (a name
    // lookup and the system's proxy settings, each starting a thread) and which no first page
    // shows: made once the first frame has shown, unless a page made it before, and then linked
    // to the core, whose start it follows (the core hears of a logout or a proxy only after
    // that start).
    QPointer<QQmlEngine> owner(&engine);
    QPointer<ClientCore> source(core);
    application->afterFirstFrame([owner, source] {
      if (!owner || !source) return;
      const int page = qmlTypeId("velquor", 1, 0, "GamePageController");
      if (auto* controller = owner->singletonInstance<GamePageController*>(page)) {
        connect_game_page(*source, *controller);
      }
    });
  }
}

bool handle_root_object(VelquorApp* application, QObject* object, const QUrl& url) {
  if (!object) {
    log_error("Loading of module " + url.toString().toStdString() + " failed", true);
    return false;
  }
  if (QQuickWindow* main = find_main_window()) {
    application->mainWindowId = static_cast<quintptr>(main->winId());
    report_first_frame_when_asked(main);
    trace_first_frame(main);
    follow_user_presence(main);
    startup_trace("main window's handle taken");
  } else {
    log_error("Could not determine app window");
  }
  QWindow* hud = nullptr;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window->objectName() == QLatin1String("hud")) {
      hud = window;
      break;
    }
  }
  if (hud) {
    application->hudWindowId = static_cast<quintptr>(hud->winId());
    // Shown over a game only: its graphics are made when it shows and go when it hides.
    if (auto* quick = qobject_cast<QQuickWindow*>(hud)) drop_graphics_while_hidden(*quick);
    startup_trace("overlay window's handle taken");
  } else {
    log_error("Could not determine hud window");
  }
  return true;
}
