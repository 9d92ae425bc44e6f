#include "client/quality/routes_details_model.h"

RoutesDetailsModel::RoutesDetailsModel(QObject* parent)
    : QAbstractListModel(parent),
      ping_series_(new RTT_SamplesGenerator(this)),
      sma_ping_series_(new RTT_SamplesGenerator(this)) {}

int RoutesDetailsModel::rowCount(const QModelIndex&) const { return 0; }

QVariant RoutesDetailsModel::data(const QModelIndex&, int) const { return {}; }

QStringList RoutesDetailsModel::networkInterfaces() const { return {tr("All")}; }

void RoutesDetailsModel::setNetworkInterfaceListIndex(int index) {
  if (interface_index_ == index) return;
  interface_index_ = index;
  emit networkInterfaceListIndexChanged(index);
  emit pingSeriesChanged();
  emit smaPingSeriesChanged();
  emit chartRoutesIndexesChanged();
}

QString RoutesDetailsModel::getRouteName(int) const { return {}; }

RTT_SamplesGenerator* RoutesDetailsModel::getRouteSeries(int) const { return nullptr; }
