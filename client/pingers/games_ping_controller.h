#pragma once

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/pingers/games_ping_catalogue.h"
#include "client/pingers/ping_for_games_model.h"

class IcmpEcho;
class NetworkInterfacesModel;
class Pinger;
class QTimer;
template <typename T>
class Setting;
struct NetworkInterface;

// Measures the round-trip times from this computer to the datacenters of one game, through every
// usable network interface at once, five servers at a time with five passes each, and keeps the
// last result.
class GamesPingController : public QObject {
  Q_OBJECT
  Q_PROPERTY(pingforgames::PingForGamesModel* pingForGamesModel READ pingForGamesModel CONSTANT)
  Q_PROPERTY(int numServers READ numServers NOTIFY numServersChanged)
  Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
  // Why the last pingContinents or pingCustomRegions did not start, in words for the user; empty
  // when it started.
  Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)

 public:
  struct Timing {
    std::chrono::milliseconds pass_interval{100};
    std::chrono::milliseconds probe_timeout{1000};
    std::chrono::milliseconds final_wait{1000};
  };

  static constexpr int kBatchSize = 5;
  static constexpr int kPasses = 5;

  // `lastResult` is the stored setting of the last result.
  GamesPingController(const GamesPingCatalogue& catalogue, NetworkInterfacesModel& interfaces,
                      IcmpEcho& icmp, Setting<QString>& lastResult, QObject* parent = nullptr);
  ~GamesPingController() override;

  Q_INVOKABLE bool hasCustomRegions(int app_id) const;
  Q_INVOKABLE QJsonArray getContinents(int app_id) const;
  Q_INVOKABLE QJsonArray getCustomRegions(int app_id) const;
  Q_INVOKABLE bool pingContinents(int app_id, const QStringList& continents);
  Q_INVOKABLE bool pingCustomRegions(int app_id, const QList<int>& regions);
  Q_INVOKABLE void stop();
  Q_INVOKABLE bool isRunning() const { return current_result_ != nullptr; }
  Q_INVOKABLE QJsonObject getLastPingResult();

  pingforgames::PingForGamesModel* pingForGamesModel() { return &display_model_; }
  int numServers() const { return num_servers_; }
  int progress() const { return progress_; }
  QString failure() const { return failure_; }

  // Tests shorten the pauses between passes and the wait for late answers.
  void setTiming(const Timing& timing) { timing_ = timing; }

 signals:
  void numServersChanged(int value);
  void progressChanged(int value);
  void failureChanged();
  void finished(QJsonObject result);

 private:
  struct PingStats {
    int min = INT_MAX;
    int max = INT_MIN;
    uint64_t count = 0;
    int sum = 0;
  };
  struct ServerEntry {
    std::shared_ptr<Datacenter> datacenter;
    QHostAddress target;
    std::optional<GamesPingCatalogue::City> city;
    QString region;
    std::vector<Pinger*> pingers;
    std::vector<PingStats> statistics;
  };

  bool startPing(const GamesPingCatalogue::Game& game, std::vector<ServerEntry> entries);
  void onPingTimer();
  void saveResult(const QJsonObject& result);
  std::vector<std::shared_ptr<NetworkInterface>> usableInterfaces() const;
  void recordReply(std::size_t server, std::size_t interface, int rtt);
  Pinger* makePinger(const Datacenter& datacenter);
  ServerEntry entryFor(const std::shared_ptr<Datacenter>& datacenter,
                       const GamesPingCatalogue::City& city, const QString& region) const;
  static QJsonObject serverObject(const ServerEntry& entry);
  void setProgress(int value);
  // Records why a ping did not start (empty: it started); false, for the caller to answer.
  bool refuse(const QString& why);

  const GamesPingCatalogue& catalogue_;
  NetworkInterfacesModel& interfaces_model_;
  IcmpEcho& icmp_;
  Setting<QString>& last_result_setting_;
  Timing timing_;

  int num_servers_ = 0;
  int progress_ = 0;
  QString failure_;
  std::unique_ptr<QJsonObject> current_result_;
  QTimer* tick_timer_ = nullptr;
  std::chrono::steady_clock::time_point start_time_;
  std::vector<ServerEntry> servers_;
  std::vector<std::shared_ptr<NetworkInterface>> interfaces_;
  int batch_start_ = 0;
  int pass_ = 0;
  bool finishing_ = false;
  pingforgames::PingForGamesModel display_model_;
  std::optional<QJsonObject> cached_last_result_;
};
