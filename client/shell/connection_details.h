#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>

#include "client/quality/routes_details_model.h"

class AppControllerHost;
class Connection;
struct Socket;

// The details view of one live connection (QML type "ConnectionDetailsModel"): set
// `connectionId` once to a live connection's id; the figures refresh every second from then on,
// also after the connection closed. GUI thread.
class ConnectionDetails : public QObject {
  Q_OBJECT
  Q_PROPERTY(int connectionId READ connectionId WRITE setConnectionId RESET resetConnectionId NOTIFY
                 connectionIdChanged)
  Q_PROPERTY(QString velquorServer READ velquorServer NOTIFY velquorServerChanged)
  Q_PROPERTY(QString gameServer READ gameServer NOTIFY gameServerChanged)
  Q_PROPERTY(QString duration READ duration NOTIFY durationChanged)
  Q_PROPERTY(QString protocol READ protocol NOTIFY protocolChanged)
  Q_PROPERTY(int port READ port NOTIFY portChanged)
  Q_PROPERTY(int minPing READ minPing NOTIFY minPingChanged)
  Q_PROPERTY(int maxPing READ maxPing NOTIFY maxPingChanged)
  Q_PROPERTY(int avgPing READ avgPing NOTIFY avgPingChanged)
  Q_PROPERTY(int lastPing READ lastPing NOTIFY lastPingChanged)
  // The connection has a ping sample: the four figures above are measured values then, 0 ms
  // among them (a loopback peer answers within the millisecond); before that they are 0 only
  // because nothing was measured.
  Q_PROPERTY(bool pingMeasured READ pingMeasured NOTIFY pingMeasuredChanged)
  Q_PROPERTY(quint64 bytesSent READ bytesSent NOTIFY bytesSentChanged)
  Q_PROPERTY(quint64 bytesReceived READ bytesReceived NOTIFY bytesReceivedChanged)
  Q_PROPERTY(quint64 bytesSentPerSecond READ bytesSentPerSecond NOTIFY bytesSentPerSecondChanged)
  Q_PROPERTY(quint64 bytesReceivedPerSecond READ bytesReceivedPerSecond NOTIFY
                 bytesReceivedPerSecondChanged)
  Q_PROPERTY(int packetLoss READ packetLoss NOTIFY packetLossChanged)
  // Nothing measures a connection's packet loss yet: views show that it is unknown rather than
  // a loss of 0 %.
  Q_PROPERTY(bool packetLossMeasured READ packetLossMeasured CONSTANT)
  Q_PROPERTY(int jitter READ jitter NOTIFY jitterChanged)
  Q_PROPERTY(bool usesMultiInternet READ usesMultiInternet NOTIFY usesMultiInternetChanged)
  Q_PROPERTY(int numActiveNetworkInterfaces READ numActiveNetworkInterfaces NOTIFY
                 numActiveNetworkInterfacesChanged)
  Q_PROPERTY(RoutesDetailsModel* routes READ routes CONSTANT)

 public:
  explicit ConnectionDetails(QObject* parent = nullptr);
  ~ConnectionDetails() override;

  int connectionId() const { return connectionId_; }
  const QString& velquorServer() const { return velquorServer_; }
  const QString& gameServer() const { return gameServer_; }
  const QString& duration() const { return duration_; }
  const QString& protocol() const { return protocol_; }
  int port() const { return port_; }
  int minPing() const { return minPing_; }
  int maxPing() const { return maxPing_; }
  int avgPing() const { return avgPing_; }
  int lastPing() const { return lastPing_; }
  bool pingMeasured() const { return pingMeasured_; }
  quint64 bytesSent() const { return bytesSent_; }
  quint64 bytesReceived() const { return bytesReceived_; }
  quint64 bytesSentPerSecond() const { return bytesSentPerSecond_; }
  quint64 bytesReceivedPerSecond() const { return bytesReceivedPerSecond_; }
  int packetLoss() const { return 0; }
  bool packetLossMeasured() const { return false; }
  int jitter() const { return jitter_; }
  bool usesMultiInternet() const { return usesMultiInternet_; }
  int numActiveNetworkInterfaces() const { return numActiveNetworkInterfaces_; }
  RoutesDetailsModel* routes() const { return routes_; }

  Q_INVOKABLE void loadMockedData() {}

  // One refresh tick (the timer's); public for tests.
  void update();

 public slots:
  void setConnectionId(int id);
  void resetConnectionId();

 signals:
  void connectionIdChanged(int id);
  void velquorServerChanged();
  void gameServerChanged();
  void durationChanged();
  void protocolChanged();
  void portChanged();
  void minPingChanged();
  void maxPingChanged();
  void avgPingChanged();
  void lastPingChanged();
  void pingMeasuredChanged();
  void bytesSentChanged();
  void bytesReceivedChanged();
  void bytesSentPerSecondChanged();
  void bytesReceivedPerSecondChanged();
  void packetLossChanged();
  void jitterChanged();
  void usesMultiInternetChanged();
  void numActiveNetworkInterfacesChanged();
  // At each refresh tick, before the figures change: what changes with them (the ping chart's
  // new points) goes into the frame they take.
  void refreshed();

 private:
  void startTracking();
  void onSocketCreated(const std::shared_ptr<Socket>& socket);
  void onSocketClosed(const std::shared_ptr<Socket>& socket);
  template <typename T>
  void assign(T& member, const T& value, void (ConnectionDetails::*signal)()) {
    if (member == value) return;
    member = value;
    emit(this->*signal)();
  }

  QPointer<AppControllerHost> host_;
  std::shared_ptr<Connection> connection_;
  int connectionId_ = -1;
  QString velquorServer_;
  QString gameServer_;
  QString duration_;
  QString protocol_;
  int port_ = 0;
  int minPing_ = 0;
  int maxPing_ = 0;
  int avgPing_ = 0;
  int lastPing_ = 0;
  bool pingMeasured_ = false;
  quint64 bytesSent_ = 0;
  quint64 bytesReceived_ = 0;
  quint64 bytesSentPerSecond_ = 0;
  quint64 bytesReceivedPerSecond_ = 0;
  int jitter_ = 0;
  bool usesMultiInternet_ = false;
  int numActiveNetworkInterfaces_ = 0;
  RoutesDetailsModel* routes_;
  QPointer<QTimer> timer_;
};
