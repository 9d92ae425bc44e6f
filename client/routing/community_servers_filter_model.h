#pragma once

#include <QSortFilterProxyModel>

// Sorting and filtering view of the community servers.
class CommunityServersFilterModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit CommunityServersFilterModel(QObject* parent = nullptr);
  ~CommunityServersFilterModel() override;
};
