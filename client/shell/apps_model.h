#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

#include <optional>

#include "client/common/name_order.h"
#include "client/common/service_hooks.h"
#include "libvelquor/network_map/ids.h"

class App;
class AppsRegistry;

// Every app of the apps registry as one row: a snapshot of its description taken at the last
// rebuild, with the enabled and installed flags kept current. One instance, owned by the
// program; QML reaches it through apps filter models. GUI thread.
class AppsModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(bool hasEnabledApps READ hasEnabledApps NOTIFY hasEnabledAppsChanged)

 public:
  enum ModelRoles {
    Id = Qt::UserRole + 1,  // 257
    Name,
    Category,
    Tags,
    Icon,
    CreatedAt,
    Installed,
    Enabled,
    GamePing,  // 265
  };
  Q_ENUM(ModelRoles)

  // `registry` answers the login's apps registry (null while there is none); setData and
  // updateInstalled use it.
  explicit AppsModel(std::function<AppsRegistry*()> registry = {}, QObject* parent = nullptr);
  ~AppsModel() override;
  // The hook above, for the check of the one who makes the model.
  ServiceHooks hooks() const { return {{"registry", bool(registry_)}}; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QHash<int, QByteArray> roleNames() const override { return roleNames_; }

  bool hasEnabledApps() const { return hasEnabledApps_; }
  Q_INVOKABLE void loadMockedData() {}

  // Rebuilds every row from the registry, in its enumeration order.
  void resetApps(const AppsRegistry& registry);
  // The app was switched on or off: its row and the enabled set follow.
  void updateAppEnabled(const App& app);
  // Refreshes every row's installed flag from the registry.
  void updateInstalled();

  // What the apps filter models order rows by, read without a QVariant for each value: a sort of
  // the catalogue compares each row about log2(rows) times. `row` must be one of the model's.
  struct OrderValues {
    const QString* name;
    bool installed;
    bool enabled;
  };
  OrderValues orderValues(int row) const {
    const Row& values = rows_[row];
    return {&values.name, values.installed, values.enabled};
  }
  // What the apps filter models search, read the same way: a keystroke in a search filters every
  // row again. `row` must be one of the model's.
  struct FilterValues {
    const QString* name;
    const QString* tags;
    const QString* category;
    bool gamePing;
  };
  FilterValues filterValues(int row) const {
    const Row& values = rows_[row];
    return {&values.name, &values.tags, &values.category, values.gamePing};
  }
  // The names' order, its collation keys kept by row for every view of the model: a page makes a
  // new view at each visit, and the keys of thousands of names cost as much as their sort.
  NameOrder& nameOrder() const {
    if (!names_) names_.emplace();
    return *names_;
  }
  // A new view orders names by the default locale's collation as it is then: the keys of another
  // locale's are dropped.
  void followDefaultLocale() const;

 signals:
  void hasEnabledAppsChanged(bool value);

 private:
  void appendApp(const App& app);
  void settleHasEnabledApps();

  // A row's values, read by role on every filter and sort comparison.
  struct Row {
    qint64 id = 0;
    QString name;
    QString category;
    QString tags;
    QString icon;
    qint64 createdAt = 0;
    bool installed = false;
    bool enabled = false;
    bool gamePing = false;
  };

  std::function<AppsRegistry*()> registry_;
  QVector<Row> rows_;
  QHash<int, QByteArray> roleNames_;
  QHash<int32_t, int> rowIndex_;
  QSet<int32_t> enabled_;
  bool hasEnabledApps_ = false;
  mutable std::optional<NameOrder> names_;
};
