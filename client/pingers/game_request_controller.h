#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "client/common/service_hooks.h"
#include "client/netbase/connection_info.h"

class HttpContext;
class ProcessPicker;
class ProcessTable;
class QNetworkReply;
class QSortFilterProxyModel;
struct ProxyConnOwner;

// The user's request to support a game, or a private server of one, sent with a report of the
// processes the user picked and the connections they made while the request form was open.
class GameRequestController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString filter READ filter WRITE setFilter RESET resetFilter NOTIFY filterChanged)
  Q_PROPERTY(QObject* model READ model CONSTANT)
  Q_PROPERTY(int numSelected READ numSelected NOTIFY numSelectedChanged)
  // Requests are numbered from 1 as they are sent: `lastRequestId` is the number of the one sent
  // last, and while `requestCompleted` is delivered `completedRequestId` is the number of the
  // request it answers, so that a sender can tell its own answer from an earlier one's.
  Q_PROPERTY(int lastRequestId READ lastRequestId NOTIFY lastRequestIdChanged)
  Q_PROPERTY(int completedRequestId READ completedRequestId NOTIFY completedRequestIdChanged)
  // While the monitor runs: why the connections of the processes cannot be watched, in words for
  // the user (the request then goes without them); empty while they are watched.
  Q_PROPERTY(QString connectionsUnavailableReason READ connectionsUnavailableReason NOTIFY
                 connectionsUnavailableReasonChanged)
  // Why the form's list of running processes stays empty (routing off, the process monitor
  // refused), in words for the user; empty while the monitor runs or was not asked for.
  Q_PROPERTY(QString processesUnavailableReason READ processesUnavailableReason NOTIFY
                 processesUnavailableReasonChanged)

 public:
  enum Status { Success = 0, TooManyRequests = 1, OtherError = 2 };
  Q_ENUM(Status)

  // What the controller needs of the running capture: whether one runs, and its switch of the
  // intercepted-packet notifications (whose signals the owner connects to the packet slots),
  // which answers why the packets cannot be watched (empty while they are).
  struct Capture {
    std::function<bool()> running;
    std::function<QString(bool)> set_notifications;
    // The hooks above, for the check of the one who gives them.
    ServiceHooks hooks() const {
      return {{"running", bool(running)}, {"set_notifications", bool(set_notifications)}};
    }
  };

  struct ConnectionStats {
    int32_t pid = 0;
    QString imagePath;
    int64_t firstSeen = 0;
    int64_t sentPackets = 0;
    int64_t receivedPackets = 0;
    int64_t sentBytes = 0;
    int64_t receivedBytes = 0;
  };

  GameRequestController(ProcessTable& processes, HttpContext& http, Capture capture,
                        QObject* parent = nullptr);
  ~GameRequestController() override;

  QString filter() const;
  QObject* model() const;
  int numSelected() const;
  int lastRequestId() const { return lastRequestId_; }
  int completedRequestId() const { return completedRequestId_; }
  QString connectionsUnavailableReason() const { return connectionsUnavailableReason_; }
  QString processesUnavailableReason() const { return processesUnavailableReason_; }

  Q_INVOKABLE void startMonitor();
  Q_INVOKABLE void stopMonitor();
  Q_INVOKABLE void clear();
  Q_INVOKABLE bool requestOfficialGame(const QString& official_name,
                                       const QString& official_website,
                                       const QString& regional_block_info = QString());
  Q_INVOKABLE bool requestPrivateServer(const QString& official_name,
                                        const QString& private_server_name,
                                        const QString& private_server_website,
                                        const QString& regional_block_info = QString());

  // A capture thread is about to run (its packet signals are connected to the slots below): its
  // notifications follow the monitoring state.
  void attachCaptureThread();
  ProcessPicker* picker() const { return picker_; }
  // The "processes" array of a request body.
  QJsonArray buildProcessReport() const;

 public slots:
  void setFilter(const QString& val);
  void resetFilter();
  void onOutboundPacket(ProxyConn conn, std::shared_ptr<ProxyConnOwner> conn_owner,
                        int payload_size);
  void onInboundPacket(ProxyConn conn, std::shared_ptr<ProxyConnOwner> conn_owner,
                       int payload_size);
  // What the capture learned after its notifications were switched on: why the packets cannot
  // be watched (empty: they are).
  void onPacketWatchChanged(const QString& refusal);

 signals:
  void filterChanged(QString value);
  void requestCompleted(GameRequestController::Status status, QString error);
  void numSelectedChanged(int val);
  void lastRequestIdChanged(int value);
  void completedRequestIdChanged(int value);
  void connectionsUnavailableReasonChanged(QString value);
  void processesUnavailableReasonChanged(QString value);

 private:
  ConnectionStats& statsFor(const ProxyConn& conn, const ProxyConnOwner& owner);
  void sendRequest(QJsonObject body);
  void onReplyFinished(QNetworkReply* reply, int requestId);
  void setConnectionsUnavailableReason(const QString& reason);
  void setProcessesUnavailableReason(const QString& reason);

  ProcessTable& processes_;
  HttpContext& http_;
  Capture capture_;
  ProcessPicker* picker_;
  QSortFilterProxyModel* proxyModel_;
  std::unordered_map<ProxyConn, ConnectionStats, ConnectionInfoHash> connections_;
  int lastRequestId_ = 0;
  int completedRequestId_ = 0;
  QString connectionsUnavailableReason_;
  QString processesUnavailableReason_;
};
