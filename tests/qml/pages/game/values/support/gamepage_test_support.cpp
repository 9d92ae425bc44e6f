// Test-only services of the game page suite: the controllers the pages read, registered under
// their module names as recording doubles written in QML (fakes/), the final-server list of the
// server picker over the program's own list and filter models, the interface choices of the
// diagram, and the harness's helpers (snackbars shown, pictures).
#include <QtQml/qqml.h>
#include <QAbstractListModel>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QVariantMap>

#include <memory>
#include <vector>

#include "client/http/track_reasons.h"
#include "client/netmap/continent_codes.h"
#include "client/netmap/final_server.h"
#include "client/routing/fs_list_model.h"
#include "client/routing/fs_selection_controller.h"
#include "client/ui/font_substitutions.h"
#include "tests/qml/item_image.h"

namespace {

// The server picker's list: the program's final-server list under its continent and text filter,
// filled by the test. The continents are those of the listed servers, in the fixed order.
class TestFsSelection : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* servers READ servers CONSTANT)
  Q_PROPERTY(QString selectedContinent READ selectedContinent WRITE setSelectedContinent NOTIFY
                 selectedContinentChanged)
  Q_PROPERTY(
      QString serversFilter READ serversFilter WRITE setServersFilter NOTIFY serversFilterChanged)
  Q_PROPERTY(QJsonArray continents READ continents NOTIFY continentsChanged)

 public:
  explicit TestFsSelection(QObject* parent = nullptr)
      : QObject(parent), servers_(new FsSelectionController::ServersFilterModel(this)) {
    // An empty load gives the filter a source model from the start, so rowCount() and the QML
    // views work before the test supplies rows.
    load({});
  }

  QObject* servers() const { return servers_; }
  QString selectedContinent() const {
    // The filter holds the selection as a flag, so the getter converts it back to a code; no
    // separate string can drift from the filter's state.
    return QString::fromStdString(continent_code_from_flag(servers_->continent_filter()));
  }
  void setSelectedContinent(const QString& code) {
    servers_->set_continent_filter(continent_flag_from_code(code.toStdString()));
    // Sends the code read back through the filter rather than the argument, so listeners get what
    // the getter returns. The signal goes out even when the selection stays the same.
    emit selectedContinentChanged(selectedContinent());
  }
  QString serversFilter() const { return servers_->text_filter(); }
  void setServersFilter(const QString& text) {
    servers_->set_text_filter(text);
    emit serversFilterChanged(text);
  }
  const QJsonArray& continents() const { return continents_; }

  // Rows {id, name, continent ("EU" ...), countryCode, ping (0: none)}.
  Q_INVOKABLE void load(const QVariantList& rows) {
    // Replaces the whole list at each call. The continent and text filters are left as they were,
    // so a selection made earlier also applies to the new rows.
    std::vector<FsListModel::Entry> entries;
    uint8_t present = 0;
    for (const QVariant& value : rows) {
      const QVariantMap row = value.toMap();
      auto fs = std::make_shared<FinalServer>();
      fs->id = libvelquor::FinalServerID(row.value(QStringLiteral("id")).toInt());
      fs->name = row.value(QStringLiteral("name")).toString();
      fs->continent =
          continent_flag_from_code(row.value(QStringLiteral("continent")).toString().toStdString());
      fs->country_code = row.value(QStringLiteral("countryCode")).toString().toStdString();
      // Gathers the continents of all rows as bits of one mask; several servers on one continent
      // set the same bit and yield one entry below.
      present |= fs->continent;
      entries.push_back({fs, row.value(QStringLiteral("ping")).toInt()});
    }
    auto* source = new FsListModel(std::move(entries), this);
    // The filter moves to the new source before the old one is deleted, so it never refers to a
    // destroyed model. On the first call source_ is null and the delete does nothing.
    servers_->setSourceModel(source);
    delete source_;
    source_ = source;
    QJsonArray continents;
    // The order comes from this array, not from the rows: rows in EU, NA, EU give the entries NA,
    // EU.
    for (const char* code : {"NA", "SA", "EU", "AS", "AF", "OC"}) {
      if (present & continent_flag_from_code(code))
        continents.append(QJsonObject{{QStringLiteral("regionCode"), QString::fromLatin1(code)}});
    }
    continents_ = continents;
    emit continentsChanged(continents_);
  }

  // Counts the rows left after filtering, not the rows loaded.
  Q_INVOKABLE int rowCount() const { return servers_->rowCount(); }

 signals:
  void selectedContinentChanged(QString value);
  void serversFilterChanged(QString value);
  void continentsChanged(QJsonArray value);

 private:
  // A child of this object, set once in the constructor; load() changes its source, not the
  // pointer, which lets `servers` be CONSTANT.
  FsSelectionController::ServersFilterModel* servers_;
  FsListModel* source_ = nullptr;
  QJsonArray continents_;
};

// The diagram's interface choices: "All", then the names the test gives.
class TestInterfacesModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    // A flat list, so a valid parent has no rows. The extra row is "All": without names the model
    // still has one row, with two names it has three.
    return parent.isValid() ? 0 : static_cast<int>(names_.size()) + 1;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    // Answers only the role that roleNames() publishes; the number in both places must stay the
    // same or delegates read nothing.
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::UserRole + 1) return {};
    // Names are shifted by one behind "All": row 2 reads names_[1].
    return index.row() == 0 ? QStringLiteral("All") : names_[index.row() - 1];
  }
  QHash<int, QByteArray> roleNames() const override {
    return {{Qt::UserRole + 1, "connectionName"}};
  }

  Q_INVOKABLE void setNames(const QStringList& names) {
    // The assignment stands between the two reset calls so that attached views drop their old rows
    // and read the new count.
    beginResetModel();
    names_ = names;
    endResetModel();
  }

 private:
  // Holds the given names only; "All" is added by rowCount() and data().
  QStringList names_;
};

// Created by the factory in registerGamePageTestTypes() when an engine first needs it, and owned
// by that engine.
class GamePageTestSupport : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString artifactsDir READ artifactsDir CONSTANT)

 public:
  using QObject::QObject;

  QString artifactsDir() const {
    QString dir = qEnvironmentVariable("VQ_TEST_ARTIFACTS");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("vq-test-artifacts"));
    dir += QStringLiteral("/game-values");
    // Creates the directory with its parents on every read, since QImage::save() does not create
    // directories.
    QDir().mkpath(dir);
    return dir;
  }

  // Every snackbar entry the layer has made, oldest first: {name, title, supportText, type}.
  Q_INVOKABLE QVariantList snackbars(QObject* layer) const {
    QVariantList list;
    if (!layer) return list;
    for (QObject* child : layer->children()) {
      // Tells entries from the layer's other children by the presence of both properties; an entry
      // whose title is an empty text still counts.
      if (!child->property("name").isValid() || !child->property("title").isValid()) continue;
      list.append(QVariantMap{{QStringLiteral("name"), child->property("name")},
                              {QStringLiteral("title"), child->property("title")},
                              {QStringLiteral("supportText"), child->property("supportText")},
                              {QStringLiteral("type"), child->property("type")}});
    }
    return list;
  }

  // Grabs the whole window the item is in, not the item alone. The suffix of `name` selects the
  // picture format, and false covers a missing item or window, an empty grab and a failed write.
  Q_INVOKABLE bool saveWindowImage(QQuickItem* item, const QString& name) const {
    if (!item || !item->window()) return false;
    const QImage image = item->window()->grabWindow();
    return !image.isNull() && image.save(artifactsDir() + QLatin1Char('/') + name);
  }
};

void register_fake(const char* file, const char* name) {
  qmlRegisterSingletonType(
      QUrl::fromLocalFile(QStringLiteral(VQ_GAME_VALUES_DIR "/fakes/") + QLatin1String(file)),
      "velquor", 1, 0, name);
}

void registerGamePageTestTypes() {
  install_font_substitutions();
  register_fake("FakeGamePageController.qml", "GamePageController");
  register_fake("FakeAppController.qml", "AppController");
  register_fake("FakeAppIconsController.qml", "AppIconsController");
  register_fake("FakeTrackManager.qml", "TrackManager");
  register_fake("FakeSysMonController.qml", "SysMonController");
  register_fake("FakeZodAvevaController.qml", "ZodAvevaController");
  register_fake("FakeMultiInternetController.qml", "MultiInternetController");
  register_fake("FakeNetworkMapController.qml", "NetworkMapController");
  // Lets QML read the enumeration values while refusing to instantiate the type.
  qmlRegisterUncreatableType<TrackReasons>("velquor", 1, 0, "TrackReasons",
                                           QStringLiteral("TrackReasons is not creatable"));
  qmlRegisterType<TestFsSelection>("GamePageTest", 1, 0, "FsSelection");
  qmlRegisterType<TestInterfacesModel>("GamePageTest", 1, 0, "InterfacesModel");
  qmlRegisterSingletonType<GamePageTestSupport>(
      "GamePageTest", 1, 0, "TestSupport",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new GamePageTestSupport; });
}

}  // namespace

// Runs while the application object is being constructed, so the types are known before an engine
// made afterwards loads a page that imports them.
Q_COREAPP_STARTUP_FUNCTION(registerGamePageTestTypes)

#include "gamepage_test_support.moc"
