#pragma once

#include <QChar>
#include <QHash>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSortFilterProxyModel>

#include <vector>

#include "client/shell/apps_model.h"

class QAbstractItemModel;

// The sorted and filtered view of the program's apps model that a QML page creates (QML type
// "AppsModel"): a case-insensitive search over names and, optionally, tags, a category filter,
// a game-ping-only switch, a checked sort role with the installed/enabled order, and an index
// from initial letters to positions for a letter bar. GUI thread.
class AppsFilterModel : public QSortFilterProxyModel, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  // The list's role numbers read on this type in QML (AppsModel.Enabled): the meta-object names
  // the list's as related, and QML looks enumerations up there too.
  Q_ENUMS(AppsModel::ModelRoles)
  Q_PROPERTY(
      bool sortAscending READ sortAscending WRITE setSortAscending NOTIFY sortAscendingChanged)
  Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
  Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)
  Q_PROPERTY(bool gamePingOnly READ gamePingOnly WRITE setGamePingOnly RESET resetGamePingOnly
                 NOTIFY gamePingOnlyChanged)
  Q_PROPERTY(bool filterSearchTags READ filterSearchTags WRITE setFilterSearchTags RESET
                 resetFilterSearchTags NOTIFY filterSearchTagsChanged)

 public:
  // The roles of the rows, readable by name on the QML type (`AppsModel.CreatedAt`).
  enum ModelRoles {
    Id = AppsModel::Id,
    Name = AppsModel::Name,
    Category = AppsModel::Category,
    Tags = AppsModel::Tags,
    Icon = AppsModel::Icon,
    CreatedAt = AppsModel::CreatedAt,
    Installed = AppsModel::Installed,
    Enabled = AppsModel::Enabled,
    GamePing = AppsModel::GamePing,
  };
  Q_ENUM(ModelRoles)

  // Over the apps model of the shell's QML registration's host (how QML makes it), sorted once
  // QML has set its properties: a sort role set there would sort 3,000 rows a second time.
  explicit AppsFilterModel(QObject* parent = nullptr);
  // Over `source` (may be null), sorted by name at once; it must outlive the filter.
  AppsFilterModel(AppsModel* source, QObject* parent);
  ~AppsFilterModel() override;

  void setSourceModel(QAbstractItemModel* model) override;

  bool sortAscending() const { return sortOrder() == Qt::AscendingOrder; }
  void setSortAscending(bool value);
  const QString& filter() const { return filter_; }
  void setFilter(const QString& value);
  const QString& category() const { return category_; }
  void setCategory(const QString& value);
  bool gamePingOnly() const { return gamePingOnly_; }
  void setGamePingOnly(bool value);
  void resetGamePingOnly();
  bool filterSearchTags() const { return filterSearchTags_; }
  void setFilterSearchTags(bool value);
  void resetFilterSearchTags();

  void classBegin() override {}
  void componentComplete() override;

  Q_INVOKABLE void loadMockedData();
  Q_INVOKABLE void updateAlphabeticalIndexes();
  Q_INVOKABLE int getAlphabeticalIndex(QChar letter) const;

 signals:
  void sortAscendingChanged(bool value);
  void filterChanged(QString value);
  void categoryChanged(QString value);
  void gamePingOnlyChanged(bool value);
  void filterSearchTagsChanged(bool value);
  // A change of the search or the category has taken out the rows it hides and is about to put
  // in those it shows: a view that lays its items out now hands the items of the rows that left
  // to those that come, instead of making new ones for them first.
  void rowsHidden();

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  AppsFilterModel(AppsModel* source, QObject* parent, bool sortNow);
  void checkSortRole();
  bool acceptsRow(int sourceRow, const QModelIndex& sourceParent) const;
  void refilter(const QString& before, const QString& after);

  // The steps of refilter(): the rows leave that the new terms hide, then come those they show.
  enum class Step { None, Leaving, Coming };
  Step step_ = Step::None;
  // By source row during refilter(): shown before it, and accepted by the new terms.
  std::vector<char> shownBefore_;
  mutable std::vector<char> accepted_;

  QPointer<QObject> connections_;
  // The source when it is the program's apps model, whose rows the sort reads directly.
  QPointer<AppsModel> apps_;
  QString filter_;
  QString category_;
  bool filterSearchTags_ = true;
  bool gamePingOnly_ = false;
  QHash<QChar, int> alphabeticalIndex_;
};
