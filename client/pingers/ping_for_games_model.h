#pragma once

#include <QAbstractListModel>

namespace pingforgames {
// Display model of a games-ping result; QML uses its enumerations.
class PingForGamesModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit PingForGamesModel(QObject* parent = nullptr);
  ~PingForGamesModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

}  // namespace pingforgames
