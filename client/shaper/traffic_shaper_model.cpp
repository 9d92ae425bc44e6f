/*
 * Keeps one row per traffic class, built from stored rules and from periodic scans of the running
 * processes. A timer starts a scan on a worker thread, which gathers its findings into a plain
 * data object; the finished signal brings that object back to the model's thread, where it is
 * merged into the rows. Rule edits go to the shaper first and reach the row once accepted. rows_
 * owns the rows, while rowsById_ and rowsByName_ hold bare pointers to them, so an entry must
 * leave both maps before its row is destroyed. The optimized count is adjusted step by step with
 * the rows' flags.
 */
#include "client/shaper/traffic_shaper_model.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <chrono>

#include "client/shaper/shaper_host.h"
#include "client/shaper/traffic_shaper.h"

namespace {

// Cuts after the last separator of either kind: "C:\tools/a.exe" gives "a.exe", and an id without
// a separator comes back whole. The Windows class id is no path and is returned before any
// cutting.
QString file_name_part(const QString& id) {
  if (id == QLatin1String(TrafficShaper::kWindowsClassId)) return id;
  const qsizetype slash =
      std::max(id.lastIndexOf(QLatin1Char('\\')), id.lastIndexOf(QLatin1Char('/')));
  return slash < 0 ? id : id.mid(slash + 1);
}

// Whether the priority of the row of `id` is not applied, as a scan found the system. While the
// system has none of the applications' classes (no helper sets them, or process routing is off),
// no row's is: not one whose class comes with its next flow, nor the routed game's precedence
// over the others. With the classes there, a live class is applied once the system has its own;
// a routed game's flows are counted, not limited, so it has none of its own to wait for.
bool unapplied_in(const TrafficShaperModel::ProcessesData& data, const QString& id) {
  if (!data.shapingOn) return false;
  if (!data.shapingFailure.isEmpty()) return true;
  // A class missing from the scan's traffic has nothing waiting to be applied, so its row reports
  // false.
  const auto live = data.traffic.constFind(id);
  return live != data.traffic.cend() && !live->optimized && !live->inForce;
}

// A steady clock, because these times are subtracted from each other: setting the system clock
// must not bend a measured speed.
std::int64_t steady_now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

TrafficShaperModel::TrafficShaperModel(ShaperHost& host, QObject* parent)
    : QAbstractListModel(parent), host_(host) {
  // Kept for the scans, which leave the program's own class out of the list by this id.
  ownPid_ = host_.environment().own_process_id();
  attachTrafficShaper();
  connect(&host_, &ShaperHost::trafficShaperLoaded, this, &TrafficShaperModel::attachTrafficShaper);
}

TrafficShaperModel::~TrafficShaperModel() = default;

// QML delegates reach the values by these strings, so renaming one breaks its users without a
// compile error.
QHash<int, QByteArray> TrafficShaperModel::roleNames() const {
  return {{Qt::DisplayRole, "display"},
          {Qt::DecorationRole, "decoration"},
          {Qt::CheckStateRole, "checkState"},
          {Id, "id"},
          {Name, "name"},
          {ProcessName, "processName"},
          {ShowProcessName, "showProcessName"},
          {Policy, "policy"},
          {Optimized, "optimized"},
          {NumProcesses, "numProcesses"},
          {DownloadSpeed, "downloadSpeed"},
          {UploadSpeed, "uploadSpeed"},
          {DownloadLimit, "downloadLimit"},
          {UploadLimit, "uploadLimit"},
          {Unapplied, "unapplied"}};
}

int TrafficShaperModel::rowCount(const QModelIndex&) const {
  return static_cast<int>(rows_.size());
}

// Gives the sort its values without a QVariant for each comparison. The name is a pointer into the
// row, valid only while the row lives, and the row number is not checked: the caller must pass an
// existing one.
TrafficShaperModel::OrderValues TrafficShaperModel::orderValues(int row) const {
  const ProcessRow& entry = *rows_[static_cast<std::size_t>(row)];
  return {&entry.name, static_cast<int>(entry.rule.policy), entry.optimized, entry.downloadSpeed,
          entry.uploadSpeed};
}

QVariant TrafficShaperModel::data(const QModelIndex& index, int role) const {
  // An index outside the list yields an empty QVariant, which also protects the unchecked access
  // to rows_ below.
  if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount()) {
    return {};
  }
  const ProcessRow& row = *rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Name:
      return row.name;
    case Qt::DecorationRole:
      return row.iconUrl;
    case Id:
      return row.id;
    case ProcessName:
      return row.processName;
    case ShowProcessName:
      return row.showProcessName;
    case Policy:
      return static_cast<int>(row.rule.policy);
    case Optimized:
      return row.optimized;
    case NumProcesses:
      return static_cast<qulonglong>(row.pids.size());
    case DownloadSpeed:
      return static_cast<qulonglong>(row.downloadSpeed);
    case UploadSpeed:
      return static_cast<qulonglong>(row.uploadSpeed);
    case DownloadLimit:
      return static_cast<qulonglong>(row.rule.download_limit);
    case UploadLimit:
      return static_cast<qulonglong>(row.rule.upload_limit);
    case Unapplied:
      return row.unapplied;
    default:
      return {};
  }
}

// --- attachment and stored rules ----------------------------------------------------------------

void TrafficShaperModel::attachTrafficShaper() {
  const std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  // Without a shaper there is nothing to attach yet; the host's trafficShaperLoaded signal leads
  // back here.
  if (!shaper) return;
  loadRules();
  connect(shaper.get(), &TrafficShaper::class_rate_reduced, this,
          &TrafficShaperModel::onClassRateReduced);
  connect(shaper.get(), &TrafficShaper::classes_stats_reset, this,
          &TrafficShaperModel::onClassesStatsReset);
}

// Appends a row for each stored rule whose class has none. Runs on attachment and again after
// stop_monitor has emptied the list.
void TrafficShaperModel::loadRules() {
  const std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  if (!shaper) return;
  const auto rules = shaper->rules();
  // A reload after a new shaper keeps the rows already there (one row per class).
  std::vector<std::pair<QString, ShapingRuleEntry>> fresh;
  for (const auto& [id, entry] : rules) {
    if (!rowsById_.contains(id)) fresh.emplace_back(id, entry);
  }
  // An insertion range must hold at least one row; with nothing new its end would lie before its
  // start.
  if (fresh.empty()) return;
  const int first = rowCount();
  // Both ends are inclusive: with 5 rows present and 3 new ones the range is 5 to 7.
  beginInsertRows(QModelIndex(), first, first + static_cast<int>(fresh.size()) - 1);
  for (const auto& [id, entry] : fresh) {
    auto row = std::make_unique<ProcessRow>();
    row->id = id;
    // A stored label wins over a lookup. The 0 says that no process is known, so
    // processDisplayName skips the window title.
    row->name =
        entry.label.isEmpty() ? processDisplayName(host_.environment(), id, 0) : entry.label;
    if (!id.isEmpty()) row->processName = file_name_part(id);
    row->iconUrl = rowIconUrl(id, processIconUrl(host_.environment(), id));
    row->rule = entry.rule;
    // The pointer stays good when rows_ grows, because the vector moves the unique_ptr and not the
    // row it owns.
    rowsById_.insert(id, row.get());
    rows_.push_back(std::move(row));
    registerRowName(rows_.back().get());
  }
  endInsertRows();
  updateNumBlockedRules();
}

// Tries the product name, then the window title if a process id is given, then the file name. An
// empty id gives an empty name, which a scan takes as a class not to list. Static and confined to
// its arguments, because scans call it on a worker thread.
QString TrafficShaperModel::processDisplayName(ShaperEnvironment& environment, const QString& id,
                                               std::uint32_t classPid) {
  if (id.isEmpty()) return {};
  if (id == QLatin1String(TrafficShaper::kWindowsClassId)) return environment.system_class_name();
  QString name = environment.file_product_name(id);
  if (name.isEmpty() && classPid != 0) name = environment.process_window_title(classPid);
  if (name.isEmpty()) name = file_name_part(id);
  return name;
}

QString TrafficShaperModel::processIconUrl(ShaperEnvironment& environment, const QString& id) {
  if (id == QLatin1String(TrafficShaper::kWindowsClassId)) {
    return environment.system_class_icon_url();
  }
  return QStringLiteral("image://icon/%1").arg(id);
}

// A catalogue icon takes precedence over the one found by the scan. The lookup is made when a row
// is created, not during the scan.
QString TrafficShaperModel::rowIconUrl(const QString& id, const QString& scanned) {
  const QString game = host_.environment().catalogue_icon_url(id);
  return game.isEmpty() ? scanned : game;
}

// Rows sharing a display name show their process name too. With two rows named "Player", the first
// starts with the flag off; the second turns it on for both. From the third on, only the new row
// needs setting.
void TrafficShaperModel::registerRowName(ProcessRow* row) {
  QList<ProcessRow*>& named = rowsByName_[row->name];
  named.append(row);
  row->showProcessName = named.size() >= 2;
  if (named.size() == 2) {
    named.first()->showProcessName = true;
    const QModelIndex index = indexOfRow(named.first());
    if (index.isValid()) emit dataChanged(index, index, {ShowProcessName});
  }
}

// The name is the key, so it must be the one the row was registered under, and the row must still
// be alive. Skipping this before a row is erased would leave a dangling pointer for the next row
// of that name.
void TrafficShaperModel::unregisterRowName(ProcessRow* row) {
  const auto found = rowsByName_.find(row->name);
  if (found == rowsByName_.end()) return;
  found->removeAll(row);
  if (found->isEmpty()) rowsByName_.erase(found);
}

// Counts afresh from the rows, so callers need not know what the old policy was; they call it
// after the rows have changed.
void TrafficShaperModel::updateNumBlockedRules() {
  const int count = static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const auto& row) {
    return row->rule.policy == ShapingPolicy::Block;
  }));
  if (count == numBlockedRules_) return;
  numBlockedRules_ = count;
  emit numBlockedRulesChanged(count);
}

// Takes the new total, not a step. Whoever flips a row's optimized flag, or removes a row that has
// it, must pass the adjusted total, or the count drifts from the rows.
void TrafficShaperModel::setNumOptimized(int value) {
  if (value == numOptimized_) return;
  numOptimized_ = value;
  emit numOptimizedChanged(value);
}

void TrafficShaperModel::setShapingFailure(const QString& value) {
  if (value == shapingFailure_) return;
  shapingFailure_ = value;
  emit shapingFailureChanged(value);
}

// Searches by pointer, since a row does not store its position: removals shift the ones behind it.
// An unknown row gives an invalid index.
QModelIndex TrafficShaperModel::indexOfRow(const ProcessRow* row) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].get() == row) return index(static_cast<int>(i), 0);
  }
  return {};
}

// --- rule editing -------------------------------------------------------------------------------

bool TrafficShaperModel::applyRule(int row, const ShapingRule& candidate, const QString& label,
                                   const QList<int>& roles) {
  // Not tested for null here: both callers have already returned if the host has no shaper, and
  // have checked the row number.
  const std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  ProcessRow& target = *rows_[static_cast<std::size_t>(row)];
  // The shaper decides before the row changes, so a refused rule leaves the row and the views as
  // they were.
  const TrafficShaper::RuleOutcome outcome = shaper->set_rule_saying(target.id, candidate, label);
  // Stored for accepted rules too, so a reason that comes with an accepted change can still be
  // read afterwards.
  ruleRefusal_ = outcome.refusal;
  if (!outcome.taken) return false;
  target.rule = candidate;
  const QModelIndex changed = index(row, 0);
  emit dataChanged(changed, changed, roles);
  return true;
}

QString TrafficShaperModel::noShaperReason() {
  return tr("Traffic Shaper is not running: the priority cannot be changed now.");
}

bool TrafficShaperModel::setRule(QModelIndex index, int policy, uint dl_limit, uint ul_limit) {
  // Cleared first, so a reason from an earlier call cannot be taken for this one's. A bad row or
  // policy below therefore returns false with an empty reason.
  ruleRefusal_.clear();
  if (!host_.traffic_shaper()) {
    ruleRefusal_ = noShaperReason();
    return false;
  }
  if (index.row() < 0 || index.row() >= rowCount()) return false;
  // Checked before the cast to ShapingPolicy, which would accept any number.
  if (policy < 0 || policy > 3) return false;
  const ShapingRule candidate{static_cast<ShapingPolicy>(policy), dl_limit, ul_limit};
  // An unchanged rule is a success without a call to the shaper and without a signal.
  if (candidate == rows_[static_cast<std::size_t>(index.row())]->rule) return true;
  if (!applyRule(index.row(), candidate, QString(), {Policy, DownloadLimit, UploadLimit})) {
    return false;
  }
  updateNumBlockedRules();
  return true;
}

// Changes one field per call: the current rule is copied, the role's field replaced, and the whole
// rule handed to applyRule. Unlike setRule it passes the row's name as the label.
bool TrafficShaperModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  ruleRefusal_.clear();
  if (!host_.traffic_shaper()) {
    ruleRefusal_ = noShaperReason();
    return false;
  }
  if (index.row() < 0 || index.row() >= rowCount()) return false;
  const ProcessRow& row = *rows_[static_cast<std::size_t>(index.row())];
  ShapingRule candidate = row.rule;
  switch (role) {
    case Policy: {
      bool ok = false;
      const int policy = value.toInt(&ok);
      // Text that is not a number fails through ok; without that test it would convert to 0 and be
      // taken as a valid policy.
      if (!ok || policy < 0 || policy > 3) return false;
      candidate.policy = static_cast<ShapingPolicy>(policy);
      break;
    }
    case DownloadLimit:
      candidate.download_limit = value.toUInt();
      break;
    case UploadLimit:
      candidate.upload_limit = value.toUInt();
      break;
    default:
      return false;
  }
  if (candidate == row.rule) {
    if (role == Policy) updateNumBlockedRules();
    return true;
  }
  if (!applyRule(index.row(), candidate, row.name, {role})) return false;
  if (role == Policy) updateNumBlockedRules();
  return true;
}

bool TrafficShaperModel::resetRules() {
  ruleRefusal_.clear();
  const std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  if (!shaper) {
    ruleRefusal_ = noShaperReason();
    return false;
  }
  const bool saved = shaper->clear_rules();
  if (!saved) {
    ruleRefusal_ =
        tr("Velquor could not save its settings: the priorities come back at its next "
           "start.");
  }
  // The rows return to the default rule even when saving failed, since the cleared rules hold for
  // this run; the return value and the reason tell of the failed save.
  for (auto& row : rows_) row->rule = ShapingRule{};
  // An empty list has no last row, and the range below would end at row -1.
  if (!rows_.empty()) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Policy, DownloadLimit, UploadLimit});
  }
  updateNumBlockedRules();
  return saved;
}

// The change comes from the shaper, so the row just takes the rule over and does not send it back.
// Class ids are unique among the rows, which lets the search end at the first match.
void TrafficShaperModel::onClassRateReduced(const QString& classid, const ShapingRule& rule) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    ProcessRow& row = *rows_[i];
    if (row.id != classid || row.rule == rule) continue;
    row.rule = rule;
    const QModelIndex changed = index(static_cast<int>(i), 0);
    emit dataChanged(changed, changed, {DownloadLimit, UploadLimit});
    return;
  }
}

void TrafficShaperModel::onClassesStatsReset() {
  // Shaping was turned on: a game routed before is optimized from now, and its row says so at
  // once rather than at the next traffic round.
  const std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    ProcessRow& row = *rows_[i];
    row.sampleInBytes = 0;
    row.sampleOutBytes = 0;
    // Old byte counts are no base for a speed once the statistics are reset. With the flag off,
    // the next round stores a fresh sample, and the round after that is the first to yield a speed
    // again.
    row.hasSample = false;
    const std::shared_ptr<ShapingClass> live = shaper ? shaper->find_class(row.id) : nullptr;
    const bool optimized = live && live->is_optimized();
    if (optimized == row.optimized) continue;
    row.optimized = optimized;
    const QModelIndex rowIndex = index(static_cast<int>(i), 0);
    emit dataChanged(rowIndex, rowIndex, {Optimized});
    // The count moves together with the flag: up by one when it was just set, down by one when
    // cleared.
    setNumOptimized(numOptimized_ + (optimized ? 1 : -1));
  }
}

// --- the process monitor ------------------------------------------------------------------------

void TrafficShaperModel::start_monitor() {
  // A timer that exists means the monitor is running, so a second start does nothing.
  if (timer_) return;
  // The first scan starts at once instead of a full interval later.
  scheduleProcessesCheck();
  timer_ = new QTimer(this);
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, &TrafficShaperModel::scheduleProcessesCheck);
  timer_->start();
}

void TrafficShaperModel::stop_monitor() {
  if (!timer_) return;
  // Lets a restarted monitor scan immediately, without waiting for a scan left over from before
  // the stop.
  busy_ = false;
  beginResetModel();
  timer_->stop();
  timer_->deleteLater();
  timer_ = nullptr;
  // The rows die here, so both pointer maps are emptied in the same step, inside the reset that
  // tells views to drop their indexes.
  rows_.clear();
  rowsById_.clear();
  rowsByName_.clear();
  setNumOptimized(0);
  setShapingFailure(QString());
  endResetModel();
  // Only after the reset has ended, because it announces an insertion of its own. Classes with
  // stored rules come back, now without processes.
  loadRules();
}

void TrafficShaperModel::scheduleProcessesCheck() {
  // One scan at a time: if one outlasts the interval, the ticks in between are dropped and a later
  // tick starts the next.
  if (busy_) return;
  std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  if (!shaper) return;
  busy_ = true;
  auto* watcher = new QFutureWatcher<ProcessesData>(this);
  // Connected before setFuture, so that even a scan finishing at once is not missed.
  connect(watcher, &QFutureWatcher<ProcessesData>::finished, this,
          [this, watcher] { onProcessesChecked(watcher); });
  // The shaper's own environment: the scan's reference to the shaper keeps both alive.
  ShaperEnvironment* environment = &shaper->environment();
  // shownClasses() runs here, on the model's thread, and the scan gets its own copy; the worker
  // thus never touches rows_.
  watcher->setFuture(QtConcurrent::run(&TrafficShaperModel::collectProcesses, std::move(shaper),
                                       environment, ownPid_, shownClasses()));
}

QHash<QString, TrafficShaperModel::ClassInfo> TrafficShaperModel::shownClasses() const {
  QHash<QString, ClassInfo> shown;
  shown.reserve(static_cast<qsizetype>(rows_.size()));
  for (const std::unique_ptr<ProcessRow>& row : rows_) {
    // A nameless row is left out, so the scan looks its name up again.
    if (!row->name.isEmpty())
      shown.insert(row->id, ClassInfo{row->name, row->processName, row->iconUrl});
  }
  return shown;
}

// Runs on a worker thread and is static: all it uses comes in through its arguments, and all it
// learns leaves in the result.
TrafficShaperModel::ProcessesData TrafficShaperModel::collectProcesses(
    std::shared_ptr<TrafficShaper> shaper, ShaperEnvironment* environment, std::uint32_t ownPid,
    QHash<QString, ClassInfo> shown) {
  ProcessesData data;
  data.processes = environment->running_processes();
  // One question to the desktop for the pass: the shell is the same for every process.
  const std::uint32_t shell = environment->shell_process_id();
  for (const auto& [pid, process] : data.processes) {
    const TrafficShaper::ClassOfProcess owner =
        shaper->compute_class_id(pid, data.processes, shell);
    if (owner.class_pid == ownPid) continue;
    // Several processes can share a class: three of one program give three entries here but a
    // single one in classInfo, so the name is looked up once.
    data.classOfPid[pid] = ProcessClass{static_cast<std::int32_t>(owner.class_pid), owner.class_id};
    if (data.classInfo.contains(owner.class_id)) continue;
    // A class already listed keeps its shown name and icon, which saves the lookups on each pass.
    if (const auto row = shown.constFind(owner.class_id); row != shown.cend()) {
      data.classInfo.insert(owner.class_id, *row);
      continue;
    }
    const QString name = processDisplayName(*environment, owner.class_id, owner.class_pid);
    // Without a classInfo entry the merge passes over this class, so no nameless row appears.
    if (name.isEmpty()) continue;
    data.classInfo.insert(owner.class_id, ClassInfo{name, file_name_part(owner.class_id),
                                                    processIconUrl(*environment, owner.class_id)});
  }
  data.shapingOn = shaper->is_enabled();
  for (const std::shared_ptr<ShapingClass>& live : shaper->live_classes()) {
    const auto [download, upload] = shaper->class_traffic(live);
    data.traffic.insert(live->class_id, ClassTraffic{download, upload, live->is_optimized(),
                                                     shaper->class_in_force(live)});
  }
  // Taken right after the counters are read. Timing the merge instead would add the wait for the
  // model's thread to the interval and distort the speeds.
  data.sampled = steady_now_ns();
  data.shapingFailure = shaper->shaping_failure();
  return data;
}

void TrafficShaperModel::onProcessesChecked(QFutureWatcher<ProcessesData>* watcher) {
  // Deferred, because this runs inside the watcher's own signal.
  watcher->deleteLater();
  // No timer means the monitor was stopped during the scan; its result must not refill the emptied
  // list.
  if (timer_) {
    const ProcessesData data = watcher->result();
    mergeProcesses(data, data.sampled);
  }
  busy_ = false;
}

// First drops ended processes and rows no longer needed while measuring the rest, then publishes
// the totals, then adds new classes and processes. Removal comes first so that the positions for
// the insertion are final.
void TrafficShaperModel::mergeProcesses(const ProcessesData& data, std::int64_t now) {
  if (!host_.traffic_shaper()) return;
  std::uint64_t download = 0;
  std::uint64_t upload = 0;
  // No step in the loop header: after a removal the next row moves into place i, and advancing
  // would skip it.
  for (std::size_t i = 0; i < rows_.size();) {
    ProcessRow& row = *rows_[i];
    const QModelIndex rowIndex = index(static_cast<int>(i), 0);
    for (qsizetype p = 0; p < row.pids.size();) {
      if (data.processes.count(static_cast<std::uint32_t>(row.pids[p]))) {
        ++p;
        continue;
      }
      row.pids.removeAt(p);
      emit dataChanged(rowIndex, rowIndex, {NumProcesses});
    }
    // A row stays while it has a process or a rule other than SecondaryPrio. A blocked program
    // that has exited remains listed; one at SecondaryPrio goes.
    if (!row.pids.isEmpty() || row.rule.policy != ShapingPolicy::SecondaryPrio) {
      updateRowTraffic(row, rowIndex, data, now, download, upload);
      ++i;
      continue;
    }
    // Done while the row still exists, as are the two map removals below; after the erase, row
    // refers to freed memory.
    if (row.optimized) setNumOptimized(numOptimized_ - 1);
    beginRemoveRows(QModelIndex(), static_cast<int>(i), static_cast<int>(i));
    rowsById_.remove(row.id);
    unregisterRowName(&row);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i));
    endRemoveRows();
  }
  setShapingFailure(data.shapingFailure);
  // The total is the sum of the speeds measured in this round, so rows that gave no measurement
  // add nothing.
  if (download != totDownloadSpeed_) {
    totDownloadSpeed_ = download;
    emit totDownloadSpeedChanged(totDownloadSpeed_);
  }
  if (upload != totUploadSpeed_) {
    totUploadSpeed_ = upload;
    emit totUploadSpeedChanged(totUploadSpeed_);
  }

  // The classes are counted beforehand because beginInsertRows needs the exact range. The set
  // counts a class once, however many of its processes are new.
  QSet<QString> newClasses;
  for (const auto& [pid, owner] : data.classOfPid) {
    if (data.classInfo.contains(owner.classId) && !rowsById_.contains(owner.classId)) {
      newClasses.insert(owner.classId);
    }
  }
  const int first = rowCount();
  const int added = static_cast<int>(newClasses.size());
  const std::shared_ptr<TrafficShaper> shaper = host_.traffic_shaper();
  int top = -1;
  int bottom = -1;
  // Collects changed rows into one span: rows 4 and then 1 give 1 to 4, announced by a single
  // signal at the end, once the insertion is over.
  const auto widen = [&](int row) {
    top = top < 0 ? row : std::min(top, row);
    bottom = std::max(bottom, row);
  };
  if (added > 0) beginInsertRows(QModelIndex(), first, first + added - 1);
  for (const auto& [pid, owner] : data.classOfPid) {
    if (!data.classInfo.contains(owner.classId)) continue;
    // Also finds a row made earlier in this same loop, so the second process of a new class joins
    // its row and the number of rows made matches the announced one.
    if (ProcessRow* existing = rowsById_.value(owner.classId)) {
      if (!existing->pids.contains(static_cast<std::int32_t>(pid))) {
        existing->pids.append(static_cast<std::int32_t>(pid));
        widen(indexOfRow(existing).row());
      }
      continue;
    }
    const ClassInfo& info = data.classInfo[owner.classId];
    auto row = std::make_unique<ProcessRow>();
    row->id = owner.classId;
    row->name = info.name;
    row->processName = info.processName;
    row->iconUrl = rowIconUrl(owner.classId, info.iconUrl);
    row->pids = {static_cast<std::int32_t>(pid)};
    // A live class knows both the rule in effect and whether it is optimized, so it is asked
    // before the stored rules; with neither, the row keeps its default rule.
    if (const auto live = shaper->find_class(owner.classId)) {
      row->optimized = live->is_optimized();
      row->rule = live->rule();
    } else if (const auto stored = shaper->find_rule(owner.classId)) {
      row->rule = stored->rule;
    }
    row->unapplied = unapplied_in(data, owner.classId);
    // Entered before the move below, which leaves row empty.
    rowsById_.insert(row->id, row.get());
    rows_.push_back(std::move(row));
  }
  if (added > 0) {
    endInsertRows();
    int optimized = 0;
    for (int i = first; i < rowCount(); ++i) {
      // Held back until the insertion has ended, because registering a second row of a name emits
      // dataChanged, and the views must know the rows by then.
      registerRowName(rows_[static_cast<std::size_t>(i)].get());
      if (rows_[static_cast<std::size_t>(i)]->optimized) ++optimized;
    }
    if (optimized != 0) setNumOptimized(numOptimized_ + optimized);
  }
  if (top >= 0) emit dataChanged(index(top, 0), index(bottom, 0), {NumProcesses});
}

void TrafficShaperModel::updateRowTraffic(ProcessRow& row, const QModelIndex& rowIndex,
                                          const ProcessesData& data, std::int64_t now,
                                          std::uint64_t& download, std::uint64_t& upload) {
  const auto live = data.traffic.constFind(row.id);
  if (const bool unapplied = unapplied_in(data, row.id); unapplied != row.unapplied) {
    row.unapplied = unapplied;
    emit dataChanged(rowIndex, rowIndex, {Unapplied});
  }
  // With no live class the row cannot count as optimized, and there are no counters to measure.
  if (live == data.traffic.cend()) {
    if (row.optimized) {
      row.optimized = false;
      emit dataChanged(rowIndex, rowIndex, {Optimized});
      setNumOptimized(numOptimized_ - 1);
    }
    return;
  }
  if (live->optimized != row.optimized) {
    row.optimized = live->optimized;
    emit dataChanged(rowIndex, rowIndex, {Optimized});
    setNumOptimized(numOptimized_ + (row.optimized ? 1 : -1));
  }
  const std::uint64_t in = live->download;
  const std::uint64_t out = live->upload;
  // Whole milliseconds, rounded down: 999,999 ns gives 0 and so no speed this round.
  const std::int64_t ms = (now - row.sampleTime) / 1'000'000;
  // A speed needs a whole millisecond between the two samples (no division by zero).
  if (in >= row.sampleInBytes && out >= row.sampleOutBytes && row.hasSample && ms > 0) {
    // Bytes times 8 over milliseconds is kilobits per second: 125,000 bytes in 1000 ms give 1000.
    // The condition above rules out a counter below its sample, where the unsigned subtraction
    // would wrap to a huge number.
    const std::uint64_t down = (in - row.sampleInBytes) * 8 / static_cast<std::uint64_t>(ms);
    const std::uint64_t up = (out - row.sampleOutBytes) * 8 / static_cast<std::uint64_t>(ms);
    download += down;
    upload += up;
    QList<int> roles;
    if (down != row.downloadSpeed) {
      row.downloadSpeed = down;
      roles << DownloadSpeed;
    }
    if (up != row.uploadSpeed) {
      row.uploadSpeed = up;
      roles << UploadSpeed;
    }
    // Both speeds go out in one signal, naming just the roles that changed.
    if (!roles.isEmpty()) emit dataChanged(rowIndex, rowIndex, roles);
  }
  // A round within the same millisecond keeps the earlier sample, so the next one has a span.
  if (row.hasSample && ms <= 0 && in >= row.sampleInBytes && out >= row.sampleOutBytes) return;
  // Reached also for a first sample and for counters that started over: these give no speed but
  // become the base for the next round.
  row.sampleInBytes = in;
  row.sampleOutBytes = out;
  row.sampleTime = now;
  row.hasSample = true;
}
