/*
 * Gives client shell tests a small working program: a settings store and apps registry built from
 * chosen games, a host whose answers are plain members, and two scopes for process-wide state. A
 * test usually builds UiApps first, passes it to FakeUiHost::attach() and hands the host to the
 * object under test. It then sets public members to choose answers, emits the host's signals to
 * cause events, and reads the recorded calls. The host keeps raw pointers into UiApps, which
 * therefore has to outlive its use. ScopedUiHost and DebugLines undo their registration when they
 * end, so each belongs in a local variable.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QMessageLogContext>
#include <QNetworkAccessManager>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/apps/app.h"
#include "client/apps/app_factory.h"
#include "client/apps/apps_registry.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/proxy/connection.h"
#include "client/settings/disk_storage.h"
#include "client/shell/app_controller_host.h"
#include "client/shell/apps_model.h"
#include "client/shell/register_qml_types.h"
#include "tests/client/apps/apps_test_environment.h"

// A game of the catalogue with the given final servers.
inline AppDescriptor ui_test_game(int32_t id, const char* name, const char* category = "Shooter",
                                  const char* tags = "", int64_t created_at = 0) {
  AppDescriptor d;
  d.id = libvelquor::AppID(id);
  d.name = QString::fromUtf8(name);
  d.category = QString::fromUtf8(category);
  d.tag = QString::fromUtf8(tags);
  d.created_at = created_at;
  d.library_flags.game = true;
  d.library_flags.tcp = true;
  d.library_flags.udp = true;
  // Final servers 1 and 2 are the two that UiApps puts on its network map; ids chosen here and
  // there have to match.
  d.allowed_fs_ids = {libvelquor::FinalServerID(1), libvelquor::FinalServerID(2)};
  return d;
}

// A settings store and an apps registry of the given games, as a login leaves them.
class UiApps {
 public:
  explicit UiApps(std::vector<AppDescriptor> games) {
    QString error;
    // Must come before the local settings are loaded at the end of the constructor. A failure to
    // open is recorded with its text but does not stop the constructor.
    EXPECT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
        << error.toStdString();
    env.map = std::make_shared<FakeNetworkMap>();
    env.map->add_fs(1, 4, "fra", "eu-central");
    env.map->add_fs(2, 4, "ams", "eu-west");
    env.map->routes_per_fs = {{1, 1}, {2, 1}};
    // Moved into the member because both the rules and the registry are loaded from the same data
    // below.
    data.apps = std::move(games);
    registry = std::make_unique<AppsRegistry>(env, storage);
    // The registry is built from the environment and the environment points back to it, so this
    // link can only be set once the registry exists. It is in place before the rules are parsed
    // with the environment.
    env.registry = registry.get();
    auto apps_data = std::make_shared<AppsData>();
    apps_data->parse_rules(data, &env);
    AppFactory factory(apps_data, env);
    registry->load_apps(factory, data, AppsRegistry::load_local_settings(storage));
  }

  App* app(int32_t id) const { return registry->find_app(libvelquor::AppID(id)); }
  // Marks exactly these games as found installed.
  void install(const std::vector<int32_t>& ids) {
    std::vector<scanner_helper::DiscoveredApp> found;
    for (int32_t id : ids) {
      scanner_helper::DiscoveredApp record;
      record.id = libvelquor::AppID(id);
      record.type = 1;
      record.uri = "steam://rungameid/" + std::to_string(id);
      found.push_back(record);
    }
    registry->reconcile_discovered_apps(found);
  }

  // The order matters on destruction: the registry goes first, then the environment and the
  // storage it was built with, and the directory is removed last, after the store in it is closed.
  QTemporaryDir dir;
  DiskStorage storage;
  TestEnvironment env;
  InitialData data;
  std::unique_ptr<AppsRegistry> registry;
};

// The program as the application controller sees it, every answer under the test's control.
class FakeUiHost : public AppControllerHost {
 public:
  DiskStorage* storage() const override { return storage_; }
  AppsRegistry* appsRegistry() const override { return registry_; }
  AppsModel* appsModel() const override { return apps_model_; }
  int communityServersCount() const override { return community_servers; }
  QAbstractItemModel* communityServersModel() const override { return community_model; }
  NetworkInterfacesModel* networkInterfaces() const override { return interfaces; }
  LastSessionData* lastSessionData() const override { return nullptr; }
  RemoteConfig* remoteConfig() const override { return nullptr; }
  RemoteBanners* remoteBanners() const override { return nullptr; }
  RemoteSurveys* remoteSurveys() const override { return surveys; }
  NotificationsReceiver* notificationsReceiver() const override { return nullptr; }
  bool overlayEnabled() const override { return overlay; }
  bool isStaging() const override { return staging; }
  bool isClosing() const override { return closing; }
  std::chrono::steady_clock::time_point startTime() const override { return start; }
  QString statsJson() const override { return stats; }
  bool hasProxy() const override { return proxy; }
  bool startProxy() override {
    // Counts refused attempts too, so a test can tell a failed start from one that was never asked
    // for.
    ++proxy_starts;
    if (proxy || !start_succeeds) return false;
    // Set before the signal, so a listener that calls hasProxy() already gets true.
    proxy = true;
    emit proxyStarted();
    return true;
  }
  // Only records the request. The proxy flag stays as it is and proxyStopped is not emitted; a
  // test that wants the stop to happen does both itself.
  void stopProxy(bool ask) override { stop_requests.push_back(ask); }
  std::optional<int> divertDriver() override { return driver; }
  // Driver 0 answers with winpkf and driver 1 with nfsdk; for another number, such as 2, the
  // answer is false whatever the flags say.
  bool isDivertDriverAvailable(int d) override { return d == 0 ? winpkf : d == 1 && nfsdk; }
  bool isWinDivertRunning() override { return windivert; }
  bool isDrWebFirewallRunning() override { return drweb; }
  bool hasCommandLineOption(const char* name) const override {
    return options.contains(QString::fromLatin1(name));
  }
  QString eventServiceAddress() const override { return event_service; }
  QString portalApiBaseUrl() const override { return portal; }
  bool portalApiViaWscdn() const override { return true; }
  QString accountToken() const override { return token; }
  std::optional<uint8_t> optimizedPingHint() const override { return hint; }
  QNetworkAccessManager* networkAccessManager() override { return &network; }
  // The first argument is dropped; title and message are kept as one string, "title | message".
  void showErrorDialog(const QString&, const QString& title, const QString& message) override {
    dialogs.push_back(title + " | " + message);
  }
  void clearNpsClosePending() override { ++nps_cleared; }
  void showDesktopNotification(const QString& title, const QString& message,
                               std::function<void()> not_shown) override {
    // Without a service the callback runs at once, inside this call, and nothing is recorded. With
    // a service the text is recorded and the callback is not run.
    if (!notificationService) {
      if (not_shown) not_shown();
      return;
    }
    notifications.push_back(title + " | " + message);
  }
  quintptr mainWindowHandle() const override { return 0; }
  std::function<void(const ScanReport&)> installedAppsScan() const override { return scan; }
  // A test that sets no such scan gets the base class's own answer, so that default is exercised
  // as well.
  CalledOffScan installedAppsScanToCallOff() const override {
    return scanToCallOff ? scanToCallOff : AppControllerHost::installedAppsScanToCallOff();
  }
  HardwareInfo* hardwareInfo() const override { return hardware; }

  std::vector<std::shared_ptr<Connection>> liveConnections() const override { return live; }
  // Searches the live list alone. A connection that was only emitted through connectionCreated is
  // not found here, and an unknown id gives null.
  std::shared_ptr<Connection> connectionById(int id) const override {
    for (const auto& connection : live) {
      if (static_cast<int>(connection->id.value()) == id) return connection;
    }
    return nullptr;
  }
  std::vector<std::shared_ptr<Socket>> connectionSockets(int) const override { return {}; }
  // Always null, which is why connection tests expect the missing client base to be logged and the
  // game server's text to be empty.
  std::shared_ptr<ClientBase> clientBase() const override { return nullptr; }
  std::shared_ptr<const NetworkMapView> networkMap() const override { return map; }
  ErrorInterface* errorInterface() const override { return errors; }

  // Takes addresses without ownership. The model may be null for tests that do not need one.
  void attach(UiApps& apps, AppsModel* model) {
    storage_ = &apps.storage;
    registry_ = apps.registry.get();
    apps_model_ = model;
  }
  // Replaces one pointer after attach() and leaves the other two as they were.
  void set_storage(DiskStorage* storage) { storage_ = storage; }
  void set_registry(AppsRegistry* registry) { registry_ = registry; }

  RemoteSurveys* surveys = nullptr;
  NetworkInterfacesModel* interfaces = nullptr;
  HardwareInfo* hardware = nullptr;
  int community_servers = 0;
  QAbstractItemModel* community_model = nullptr;
  bool overlay = false;
  bool staging = false;
  bool closing = false;
  // Can be set directly to begin with a running proxy; that emits no proxyStarted and does not
  // count as a start.
  bool proxy = false;
  bool start_succeeds = true;
  int proxy_starts = 0;
  // One entry for each stopProxy() call, in order, holding its ask argument.
  std::vector<bool> stop_requests;
  std::optional<int> driver;
  bool winpkf = false;
  bool nfsdk = false;
  bool windivert = false;
  bool drweb = false;
  QStringList options;
  QString event_service;
  QString portal;
  QString token;
  QString stats;
  std::optional<uint8_t> hint;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  QNetworkAccessManager network;
  std::vector<QString> dialogs;
  std::vector<QString> notifications;
  // Whether a desktop notification service takes notifications.
  bool notificationService = true;
  int nps_cleared = 0;
  std::function<void(const ScanReport&)> scan;
  // A scan that hears its call-off; none: `scan`, which does not.
  CalledOffScan scanToCallOff;
  // Filled by the test. Emitting connectionCreated or connectionClosed does not change it.
  std::vector<std::shared_ptr<Connection>> live;
  std::shared_ptr<const NetworkMapView> map;
  ErrorInterface* errors = nullptr;

 private:
  // Null until attach() or a setter is called, so a bare host stands for a program without
  // storage, registry or apps model.
  DiskStorage* storage_ = nullptr;
  AppsRegistry* registry_ = nullptr;
  AppsModel* apps_model_ = nullptr;
};

// Hands a host to the shell's QML registration for one test and takes it back again.
class ScopedUiHost {
 public:
  explicit ScopedUiHost(AppControllerHost* host) {
    // The lambda holds the bare pointer, so the host must live at least as long as this scope.
    register_shell_qml_types([host] { return ShellQmlServices{host}; });
  }
  // Registers again without a host and does not bring back an earlier one, so these scopes are not
  // meant to be nested.
  ~ScopedUiHost() { register_shell_qml_types(); }
};

// Catches Qt's debug lines (the survey decision writes there).
class DebugLines {
 public:
  DebugLines() {
    // Qt takes a plain function pointer, so the handler cannot capture this object and reaches the
    // list through a static pointer. One instance at a time can therefore collect.
    lines_ = &lines;
    previous_ =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
          // Warnings and other types are dropped while the handler is installed; they are not
          // passed on to the previous one.
          if (type == QtDebugMsg && lines_) lines_->append(text);
        });
  }
  ~DebugLines() {
    // The handler is put back before the pointer is cleared, so later messages go to the previous
    // handler again.
    qInstallMessageHandler(previous_);
    lines_ = nullptr;
  }
  QStringList lines;

 private:
  static inline QStringList* lines_ = nullptr;
  QtMessageHandler previous_;
};
