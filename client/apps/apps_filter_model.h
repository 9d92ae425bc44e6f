#pragma once

#include <QSortFilterProxyModel>

// Sorting and filtering view of the applications list.
class AppsFilterModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit AppsFilterModel(QObject* parent = nullptr);
  ~AppsFilterModel() override;
};
