/*
 * Declares a Qt list model that overrides the two functions QAbstractListModel leaves abstract,
 * the row count and the data.
 */
#pragma once

#include <QAbstractListModel>

// Connections of one application.
class AppConnectionsModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit AppConnectionsModel(QObject* parent = nullptr);
  ~AppConnectionsModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
