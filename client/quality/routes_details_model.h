#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

#include "client/pingers/rtt_samples.h"

class RTT_SamplesAggregator;
struct Socket;

// The routes of one proxied connection for the connection-details view: one row per bridge
// socket the routing library opened for it (newest first, never removed) with its server,
// state, transport, interface, age, traffic, jitter and pings; beside the table, the chart's
// data: the interfaces the routes use, the one the chart follows, a merged ping series over the
// open routes of that interface with its moving average, and the rows the chart draws.
// GUI thread; fed by the connection details it belongs to.
class NetworkInterfacesModel;

class RoutesDetailsModel : public QAbstractTableModel {
  Q_OBJECT
  Q_PROPERTY(QStringList networkInterfaces READ networkInterfaces NOTIFY networkInterfacesChanged)
  Q_PROPERTY(int networkInterfaceListIndex READ networkInterfaceListIndex WRITE
                 setNetworkInterfaceListIndex NOTIFY networkInterfaceListIndexChanged)
  Q_PROPERTY(RTT_SamplesGenerator* pingSeries READ pingSeries NOTIFY pingSeriesChanged)
  Q_PROPERTY(RTT_SamplesGenerator* smaPingSeries READ smaPingSeries NOTIFY smaPingSeriesChanged)
  Q_PROPERTY(QList<int> chartRoutesIndexes READ chartRoutesIndexes NOTIFY chartRoutesIndexesChanged)

 public:
  enum ModelRoles { Established = Qt::UserRole };
  Q_ENUM(ModelRoles)

  static constexpr int kColumns = 13;

  // `interfaces` (the program's interfaces model, may be null) names the routes' interfaces; it
  // must outlive the model.
  explicit RoutesDetailsModel(NetworkInterfacesModel* interfaces = nullptr,
                              QObject* parent = nullptr);
  ~RoutesDetailsModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QHash<int, QByteArray> roleNames() const override;

  QStringList networkInterfaces() const;
  int networkInterfaceListIndex() const { return networkInterfaceListIndex_; }
  void setNetworkInterfaceListIndex(int index);
  RTT_SamplesGenerator* pingSeries() const;
  RTT_SamplesGenerator* smaPingSeries() const;
  QList<int> chartRoutesIndexes() const { return chartRoutesIndexes_; }

  Q_INVOKABLE QString getRouteName(int pos) const;
  Q_INVOKABLE RTT_SamplesGenerator* getRouteSeries(int pos) const;

  // A new route of the connection (row 0 from now on).
  void addRoute(const std::shared_ptr<Socket>& socket);
  // A route of the connection closed: its row takes its closing values and stays.
  void onRouteClosed(const std::shared_ptr<Socket>& socket);
  // Rebuilds the chart's series for the chosen interface.
  void rebuildPingSeries();
  // Refreshes the live columns of the open routes.
  void updateRoutes();

  // The chosen interface's index; 0: all interfaces.
  int selectedInterfaceIndex() const { return selectedInterfaceIndex_; }

 signals:
  void networkInterfacesChanged(const QStringList& items);
  void networkInterfaceListIndexChanged(int index);
  void pingSeriesChanged(RTT_SamplesGenerator* series);
  void smaPingSeriesChanged(RTT_SamplesGenerator* series);
  void chartRoutesIndexesChanged(const QList<int>& indexes);

 private:
  NetworkInterfacesModel* const networkInterfaces_;

  struct RouteRow {
    QString serverName;
    QString protocol;
    QString interfaceName;
    QString duration;
    std::uint64_t bytesSent = 0;
    std::uint64_t bytesReceived = 0;
    int jitter = 0;
    int averagePing = 0;
    int minPing = 0;
    int maxPing = 0;
    int lastPing = 0;
  };
  struct InterfaceEntry {
    int index = 0;
    QString name;
  };

  static QString routeProtocolText(const Socket& socket);
  void updateRouteRow(const Socket& socket, RouteRow& row);
  bool isRouteOnSelectedInterface(const Socket& socket) const;
  void updateChartRoutesIndexes();

  QHash<int, QByteArray> roleNames_;
  std::vector<std::shared_ptr<Socket>> routeSockets_;
  std::vector<RouteRow> routeRows_;
  int selectedInterfaceIndex_ = 0;
  int networkInterfaceListIndex_ = 0;
  RTT_SamplesAggregator* aggregator_ = nullptr;
  QList<int> chartRoutesIndexes_;
  std::vector<InterfaceEntry> interfaces_;
};
