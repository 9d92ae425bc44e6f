/*
 * Offers the final servers of one game for selection, narrowed by continent and text and sorted by
 * ping. `load` builds the source model behind the filter and starts a run on a pool thread, which
 * posts its pings to the main thread, where `onPingsDone` applies them. A run can outlive its
 * stop, so three things keep old results out: a stop flag of its own, a run number, and a
 * generation that rises with a stop or a restart request.
 */
#include "client/routing/fs_selection_controller.h"

#include <QDebug>
#include <QJsonObject>
#include <QPointer>
#include <QThreadPool>

#include <chrono>
#include <utility>

#include "client/apps/app.h"
#include "client/host/invoke_on_main_thread.h"
#include "client/log/log.h"
#include "client/netmap/continent_codes.h"
#include "client/routing/fs_list_model.h"
#include "client/routing/network_map.h"
#include "client/routing/routing_environment.h"

void FsSelectionController::ServersFilterModel::set_continent_filter(uint8_t flag) {
  if (continent_ == flag) return;
  continent_ = flag;
  invalidateFilter();
  invalidate();
}

void FsSelectionController::ServersFilterModel::set_text_filter(const QString& text) {
  if (text_ == text) return;
  text_ = text;
  invalidateFilter();
  invalidate();
}

// A row has to pass both filters; a continent of 0 or an empty text switches that filter off. With
// the text "mil", "Milan 2" stays and "Rome 1" goes.
bool FsSelectionController::ServersFilterModel::filterAcceptsRow(
    int source_row, const QModelIndex& source_parent) const {
  const QModelIndex index = sourceModel()->index(source_row, 0, source_parent);
  if (continent_ != 0 &&
      sourceModel()->data(index, FsListModel::RawContinent).toInt() != continent_) {
    return false;
  }
  if (!text_.isEmpty() &&
      !sourceModel()->data(index, Qt::DisplayRole).toString().contains(text_, Qt::CaseInsensitive)) {
    return false;
  }
  return true;
}

FsSelectionController::FsSelectionController(RoutingEnvironment& environment, QObject* parent)
    : QObject(parent), environment_(environment), servers_(new ServersFilterModel(this)) {}

// Does not wait for a run on the pool: the run holds its own stop flag and a guarded pointer to
// this object.
FsSelectionController::~FsSelectionController() { stopPings(); }

QString FsSelectionController::selectedContinent() const {
  return QString::fromStdString(continent_code_from_flag(servers_->continent_filter()));
}

void FsSelectionController::setSelectedContinent(const QString& code) {
  const uint8_t flag = continent_flag_from_code(code.toStdString());
  // An unknown code is logged and then acts like an empty one: the flag 0 removes the continent
  // filter.
  if (flag == 0 && !code.isEmpty()) qDebug() << QStringLiteral("Bad region code: %1").arg(code);
  servers_->set_continent_filter(flag);
  // Announces the code read back from the filter, which is what applies, not the text passed in.
  emit selectedContinentChanged(selectedContinent());
}

void FsSelectionController::resetSelectedContinent() {
  if (!selectedContinent().isEmpty()) setProperty("selectedContinent", QString());
}

void FsSelectionController::setServersFilter(const QString& text) {
  servers_->set_text_filter(text);
  emit serversFilterChanged(text);
}

void FsSelectionController::resetServersFilter() {
  if (!serversFilter().isEmpty()) setProperty("serversFilter", QString());
}

void FsSelectionController::updateContinents() {
  QJsonArray continents;
  for (std::size_t i = 0; i < available_.size(); ++i) {
    if (!available_[i]) continue;
    continents.append(QJsonObject{
        {"regionCode", QString::fromStdString(continent_code_from_flag(
                           continent_flag_from_index(i)))}});
  }
  // Compared with the last list, so loading a game with the same continents gives no signal.
  if (continents == continents_) return;
  continents_ = continents;
  emit continentsChanged(continents_);
}

void FsSelectionController::reset() {
  // Comes first, so that a result already on its way carries an old generation and is not applied
  // to what follows.
  stopPings();
  app_ = nullptr;
  restart_requested_ = false;
  fs_ids_.clear();
  if (source_) {
    // Deleted from the event loop, because the proxy still refers to the model until the call
    // below detaches it.
    source_->deleteLater();
    source_ = nullptr;
  }
  servers_->setSourceModel(nullptr);
  // Clears the text filter; the chosen continent is kept across games.
  setServersFilter(QString());
  available_.fill(false);
  updateContinents();
}

bool FsSelectionController::load(App* app, const std::vector<libvelquor::FinalServerID>& fs_ids) {
  if (!app) return false;
  const std::shared_ptr<NetworkMap> map = environment_.network_map();
  if (!map) return false;
  // Both refusals come before this, so a failed load leaves the present game and its list
  // untouched.
  reset();
  std::vector<FsListModel::Entry> entries;
  for (libvelquor::FinalServerID id : fs_ids) {
    auto fs = map->find_fs(id);
    // Ids the map does not know get no row.
    if (!fs) continue;
    // Read before the next line moves `fs` away.
    available_[continent_index(fs->continent)] = true;
    entries.push_back(FsListModel::Entry{std::move(fs), 0});
  }
  source_ = new FsListModel(std::move(entries), this);
  app_ = app;
  fs_ids_ = fs_ids;
  servers_->setSourceModel(source_);
  updateContinents();
  if (source_->rowCount() > 0) startPings(app_, fs_ids_);
  return true;
}

bool FsSelectionController::isContinentAvailable(const QString& code) const {
  const uint8_t flag = continent_flag_from_code(code.toStdString());
  return flag != 0 && available_[continent_index(flag)];
}

// Leaves `app_` null, so `restartPings` does nothing and the mocked pings stay.
void FsSelectionController::loadMockedData() {
  reset();
  const auto make = [](int32_t id, const char* name, uint8_t continent) {
    auto fs = std::make_shared<FinalServer>();
    fs->id = libvelquor::FinalServerID(id);
    fs->name = QString::fromLatin1(name);
    fs->continent = continent;
    return fs;
  };
  std::vector<FsListModel::Entry> entries = {{make(1, "Rome 1", 4), 12},
                                             {make(2, "Milan 2", 4), 20},
                                             {make(3, "SaoPaulo 3", 2), 57}};
  source_ = new FsListModel(std::move(entries), this);
  servers_->setSourceModel(source_);
  available_[continent_index(2)] = true;
  available_[continent_index(4)] = true;
  updateContinents();
}

void FsSelectionController::startPings(App* app,
                                       const std::vector<libvelquor::FinalServerID>& fs_ids) {
  // Claims the run in one step; a call while another run holds the claim does nothing.
  if (pinging_.exchange(true)) return;
  // A new flag for this run: one that was stopped keeps its own flag at false and cannot be
  // revived by the next start.
  going_ = std::make_shared<std::atomic<bool>>(true);
  // The map and what of the app the routes depend on are taken here, on the GUI thread, where the
  // application's pointer changes. The run's pings wait for the library's thread: the run reads
  // nothing of this object or the app, and a stop leaves it to end by itself, unwaited for.
  std::shared_ptr<NetworkMap> map = app ? environment_.network_map() : nullptr;
  const NetworkMap::AppRouteNeeds needs =
      app ? NetworkMap::route_needs_of(*app) : NetworkMap::AppRouteNeeds{};
  QThreadPool::globalInstance()->start(
      [going = going_, self = QPointer<FsSelectionController>(this), map = std::move(map), needs,
       fs_ids, generation = generation_, run = ++runs_] {
        const auto start = std::chrono::steady_clock::now();
        std::unordered_map<libvelquor::FinalServerID, int> pings;
        // Without a map the empty result is still posted, since `onPingsDone` is what frees
        // `pinging_`.
        if (map) {
          for (libvelquor::FinalServerID id : fs_ids) {
            // Leaving without a result is fine here, because `stopPings` has already cleared
            // `pinging_`.
            if (!going->load()) return;
            const auto ping = map->find_best_ping_for(needs, id, kDisplayPort);
            // A server without a ping gets 0, which the list shows as "-".
            pings.emplace(id, ping.value_or(0));
          }
        }
        log_debug_format(make_log_format("Getting FSs pings took %1% ms") %
                         std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count());
        invoke_on_main_thread(self, [self, pings = std::move(pings), generation, run]() mutable {
          // The controller may have been deleted while the result waited in the queue.
          if (self) self->onPingsDone(std::move(pings), generation, run);
        });
      });
}

void FsSelectionController::onPingsDone(std::unordered_map<libvelquor::FinalServerID, int> pings,
                                        uint64_t generation, uint64_t run) {
  // A run that was stopped (another game picked) and has been followed by a new one posted its
  // result before it saw the stop: the new run goes on, and the result is dropped.
  if (run != runs_) return;
  // Kept because `stopPings` raises the generation itself. A run started at 4 finds 4 here and is
  // applied, although the member is 5 afterwards. After a restart request it finds 5, and its
  // result is dropped.
  const uint64_t current = generation_;
  stopPings();
  // `stopPings` has just cleared `pinging_`, so this restart begins a run instead of asking for
  // another one.
  if (restart_requested_) {
    restart_requested_ = false;
    restartPings();
  }
  // Also catches a run stopped by `reset` with no new run after it, which still has the latest run
  // number.
  if (generation != current) return;
  if (source_) {
    source_->update_pings(pings);
    // Sorting waits until the new pings are in the rows and uses the numeric role.
    servers_->setSortRole(FsListModel::RawPing);
    servers_->sort(0, Qt::AscendingOrder);
    servers_->invalidate();
  }
  emit pingsApplied();
}

void FsSelectionController::restartPings() {
  if (!app_ || !source_ || fs_ids_.empty()) return;
  if (pinging_.load()) {
    // The present run is left to finish, but its result is now out of date and the next run starts
    // when it arrives. Several requests during one run lead to a single restart.
    ++generation_;
    restart_requested_ = true;
  } else {
    startPings(app_, fs_ids_);
  }
}

void FsSelectionController::stopPings() {
  // Returns at once: the run sees the flag before its next server, and a result posted earlier
  // fails the generation or run check. Clearing `pinging_` lets a new run start while the old one
  // is still ending.
  ++generation_;
  pinging_ = false;
  if (going_) going_->store(false);
  going_.reset();
}
