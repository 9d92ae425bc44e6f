#pragma once

#include <QAbstractListModel>

// Processes with traffic-shaping rules; QML uses its enumerations.
class TrafficShaperModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit TrafficShaperModel(QObject* parent = nullptr);
  ~TrafficShaperModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
