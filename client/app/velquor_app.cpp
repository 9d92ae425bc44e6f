#include "client/app/velquor_app.h"

#include <QQuickWindow>
#include <QWindow>
#include <chrono>
#include <stdexcept>

#include "client/account/login_controller.h"
#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/command_line.h"
#include "client/app/core_routing.h"
#include "client/app/core_ui_host.h"
#include "client/app/first_frame_gate.h"
#include "client/app/heap_release_after_login.h"
#include "client/app/library_settings_binding.h"
#include "client/app/login_wiring.h"
#include "client/app/overlay_wiring.h"
#include "client/app/service_targets.h"
#include "client/common/install_paths.h"
#include "client/common/language_codes.h"
#include "client/common/service_hooks.h"
#include "client/common/startup_trace.h"
#include "client/common/window_waits.h"
#include "client/log/log.h"
#include "client/remote/notifications_receiver.h"
#include "client/remote/remote_config.h"
#include "client/settings/data_folder.h"
#include "client/ui/blur_interface.h"
#include "client/ui/frames_in_turn.h"

namespace {

// How long a shown main window may take to show its first frame before the core starts anyway.
constexpr std::chrono::milliseconds kCoreStartPatience{3000};
// How long after a session's apps list the first page's pictures and effects take to settle.
constexpr std::chrono::milliseconds kHeapReleaseSettle{10000};

CoreOptions core_options(const CommandLineInterface& options) {
  CoreOptions core;
  core.library.ws = options.ws;
  core.library.bs_to_use = options.bs_to_use;
  core.library.use_server_git_branch = options.use_server_git_branch;
  core.library.add_server_git_branch = options.add_server_git_branch;
  core.portalapi = QString::fromStdString(options.portalapi);
  core.debug_report = has_command_line_option(command_line_option::debug_report);
  core.debug_banners = has_command_line_option(command_line_option::debug_banners);
  core.enable_ping_monitoring =
      has_command_line_option(command_line_option::enable_ping_monitoring);
  core.dont_ignore_19216800 = has_command_line_option(command_line_option::dont_ignore_19216800);
  core.verify_rules_from_ws =
      has_command_line_option(command_line_option::verify_proxy_rules_from_ws);
  core.proxify_tools = QString::fromStdString(options.proxify_tools);
  core.reboot_marker_program =
      QCoreApplication::applicationDirPath() + QStringLiteral("/velquor_reboot_required");
  core.alert_script_runner = shipped_file_path(QCoreApplication::applicationDirPath(),
                                               QStringLiteral("velquor-alert-script"));
  core.eventservice = QString::fromStdString(options.eventservice);
  core.bridge_credentials_iv = options.bridge_credentials_iv;
  core.update_folder = data_folder().filePath(QStringLiteral("updates"));
  core.dns_providers = dns_providers_from_options(options);
  return core;
}

}  // namespace

VelquorApp::VelquorApp(int& argc, char** argv, const CommandLineInterface& options)
    : QApplication(argc, argv), options_(&options), coreStartGate_(new FirstFrameGate(this)) {
  // The windows are this thread's: nothing that waits for another process or another thread's
  // job runs on it from here on.
  window_waits::arm();
  // Before any window.
  new FramesInTurn(this);
  connect(this, &QCoreApplication::aboutToQuit, this, [this] {
    if (core_) core_->onAboutToQuit();
  });
}

VelquorApp::~VelquorApp() {
  releaseCore();
  window_waits::disarm();
}

void VelquorApp::releaseCore() {
  if (context_) context_->attach_core(nullptr);
  // Its toggle key belongs to the context's hot keys.
  if (context_) context_->set_overlay(nullptr);
  delete gameOverlay_;
  gameOverlay_ = nullptr;
  delete login_;
  login_ = nullptr;
  // It asks the core for its session while it exists.
  delete notificationsReceiver;
  notificationsReceiver = nullptr;
  delete memoryTimer_;
  memoryTimer_ = nullptr;
  // It uses the context's platform.
  delete heapRelease_;
  heapRelease_ = nullptr;
  delete core_;
  core_ = nullptr;
}

void VelquorApp::init(DiskStorage* storage) {
  if (initialized_) throw std::runtime_error("App already initialized");
  initialized_ = true;
  storage_ = storage;

  if (context_ && storage_) {
    CoreServices services{*storage_, context_->platform(), context_->errors(),
                          BlurInterface::instance()};
    services.network_map = &context_->network_map();
    services.sessions = &context_->sessions();
    CoreOptions options = core_options(*options_);
    options.bring_to_front = [this] { post_show_main_window(this); };
    check_service_hooks("ClientCore", options.hooks());
    core_ = new ClientCore(std::move(options), services);
    login_ = make_login_controller(*core_, core_options(*options_), services,
                                   has_command_line_option(command_line_option::minimized))
                 .release();
    context_->attach_core(core_);
    bind_library_settings(
        *storage_, [core = core_] { return core->clientBase(); }, core_);
    overlayEnvironment_ = std::make_unique<ProgramOverlayEnvironment>(
        context_->platform(), context_->connections(), hudWindowId);
    gameOverlay_ =
        make_game_overlay(*overlayEnvironment_, *context_, *core_,
                          has_command_line_option(command_line_option::debug_overlay), this);
    connect_network_map_controller(*core_, context_->network_map());
    // The inbox lives as long as the program: the views hold it from start-up; it fetches once
    // the main screen of a session shows (the session's remote configuration, which names its
    // window and poll interval, has settled by then) and then polls.
    notificationsReceiver = new NotificationsReceiver(*core_, storage_, this);
    notificationsReceiver->languageCode = [storage = storage_] {
      return language_entry(storage->user.language.value()).code;
    };
    notificationsReceiver->remoteConfigValue = [core = core_](const char* key) {
      RemoteConfig* config = core->remoteConfig();
      return config ? config->intValue(key) : std::nullopt;
    };
    notificationsReceiver->showNotification = [core = core_](const QString& title,
                                                             const QString& message, int severity) {
      core->showNotification(title, message, severity);
    };
    check_service_hooks("NotificationsReceiver", notificationsReceiver->hooks());
    connect(core_, &ClientCore::mainScreenShown, notificationsReceiver,
            &NotificationsReceiver::fetchMessages);
    uiHost_ = new CoreUiHost(this, *context_, core_, this);
    heapRelease_ =
        new HeapReleaseAfterLogin(*context_->platform().process_memory, kHeapReleaseSettle, this);
    connect(core_, &ClientCore::loggedIn, heapRelease_, &HeapReleaseAfterLogin::loggedIn);
    connect(core_, &ClientCore::appsLoaded, heapRelease_, &HeapReleaseAfterLogin::appsSettled);
    connect(core_, &ClientCore::appsLoadFailed, heapRelease_, &HeapReleaseAfterLogin::appsSettled);
    connect(core_, &ClientCore::loggedOut, heapRelease_, &HeapReleaseAfterLogin::loggedOut);
    if (has_command_line_option(command_line_option::print_memory_usage)) {
      memoryTimer_ = new QTimer(this);
      memoryTimer_->setTimerType(Qt::PreciseTimer);
      memoryTimer_->setInterval(1000);
      connect(memoryTimer_, &QTimer::timeout, core_, &ClientCore::printMemoryUsage);
      memoryTimer_->start();
    }
  }
  QTimer::singleShot(0, this, [this] { coreStartGate_->whenOpen([this] { startCore(); }); });
}

void VelquorApp::holdCoreStartUntilFirstFrame(QQuickWindow* window) {
  coreStartGate_->holdUntilFirstFrame(window, kCoreStartPatience);
}

void VelquorApp::afterFirstFrame(std::function<void()> work) {
  // Asked for while the user interface is made, before the gate is held: posted, as the core's
  // start is, so that it finds the gate held.
  QTimer::singleShot(0, this, [this, work = std::move(work)]() mutable {
    coreStartGate_->whenOpen(std::move(work));
  });
}

void VelquorApp::startCore() {
  startup_trace("core starts");
  if (!core_) {
    coreStartedWithoutContext_ = true;
    return;
  }
  if (has_command_line_option(command_line_option::skip_update) ||
      has_command_line_option(command_line_option::debug_banners)) {
    core_->start_without_update_check();
  } else {
    core_->check_updates_then_start();
  }
  startup_trace("core started");
}

bool VelquorApp::isCoreStarted() const {
  return core_ ? core_->isCoreStarted() : coreStartedWithoutContext_;
}

std::string VelquorApp::libvelquorVersion() const {
  return context_ ? context_->library_version() : std::string();
}

void VelquorApp::requestClose() {
  if (core_) {
    core_->requestClose(true, false);
  } else {
    QCoreApplication::quit();
  }
}

void VelquorApp::logout() {
  if (core_) core_->requestLogout(false);
}

void post_show_main_window(VelquorApp* application) {
  QMetaObject::invokeMethod(
      application,
      [] {
        QWindow* found = nullptr;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
          if (window->objectName() == QLatin1String("main")) {
            found = window;
            break;
          }
          if (!found && qobject_cast<QQuickWindow*>(window)) found = window;
        }
        if (!found) return;
        found->setWindowStates(found->windowStates() & ~Qt::WindowMinimized);
        found->setVisibility(QWindow::Windowed);
        found->show();
        found->raise();
        found->requestActivate();
      },
      Qt::QueuedConnection);
}
