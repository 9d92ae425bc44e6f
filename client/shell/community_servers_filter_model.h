#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>

#include "client/routing/community_servers_model.h"

// The sorted and filtered view of the community servers for their page (QML type
// "CommunityServersModel"): a search over server and game names, a genre and a region filter,
// sorted by creation time by default. Wraps the program's community servers model. GUI thread.
class CommunityServersFilterModel : public QSortFilterProxyModel {
  Q_OBJECT
  // The list's role numbers read on this type in QML (CommunityServersModel.CreatedAt): the
  // meta-object names the list's as related, and QML looks enumerations up there too.
  Q_ENUMS(CommunityServersModel::ModelRoles)
  Q_PROPERTY(
      bool sortAscending READ sortAscending WRITE setSortAscending NOTIFY sortAscendingChanged)
  Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
  Q_PROPERTY(QString genre READ genre WRITE setGenre NOTIFY genreChanged)
  Q_PROPERTY(QStringList regions READ regions WRITE setRegions NOTIFY regionsFilterChanged)

 public:
  explicit CommunityServersFilterModel(QObject* parent = nullptr);
  ~CommunityServersFilterModel() override;

  bool sortAscending() const { return sortOrder() == Qt::AscendingOrder; }
  void setSortAscending(bool value);
  const QString& search() const { return search_; }
  void setSearch(const QString& value);
  const QString& genre() const { return genre_; }
  void setGenre(const QString& value);
  QStringList regions() const { return regions_; }
  void setRegions(const QStringList& value);

  Q_INVOKABLE void loadMockedData();

 signals:
  void sortAscendingChanged(bool value);
  void searchChanged(QString value);
  void genreChanged(QString value);
  void regionsFilterChanged(QStringList value);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  QString search_;
  QString genre_;
  QStringList regions_;
};
