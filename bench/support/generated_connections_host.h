/*
 * Builds a fake catalogue once, in the constructor, and then grows connections and sockets on
 * request, answering the AppControllerHost queries from those containers. A caller first adds a
 * connection for a game, then hangs sockets on it; the connection's id ties the two together in
 * connectionSockets(). No proxy, scan or network map fetch stands behind the answers, and adding
 * something notifies nobody, so the caller has to make the page look again.
 */
#pragma once

// A program host with generated routed connections for the connections page's figures: a
// catalogue of games in an apps registry, any number of connections per game, and bridge
// sockets for a connection, each with an RTT history that ends now. Every other answer of the
// host is "none".

#include <QDir>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <boost/asio/io_context.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/apps/app.h"
#include "client/apps/app_factory.h"
#include "client/apps/apps_registry.h"
#include "client/host/socket.h"
#include "client/netmap/bridge_server.h"
#include "client/pingers/rtt_samples.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/proxy/connection.h"
#include "client/settings/disk_storage.h"
#include "client/shell/app_controller_host.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "tests/client/apps/apps_test_environment.h"
#include "tests/client/quality/test_connection.h"

// Connections and sockets are only ever added, and the host keeps a shared reference to each until
// it is destroyed. The containers have no lock.
class GeneratedConnectionsHost : public AppControllerHost {
 public:
  // A catalogue of `games` games, ids 1 to `games`, on final server 1.
  explicit GeneratedConnectionsHost(int games) {
    QString error;
    // The storage has to be open before load_local_settings() reads it below. The temporary
    // directory is new for each host, so no settings carry over from another run.
    storage_.open(QDir(dir_.path()), error, std::make_shared<SimSecretStore>());
    env_.map = std::make_shared<FakeNetworkMap>();
    env_.map->add_fs(1, 4, "fra", "eu-central");
    env_.map->routes_per_fs = {{1, 1}};
    for (int i = 1; i <= games; ++i) {
      AppDescriptor d;
      d.id = libvelquor::AppID(i);
      d.name = QStringLiteral("Generated Game %1").arg(i);
      d.category = QStringLiteral("Game");
      d.library_flags.game = true;
      d.library_flags.tcp = true;
      d.library_flags.udp = true;
      // The same final server that was put in the map above; the two ids have to stay in step.
      d.allowed_fs_ids = {libvelquor::FinalServerID(1)};
      data_.apps.push_back(std::move(d));
    }
    registry_ = std::make_unique<AppsRegistry>(env_, storage_);
    // The environment and the registry refer to each other, so the pointer can be set only once
    // the registry exists, and it is set before parse_rules() and the factory receive the
    // environment.
    env_.registry = registry_.get();
    auto apps_data = std::make_shared<AppsData>();
    apps_data->parse_rules(data_, &env_);
    AppFactory factory(apps_data, env_);
    registry_->load_apps(factory, data_, AppsRegistry::load_local_settings(storage_));
  }

  App* app(int id) const { return registry_->find_app(libvelquor::AppID(id)); }

  // A live connection of game `game`, UDP or TCP by the id's parity, not yet announced.
  std::shared_ptr<Connection> addConnection(int game) {
    // Ids count from 1 and stay unique because nothing leaves live_.
    const auto id = static_cast<std::uint32_t>(live_.size() + 1);
    // The remainders keep each octet below 250. Game 3 with id 5 gets octets 3 and 5, port 27005
    // and protocol 4 (UDP). For one game the pair of address and port repeats only after 1000
    // connections.
    const std::string destination =
        "10." + std::to_string(game % 250) + "." + std::to_string(id % 250) + ".7";
    auto connection = quality_test::make_test_connection(
        id, destination, static_cast<std::uint16_t>(27000 + id % 1000), id % 2 ? 4 : 2, 1,
        app(game));
    live_.push_back(connection);
    return connection;
  }

  // A bridge socket of `connection` through bridge `bridge` with `samples` round trips, one a
  // second, the last one now.
  std::shared_ptr<Socket> addSocket(const Connection& connection, int bridge, int samples) {
    libvelquor::BridgePoolSocketStartupInfo info;
    info.pool = connection.bridge_pool;
    // Odd bridges are UDP and even ones TCP; the library socket below repeats the same test, and
    // both must agree.
    info.protocol = bridge % 2 ? 4 : 2;
    info.ip_version = 4;
    // One second older than the oldest sample, so the history fits within the socket's life.
    info.created_at = std::chrono::steady_clock::now() - std::chrono::seconds(samples);
    info.route.first_bridge = libvelquor::BridgeServerID(bridge);
    auto library_socket = std::make_shared<libvelquor::BridgePoolSocket>(
        io_, connection.bridge_pool->get_id(),
        bridge % 2 ? libvelquor::BridgeProtocol::UDP : libvelquor::BridgeProtocol::TCP, info.route,
        nullptr);
    // Keeps the library socket alive as long as the host, whatever the Socket itself holds.
    library_sockets_.push_back(library_socket);
    info.socket = library_socket;
    auto socket = std::make_shared<Socket>(info);
    BridgeServerDescriptor descriptor;
    descriptor.id = libvelquor::BridgeServerID(bridge);
    descriptor.ipv4.version = 4;
    descriptor.ipv4.ipv4 = 0xC0000200u + static_cast<std::uint32_t>(bridge);
    descriptor.name = QStringLiteral("Bridge %1").arg(bridge);
    socket->bridge_server = std::make_shared<BridgeServer>(descriptor);
    socket->rtt_generator = new RTT_SamplesGenerator(&series_owner_);
    // Read once, so that the samples lie exactly one second apart however long the loop takes.
    const auto now = std::chrono::system_clock::now();
    for (int i = 0; i < samples; ++i) {
      // Repeatable figures that still vary: 7 and 17 share no factor, so 17 different values come
      // before the pattern repeats. Bridge 2 stays within 26 to 42 and starts 28, 35, 42, 32.
      const auto rtt = static_cast<std::uint16_t>(20 + bridge * 3 + (i * 7 + bridge) % 17);
      // Oldest first: three samples are 2, 1 and 0 seconds old.
      socket->rtt_generator->samples.addSample(rtt, now - std::chrono::seconds(samples - 1 - i));
      socket->add_rtt(rtt);
    }
    // The key is the connection's id as an int, the form connectionSockets() looks up.
    sockets_[static_cast<int>(connection.id.value())].push_back(socket);
    return socket;
  }

  // The interface asks for a mutable pointer from a const method; storage_ itself is not const, so
  // the cast is valid for a host not declared const.
  DiskStorage* storage() const override { return const_cast<DiskStorage*>(&storage_); }
  AppsRegistry* appsRegistry() const override { return registry_.get(); }
  AppsModel* appsModel() const override { return nullptr; }
  int communityServersCount() const override { return 0; }
  QAbstractItemModel* communityServersModel() const override { return nullptr; }
  NetworkInterfacesModel* networkInterfaces() const override { return nullptr; }
  LastSessionData* lastSessionData() const override { return nullptr; }
  RemoteConfig* remoteConfig() const override { return nullptr; }
  RemoteBanners* remoteBanners() const override { return nullptr; }
  RemoteSurveys* remoteSurveys() const override { return nullptr; }
  NotificationsReceiver* notificationsReceiver() const override { return nullptr; }
  bool overlayEnabled() const override { return false; }
  bool isStaging() const override { return false; }
  bool isClosing() const override { return false; }
  std::chrono::steady_clock::time_point startTime() const override { return start_; }
  QString statsJson() const override { return {}; }
  // A proxy is reported as present although startProxy() returns false; the divert driver answers
  // below are likewise positive, for any index.
  bool hasProxy() const override { return true; }
  bool startProxy() override { return false; }
  void stopProxy(bool) override {}
  std::optional<int> divertDriver() override { return 1; }
  bool isDivertDriverAvailable(int) override { return true; }
  bool isWinDivertRunning() override { return false; }
  bool isDrWebFirewallRunning() override { return false; }
  bool hasCommandLineOption(const char*) const override { return false; }
  QString eventServiceAddress() const override { return {}; }
  QString portalApiBaseUrl() const override { return {}; }
  bool portalApiViaWscdn() const override { return false; }
  QString accountToken() const override { return {}; }
  std::optional<uint8_t> optimizedPingHint() const override { return std::nullopt; }
  QNetworkAccessManager* networkAccessManager() override { return nullptr; }
  void showErrorDialog(const QString&, const QString&, const QString&) override {}
  void clearNpsClosePending() override {}
  void showDesktopNotification(const QString&, const QString&, std::function<void()>) override {}
  quintptr mainWindowHandle() const override { return 0; }
  std::vector<std::shared_ptr<Connection>> liveConnections() const override { return live_; }
  // A linear search, so its cost grows with the number of connections and is part of any figure
  // that calls it; null for an unknown id.
  std::shared_ptr<Connection> connectionById(int id) const override {
    for (const auto& connection : live_) {
      if (static_cast<int>(connection->id.value()) == id) return connection;
    }
    return nullptr;
  }
  std::vector<std::shared_ptr<Socket>> connectionSockets(int id) const override {
    // A lookup that inserts nothing: a connection without sockets gives an empty list.
    const auto found = sockets_.find(id);
    return found == sockets_.end() ? std::vector<std::shared_ptr<Socket>>{} : found->second;
  }
  std::shared_ptr<ClientBase> clientBase() const override { return nullptr; }
  std::shared_ptr<const NetworkMapView> networkMap() const override { return env_.map; }
  ErrorInterface* errorInterface() const override { return nullptr; }
  // An empty function: a caller must test it before the call, since calling it throws.
  std::function<void(const ScanReport&)> installedAppsScan() const override { return {}; }
  HardwareInfo* hardwareInfo() const override { return nullptr; }

 private:
  // Declared first so that it is destroyed last: the registry and the storage go before the
  // directory is removed.
  QTemporaryDir dir_;
  DiskStorage storage_;
  TestEnvironment env_;
  InitialData data_;
  std::unique_ptr<AppsRegistry> registry_;
  std::vector<std::shared_ptr<Connection>> live_;
  std::map<int, std::vector<std::shared_ptr<Socket>>> sockets_;
  std::shared_ptr<boost::asio::io_context> io_ = std::make_shared<boost::asio::io_context>();
  std::vector<std::shared_ptr<libvelquor::BridgePoolSocket>> library_sockets_;
  QObject series_owner_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
