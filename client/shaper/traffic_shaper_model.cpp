#include "client/shaper/traffic_shaper_model.h"

TrafficShaperModel::TrafficShaperModel(QObject* parent) : QAbstractListModel(parent) {}

TrafficShaperModel::~TrafficShaperModel() = default;

int TrafficShaperModel::rowCount(const QModelIndex& parent) const {
  Q_UNUSED(parent);
  return 0;
}

QVariant TrafficShaperModel::data(const QModelIndex&, int) const { return {}; }
