/*
 * A Qt list model that views read through rowCount and data.
 */
#pragma once

#include <QAbstractListModel>

// Active connections grouped by game.
class ConnectionsModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // A non-null parent owns the model and deletes it.
  explicit ConnectionsModel(QObject* parent = nullptr);
  ~ConnectionsModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
