#include "client/pingers/games_ping_controller.h"

#include <QJsonDocument>
#include <QSet>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <utility>

#include "client/log/log.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/netmap/continent_codes.h"
#include "client/pingers/icmp_pinger.h"
#include "client/pingers/tcp_pinger.h"
#include "client/pingers/udp_pinger.h"
#include "client/settings/setting.h"

namespace {

constexpr std::array<uint8_t, 6> kContinents = {1, 2, 4, 8, 16, 32};
constexpr uint32_t kIcmp = 1;
constexpr uint32_t kTcp = 2;
constexpr uint32_t kUdp = 3;

QString continent_code(uint8_t flags) {
  return QString::fromStdString(continent_code_from_flag(flags));
}

// The lowest continent flag of `flags`; a city without any goes with the last continent.
uint8_t lowest_continent(uint8_t flags) {
  for (uint8_t flag : kContinents) {
    if ((flags & flag) != 0) return flag;
  }
  return kContinents.back();
}

void append_distinct(QJsonArray& names, QSet<QString>& seen, const QString& name) {
  if (seen.contains(name)) return;
  seen.insert(name);
  names.append(name);
}

}  // namespace

GamesPingController::GamesPingController(const GamesPingCatalogue& catalogue,
                                         NetworkInterfacesModel& interfaces, IcmpEcho& icmp,
                                         Setting<QString>& lastResult, QObject* parent)
    : QObject(parent),
      catalogue_(catalogue),
      interfaces_model_(interfaces),
      icmp_(icmp),
      last_result_setting_(lastResult),
      display_model_([this] { return getLastPingResult(); }) {}

GamesPingController::~GamesPingController() = default;

bool GamesPingController::hasCustomRegions(int app_id) const {
  const std::optional<GamesPingCatalogue::Game> game = catalogue_.find_game(app_id);
  return game && !game->ping_regions.empty();
}

QJsonArray GamesPingController::getContinents(int app_id) const {
  const std::optional<GamesPingCatalogue::Game> game = catalogue_.find_game(app_id);
  if (!game || !game->has_game_ping) return {};
  std::array<QJsonArray, kContinents.size()> cities;
  std::array<QSet<QString>, kContinents.size()> seen;
  uint8_t mask = 0;
  for (const std::shared_ptr<Datacenter>& datacenter : game->datacenters) {
    if (!datacenter || !datacenter->is_pingable()) continue;
    const std::optional<GamesPingCatalogue::City> city = catalogue_.find_city(datacenter->city_id);
    if (!city) continue;
    const std::size_t index = continent_index(lowest_continent(city->continent));
    append_distinct(cities[index], seen[index], city->name);
    mask |= city->continent;
  }
  QJsonArray continents;
  for (std::size_t i = 0; i < kContinents.size(); ++i) {
    if ((mask & kContinents[i]) == 0) continue;
    continents.append(
        QJsonObject{{"continent", continent_code(kContinents[i])}, {"cities", cities[i]}});
  }
  return continents;
}

QJsonArray GamesPingController::getCustomRegions(int app_id) const {
  const std::optional<GamesPingCatalogue::Game> game = catalogue_.find_game(app_id);
  if (!game || !game->has_game_ping) return {};
  QJsonArray regions;
  for (const GamesPingCatalogue::PingRegion& region : game->ping_regions) {
    QJsonArray cities;
    QSet<QString> seen;
    for (const std::shared_ptr<Datacenter>& datacenter : region.datacenters) {
      if (!datacenter || !datacenter->is_pingable()) continue;
      if (const auto city = catalogue_.find_city(datacenter->city_id)) {
        append_distinct(cities, seen, city->name);
      }
    }
    regions.append(QJsonObject{{"id", region.id},
                               {"name", region.name},
                               {"continent", continent_code(region.continent)},
                               {"cities", cities}});
  }
  return regions;
}

GamesPingController::ServerEntry GamesPingController::entryFor(
    const std::shared_ptr<Datacenter>& datacenter, const GamesPingCatalogue::City& city,
    const QString& region) const {
  ServerEntry entry;
  entry.datacenter = datacenter;
  entry.target = QHostAddress(qFromBigEndian(datacenter->ping_address));
  entry.city = city;
  entry.region = region;
  return entry;
}

bool GamesPingController::refuse(const QString& why) {
  if (why != failure_) {
    failure_ = why;
    emit failureChanged();
  }
  return false;
}

bool GamesPingController::pingContinents(int app_id, const QStringList& continents) {
  if (isRunning()) return refuse(tr("A ping test is already running: wait for its end."));
  const std::optional<GamesPingCatalogue::Game> game = catalogue_.find_game(app_id);
  if (!game || !game->has_game_ping) return refuse(tr("This game has no servers to ping."));
  uint8_t mask = 0;
  for (const QString& code : continents) mask |= continent_flag_from_code(code.toStdString());
  std::vector<ServerEntry> entries;
  for (const std::shared_ptr<Datacenter>& datacenter : game->datacenters) {
    if (!datacenter || !datacenter->is_pingable()) continue;
    const std::optional<GamesPingCatalogue::City> city = catalogue_.find_city(datacenter->city_id);
    if (!city || (city->continent & mask) == 0) continue;
    entries.push_back(entryFor(datacenter, *city, QString()));
  }
  if (entries.empty()) {
    if (log_exists()) log_error("[GamesPing] No servers to ping (continent filter)");
    return refuse(tr("None of this game's servers on the chosen continents can be pinged."));
  }
  return startPing(*game, std::move(entries));
}

bool GamesPingController::pingCustomRegions(int app_id, const QList<int>& regions) {
  if (isRunning()) return refuse(tr("A ping test is already running: wait for its end."));
  const std::optional<GamesPingCatalogue::Game> game = catalogue_.find_game(app_id);
  if (!game || !game->has_game_ping) return refuse(tr("This game has no servers to ping."));
  const QSet<int> chosen(regions.begin(), regions.end());
  std::vector<ServerEntry> entries;
  for (const GamesPingCatalogue::PingRegion& region : game->ping_regions) {
    if (!chosen.contains(region.id)) continue;
    for (const std::shared_ptr<Datacenter>& datacenter : region.datacenters) {
      if (!datacenter || !datacenter->is_pingable()) continue;
      const auto city = catalogue_.find_city(datacenter->city_id);
      if (city) entries.push_back(entryFor(datacenter, *city, region.name));
    }
  }
  if (entries.empty()) {
    if (log_exists()) log_error("[GamesPing] No servers to ping (custom regions filter)");
    return refuse(tr("None of this game's servers in the chosen regions can be pinged."));
  }
  return startPing(*game, std::move(entries));
}

std::vector<std::shared_ptr<NetworkInterface>> GamesPingController::usableInterfaces() const {
  std::vector<std::shared_ptr<NetworkInterface>> usable;
  for (const std::shared_ptr<NetworkInterface>& entry : interfaces_model_.interfaces()) {
    if (entry && !entry->bindAddress().isNull()) usable.push_back(entry);
  }
  if (usable.empty()) {
    if (std::shared_ptr<NetworkInterface> first = interfaces_model_.firstActiveInterface()) {
      usable.push_back(std::move(first));
    }
  }
  return usable;
}

void GamesPingController::setProgress(int value) {
  if (value == progress_) return;
  progress_ = value;
  emit progressChanged(value);
}

bool GamesPingController::startPing(const GamesPingCatalogue::Game& game,
                                    std::vector<ServerEntry> entries) {
  interfaces_ = usableInterfaces();
  if (interfaces_.empty()) {
    if (log_exists()) log_error("[GamesPing] No active network interfaces found");
    return refuse(tr("No network interface is up with an address to ping from."));
  }
  refuse(QString());
  servers_ = std::move(entries);
  const int count = static_cast<int>(servers_.size());
  if (count != num_servers_) {
    num_servers_ = count;
    emit numServersChanged(count);
  }
  setProgress(0);
  if (log_exists()) {
    log_info_format(make_log_format("[GamesPing] Start - %1% servers to ping") % count);
  }

  start_time_ = std::chrono::steady_clock::now();
  current_result_ = std::make_unique<QJsonObject>();
  batch_start_ = 0;
  pass_ = 0;
  finishing_ = false;

  QJsonArray interfaces;
  for (const std::shared_ptr<NetworkInterface>& entry : interfaces_) {
    interfaces.append(QJsonObject{{"name", entry->name}, {"isp", entry->isp}});
  }
  current_result_->insert(QStringLiteral("interfaces"), interfaces);
  current_result_->insert(
      QStringLiteral("timestamp"),
      static_cast<qint64>(std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count()));
  current_result_->insert(QStringLiteral("appId"), game.id);
  current_result_->insert(QStringLiteral("appName"), game.name);

  tick_timer_ = new QTimer(this);
  tick_timer_->setSingleShot(true);
  connect(tick_timer_, &QTimer::timeout, this, &GamesPingController::onPingTimer);
  tick_timer_->start(0);
  return true;
}

Pinger* GamesPingController::makePinger(const Datacenter& datacenter) {
  switch (datacenter.ping_protocol) {
    case kIcmp:
      return new IcmpPinger(icmp_, this);
    case kTcp: {
      auto* pinger = new TcpPinger(this);
      pinger->setPort(datacenter.ping_port);
      return pinger;
    }
    case kUdp: {
      auto* pinger = new UdpPinger(datacenter.ping_port, this);
      pinger->payload = QByteArray(reinterpret_cast<const char*>(datacenter.payload.data()),
                                   static_cast<qsizetype>(datacenter.payload.size()));
      return pinger;
    }
    default:
      return nullptr;
  }
}

void GamesPingController::onPingTimer() {
  if (finishing_) {
    stop();
    return;
  }
  if (pass_ >= kPasses) {
    batch_start_ += kBatchSize;
    pass_ = 0;
  }
  const int count = static_cast<int>(servers_.size());
  setProgress(std::min(100, (batch_start_ + pass_) * 500 / (count * kPasses)));

  if (batch_start_ >= count) {
    if (log_exists()) log_debug("[GamesPing] Waiting for the remaining pings...");
    finishing_ = true;
    tick_timer_->start(timing_.final_wait);
    return;
  }

  const int batch_end = std::min(count, batch_start_ + kBatchSize);
  if (log_exists()) {
    log_debug_format(make_log_format("[GamesPing] Ping servers %1%..%2% (%3% / %4%)") %
                     batch_start_ % batch_end % (pass_ + 1) % kPasses);
  }
  for (int s = batch_start_; s < batch_end; ++s) {
    ServerEntry& entry = servers_[static_cast<std::size_t>(s)];
    if (entry.statistics.empty()) {
      entry.statistics.assign(interfaces_.size(), PingStats{});
      for (std::size_t i = 0; i < interfaces_.size(); ++i) {
        Pinger* pinger = makePinger(*entry.datacenter);
        if (pinger == nullptr) continue;
        const QHostAddress bind = interfaces_[i]->bindAddress();
        if (!bind.isNull()) pinger->bindAddress = bind;
        connect(pinger, &Pinger::success, this,
                [this, server = static_cast<std::size_t>(s), i](int rtt, int) {
                  recordReply(server, i, rtt);
                });
        entry.pingers.push_back(pinger);
      }
    }
    for (Pinger* pinger : entry.pingers) pinger->ping(entry.target, timing_.probe_timeout);
  }
  ++pass_;
  tick_timer_->start(timing_.pass_interval);
}

void GamesPingController::recordReply(std::size_t server, std::size_t interface, int rtt) {
  if (!isRunning() || server >= servers_.size()) return;
  std::vector<PingStats>& statistics = servers_[server].statistics;
  if (interface >= statistics.size()) return;
  PingStats& stats = statistics[interface];
  // The pingers count whole milliseconds, and a result's 0 stands for no reply: an answer that
  // came back within the first millisecond (a server on this machine or next to it) counts as
  // 1 ms, or the server would show as one that never answered.
  rtt = std::max(rtt, 1);
  stats.min = std::min(stats.min, rtt);
  stats.max = std::max(stats.max, rtt);
  ++stats.count;
  stats.sum += rtt;
}

QJsonObject GamesPingController::serverObject(const ServerEntry& entry) {
  QJsonArray per_interface;
  for (const PingStats& stats : entry.statistics) {
    const bool any = stats.count > 0;
    per_interface.append(QJsonObject{
        {"minPing", any ? stats.min : 0},
        {"maxPing", any ? stats.max : 0},
        {"avgPing",
         any ? static_cast<int>(static_cast<double>(stats.sum) / static_cast<double>(stats.count))
             : 0}});
  }
  const GamesPingCatalogue::City city = entry.city.value_or(GamesPingCatalogue::City{});
  return QJsonObject{{"dcId", static_cast<qint64>(entry.datacenter->id.value())},
                     {"country", city.country_code},
                     {"region", entry.region},
                     {"city", city.name},
                     {"alias", QString::fromStdString(entry.datacenter->alias)},
                     {"continent", continent_code(city.continent)},
                     {"pingPerInterface", per_interface}};
}

void GamesPingController::stop() {
  if (!isRunning()) return;
  if (log_exists()) log_info("[GamesPing] Stop");
  tick_timer_->stop();
  tick_timer_->deleteLater();
  tick_timer_ = nullptr;
  QJsonArray servers;
  for (ServerEntry& entry : servers_) {
    // Answers still on their way must not reach a run started before the pingers are gone.
    for (Pinger* pinger : entry.pingers) {
      pinger->disconnect(this);
      pinger->deleteLater();
    }
    entry.pingers.clear();
    servers.append(serverObject(entry));
  }
  servers_.clear();
  interfaces_.clear();
  std::unique_ptr<QJsonObject> result = std::move(current_result_);
  const auto elapsed = std::chrono::steady_clock::now() - start_time_;
  result->insert(
      QStringLiteral("duration"),
      static_cast<qint64>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() /
                          1000000));
  result->insert(QStringLiteral("servers"), servers);
  saveResult(*result);
  emit finished(*result);
}

void GamesPingController::saveResult(const QJsonObject& result) {
  if (result.value(QLatin1String("appId")).toInt() <= 0) {
    if (log_exists()) log_error("[GamesPing] Cannot save: invalid app id");
    return;
  }
  cached_last_result_ = result;
  last_result_setting_.set_value(
      QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact)));
}

QJsonObject GamesPingController::getLastPingResult() {
  if (cached_last_result_) return *cached_last_result_;
  cached_last_result_ = QJsonObject();
  const QString text = last_result_setting_.value();
  if (text.isEmpty()) return {};
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
  if (document.isObject()) {
    cached_last_result_ = document.object();
    return *cached_last_result_;
  }
  if (log_exists()) log_warning("[GamesPing] Invalid last ping data");
  return {};
}
