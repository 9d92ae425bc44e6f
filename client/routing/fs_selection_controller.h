#pragma once

#include <QJsonArray>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

#include "libvelquor/network_map/continent.h"
#include "libvelquor/network_map/ids.h"

class App;
class FsListModel;
class NetworkMap;
class RoutingEnvironment;

// The final servers one game may use, for the server picker: a view filtered by continent and
// search text, the continents present, and the servers' pings measured on a thread of its own.
// GUI thread; the ping thread only reads its own copies and the network map.
class FsSelectionController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* servers READ servers CONSTANT)
  Q_PROPERTY(QString selectedContinent READ selectedContinent WRITE setSelectedContinent RESET
                 resetSelectedContinent NOTIFY selectedContinentChanged)
  Q_PROPERTY(QString serversFilter READ serversFilter WRITE setServersFilter RESET
                 resetServersFilter NOTIFY serversFilterChanged)
  Q_PROPERTY(QJsonArray continents READ continents NOTIFY continentsChanged)

 public:
  // Rows of a continent and containing a text (any letter case); both filters apply together.
  class ServersFilterModel : public QSortFilterProxyModel {
   public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    uint8_t continent_filter() const { return continent_; }
    const QString& text_filter() const { return text_; }
    void set_continent_filter(uint8_t flag);
    void set_text_filter(const QString& text);
    using QSortFilterProxyModel::invalidate;

   protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

   private:
    uint8_t continent_ = 0;
    QString text_;
  };

  // The port a displayed route is asked for.
  static constexpr libvelquor::Port kDisplayPort{50000};

  explicit FsSelectionController(RoutingEnvironment& environment, QObject* parent = nullptr);
  ~FsSelectionController() override;

  QObject* servers() const { return servers_; }
  QString selectedContinent() const;
  const QString& serversFilter() const { return servers_->text_filter(); }
  const QJsonArray& continents() const { return continents_; }

  // Lists the game's servers (unknown ids are skipped but kept for later runs) and starts their
  // pings; false without a game or a network map, nothing changed then.
  bool load(App* app, const std::vector<libvelquor::FinalServerID>& fs_ids);
  void reset();
  bool isContinentAvailable(const QString& code) const;
  // Measures again; a run under way is dropped and followed by a new one.
  void restartPings();

  Q_INVOKABLE void loadMockedData();

  FsListModel* source_model() const { return source_; }
  bool pinging() const { return pinging_.load(); }

 public slots:
  void setSelectedContinent(const QString& code);
  void resetSelectedContinent();
  void setServersFilter(const QString& text);
  void resetServersFilter();

 signals:
  void selectedContinentChanged(QString value);
  void serversFilterChanged(QString value);
  void continentsChanged(QJsonArray value);
  // A ping run's result reached the list (for tests and the game page's waits).
  void pingsApplied();

 private:
  void updateContinents();
  void startPings(App* app, const std::vector<libvelquor::FinalServerID>& fs_ids);
  void stopPings();
  void onPingsDone(std::unordered_map<libvelquor::FinalServerID, int> pings, uint64_t generation,
                   uint64_t run);

  RoutingEnvironment& environment_;
  QJsonArray continents_;
  libvelquor::Continents available_{};
  ServersFilterModel* servers_;
  FsListModel* source_ = nullptr;
  App* app_ = nullptr;
  std::vector<libvelquor::FinalServerID> fs_ids_;
  std::atomic<bool> pinging_{false};
  bool restart_requested_ = false;
  uint64_t generation_ = 0;
  // Numbers the ping runs: a result is the running one's only when it carries the last.
  uint64_t runs_ = 0;
  // The run under way goes on while this holds; it is never waited for.
  std::shared_ptr<std::atomic<bool>> going_;
};
