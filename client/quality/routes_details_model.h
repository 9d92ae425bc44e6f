#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QStringList>

#include "client/pingers/rtt_samples.h"

// Stand-in of a connection's routes details model until the connection-quality issue lands it:
// the members the ping-details chart and its interface picker read, with no routes behind them.
// Replaced whole by the real model.
class RoutesDetailsModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(QStringList networkInterfaces READ networkInterfaces NOTIFY networkInterfacesChanged)
  Q_PROPERTY(int networkInterfaceListIndex READ networkInterfaceListIndex WRITE
                 setNetworkInterfaceListIndex NOTIFY networkInterfaceListIndexChanged)
  Q_PROPERTY(RTT_SamplesGenerator* pingSeries READ pingSeries NOTIFY pingSeriesChanged)
  Q_PROPERTY(RTT_SamplesGenerator* smaPingSeries READ smaPingSeries NOTIFY smaPingSeriesChanged)
  Q_PROPERTY(QList<int> chartRoutesIndexes READ chartRoutesIndexes NOTIFY chartRoutesIndexesChanged)

 public:
  explicit RoutesDetailsModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  QStringList networkInterfaces() const;
  int networkInterfaceListIndex() const { return interface_index_; }
  void setNetworkInterfaceListIndex(int index);
  RTT_SamplesGenerator* pingSeries() const { return ping_series_; }
  RTT_SamplesGenerator* smaPingSeries() const { return sma_ping_series_; }
  QList<int> chartRoutesIndexes() const { return {}; }

  Q_INVOKABLE QString getRouteName(int row) const;
  Q_INVOKABLE RTT_SamplesGenerator* getRouteSeries(int row) const;

 signals:
  void networkInterfacesChanged();
  void networkInterfaceListIndexChanged(int index);
  void pingSeriesChanged();
  void smaPingSeriesChanged();
  void chartRoutesIndexesChanged();

 private:
  int interface_index_ = 0;
  RTT_SamplesGenerator* ping_series_;
  RTT_SamplesGenerator* sma_ping_series_;
};
