#pragma once

#include <QFuture>
#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "client/quality/quality_result.h"

class ClientBase;
class Connection;
class EventService;
class QualityEnvironment;
class QualityMeasurement;
struct Socket;
namespace libvelquor {
class BridgePoolSocket;
class NetworkMap;
}  // namespace libvelquor

// One AppConnReport event about one routed connection: a start report once the connection has
// lived its required lifetime, an end report when it closes. It gathers the route pings from the
// routing library's network map, an optional direct round-trip experiment and the connection's
// figures, sends once and emits finished(); its creator deletes it then.
class ConnectionReport : public QObject {
  Q_OBJECT

 public:
  enum Kind : int { Start = 0, End = 1 };
  enum State : int { Created = 0, Initiated = 1, RoutesDefined = 2, PingExperiment = 3, Sent = 4 };

  struct Route {
    std::shared_ptr<Socket> socket;
    std::optional<std::int32_t> ping;
    std::vector<std::uint32_t> pings;
  };

  static constexpr int kDefaultExperimentLimitMs = 1000;

  // `kind`: Start or End. `environment` must outlive the report; null: the report ends at once.
  // `experimentLimitMs` bounds one direct-ping attempt.
  ConnectionReport(EventService* service, int kind, const QualityEnvironment* environment,
                   QObject* parent = nullptr, int experimentLimitMs = kDefaultExperimentLimitMs);
  ~ConnectionReport() override;

  // Starts the report of `connection`; an end report also holds the connection's bridge
  // sockets while it lives. Returns at once.
  void create_and_send(const std::shared_ptr<Connection>& connection,
                       std::vector<std::shared_ptr<libvelquor::BridgePoolSocket>> sockets);

  State state() const { return state_; }
  const QJsonObject& body() const { return body_; }

  // Fills the routes' pings from the network map (routing-library I/O thread).
  static void collect_route_pings(const libvelquor::NetworkMap& map, std::vector<Route>& routes,
                                  std::uint32_t finalServer);

 signals:
  void finished();
  void routes_defined();

 private:
  void define_routes(std::shared_ptr<ClientBase> host, std::vector<Route> routes,
                     std::uint32_t finalServer);
  void on_routes_defined();
  // False when the attempt cannot run (the experiment then ends).
  bool measure_direct_ping();
  void on_direct_ping_sample(std::optional<int> sample);
  void on_quality_measured(const QualityResult& result);
  bool is_busy() const;
  void send();

  QPointer<EventService> service_;
  const QualityEnvironment* const environment_;
  const int experimentLimitMs_;
  Kind kind_;
  QJsonObject body_;
  bool experimentRunning_ = false;
  QualityResult measurement_;
  QualityMeasurement* measurement_task_ = nullptr;
  std::vector<std::shared_ptr<libvelquor::BridgePoolSocket>> sockets_;
  State state_ = Created;
  std::optional<bool> sendDirectRtt_;
  std::optional<int> protocol_;
  std::optional<QHostAddress> destination_;
  std::optional<std::uint16_t> destinationPort_;
  std::uint64_t experimentAttempts_ = 0;
  std::int32_t directMin_ = std::numeric_limits<std::int32_t>::max();
  std::int32_t directMax_ = std::numeric_limits<std::int32_t>::min();
  std::uint64_t directCount_ = 0;
  std::int32_t directSum_ = 0;
  std::mutex routesMutex_;
  std::vector<Route> routes_;
  QFuture<void> task_;
  std::set<std::uint32_t> interfaces_;
};
