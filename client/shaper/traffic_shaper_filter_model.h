#pragma once

#include <QSortFilterProxyModel>
#include <QString>

#include "client/common/name_order.h"
#include "client/shaper/traffic_shaper_model.h"

// The traffic-shaper page's view of the process list: a view-mode filter (all, running, own
// priorities), a case-insensitive name search and an order that keeps optimized processes on top
// in either direction. It republishes the list's totals and counts the optimized rows it shows.
// Made with the list as its QObject parent. GUI thread.
class TrafficShaperFilterModel : public QSortFilterProxyModel {
  Q_OBJECT
  Q_PROPERTY(qulonglong totDownloadSpeed READ totDownloadSpeed NOTIFY totDownloadSpeedChanged)
  Q_PROPERTY(qulonglong totUploadSpeed READ totUploadSpeed NOTIFY totUploadSpeedChanged)
  Q_PROPERTY(int numBlockedRules READ numBlockedRules NOTIFY numBlockedRulesChanged)
  Q_PROPERTY(int numOptimized READ numOptimized NOTIFY numOptimizedChanged)
  Q_PROPERTY(TrafficShaperModel::ViewMode viewMode READ viewMode WRITE setViewMode RESET
                 resetViewMode NOTIFY viewModeChanged)
  Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
  Q_PROPERTY(
      bool sortAscending READ sortAscending WRITE setSortAscending NOTIFY sortAscendingChanged)
  Q_PROPERTY(bool customRulesEnabled READ customRulesEnabled NOTIFY customRulesEnabledChanged)

 public:
  explicit TrafficShaperFilterModel(TrafficShaperModel* source);

  qulonglong totDownloadSpeed() const { return totDownloadSpeed_; }
  qulonglong totUploadSpeed() const { return totUploadSpeed_; }
  int numBlockedRules() const { return numBlockedRules_; }
  int numOptimized() const { return numOptimized_; }
  TrafficShaperModel::ViewMode viewMode() const { return viewMode_; }
  QString search() const { return search_; }
  bool sortAscending() const { return sortOrder() == Qt::AscendingOrder; }
  bool customRulesEnabled() const { return customRulesEnabled_; }

  void setSearch(const QString& text);
  void setSortAscending(bool asc);

  // Forwarded unchanged to the list: the index must be one of the list's (map it first).
  Q_INVOKABLE bool setRule(QModelIndex index, int policy, uint dl_limit, uint ul_limit);
  Q_INVOKABLE bool resetRules();
  // The source's reason for its latest refused or unsaved rule change.
  Q_INVOKABLE QString ruleRefusal() const;

 public slots:
  void setViewMode(TrafficShaperModel::ViewMode val);
  void resetViewMode();

 signals:
  void totDownloadSpeedChanged(qulonglong value);
  void totUploadSpeedChanged(qulonglong value);
  void numBlockedRulesChanged(int value);
  void numOptimizedChanged(int value);
  void viewModeChanged(TrafficShaperModel::ViewMode value);
  void sortAscendingChanged(bool value);
  void searchChanged(QString value);
  void customRulesEnabledChanged(bool enable);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  void updateNumOptimized();
  void updateCustomRulesEnabled();
  void postUpdateNumOptimized();
  void postUpdateCustomRulesEnabled();
  // Whether row `left`'s name sorts before row `right`'s, as QString::localeAwareCompare orders
  // them.
  bool nameLessThan(int left, int right) const;

  qulonglong totDownloadSpeed_ = 0;
  qulonglong totUploadSpeed_ = 0;
  int numBlockedRules_ = 0;
  int numOptimized_ = 0;
  TrafficShaperModel* source_;
  TrafficShaperModel::ViewMode viewMode_ = TrafficShaperModel::ModeAll;
  QString search_;
  bool customRulesEnabled_ = false;
  // The names' order, from collation keys kept by the list's row.
  NameOrder names_;
};
