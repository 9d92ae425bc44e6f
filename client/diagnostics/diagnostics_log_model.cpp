/*
 * Keeps three members in step with a server's signals: rows_, plain pointers to the log lines,
 * minutes_, the minutes listed, and minuteLines_, the number of rows in each minute. rebuild()
 * fills them afresh after a change of server or filter, while appendLine() and dropLine() adjust
 * them by one line and announce just that row to the views. A minute stays listed while its count
 * is above zero, so code that adds or removes a row has to update the count too.
 */
#include "client/diagnostics/diagnostics_log_model.h"

#include <QDateTime>

#include <utility>

namespace {

// Rounds down for times before 1970 too, where plain division would round towards zero: -1 gives
// -60 / 60 = -1 and -61 gives -120 / 60 = -2, so minute 0 covers just 0 to 59.
qlonglong minute_of(qlonglong time) { return time >= 0 ? time / 60 : (time - 59) / 60; }

}  // namespace

DiagnosticsLogModel::DiagnosticsLogModel(QObject* parent) : QAbstractListModel(parent) {}

DiagnosticsLogModel::~DiagnosticsLogModel() = default;

// Formats in local time. The text is also the key of minuteLines_, so appendLine(), dropLine() and
// rebuild() must all make it here for their counts to meet.
QString DiagnosticsLogModel::minuteText(qlonglong time) {
  return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

void DiagnosticsLogModel::setServer(DiagnosticServer* server) {
  if (server == server_) return;
  // The old server's signals are cut before the new one is connected, or its lines would still be
  // added to these rows.
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  connections_.clear();
  server_ = server;
  if (server) {
    connections_.append(
        connect(server, &DiagnosticServer::messageLogged, this, &DiagnosticsLogModel::appendLine));
    connections_.append(
        connect(server, &DiagnosticServer::lineRemoved, this, &DiagnosticsLogModel::dropLine));
    connections_.append(connect(server, &DiagnosticServer::onlyPacketLossChanged, this,
                                &DiagnosticsLogModel::scheduleRebuild));
    connections_.append(connect(server, &DiagnosticServer::onlyPingSuccessfulChanged, this,
                                &DiagnosticsLogModel::scheduleRebuild));
    connections_.append(connect(server, &DiagnosticServer::logFromTimestampChanged, this,
                                &DiagnosticsLogModel::scheduleRebuild));
    connections_.append(connect(server, &DiagnosticServer::logToTimestampChanged, this,
                                &DiagnosticsLogModel::scheduleRebuild));
    // Its lines go with it.
    connections_.append(connect(server, &QObject::destroyed, this, [this] {
      for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
      connections_.clear();
      // A QPointer is already null when destroyed is emitted, so this empties the rows without
      // calling the server.
      rebuild();
    }));
  }
  // Listed before serverChanged, so a handler of that signal already reads the new server's rows.
  rebuild();
  emit serverChanged();
}

// Turning this on does not list the lines again; it takes effect at the next filter change.
// Turning it off does not cancel a rebuild that is already queued.
void DiagnosticsLogModel::setFollowsFilter(bool follows) {
  if (follows == followsFilter_) return;
  followsFilter_ = follows;
  emit followsFilterChanged();
}

QVariantList DiagnosticsLogModel::minutes() const {
  QVariantList list;
  list.reserve(minutes_.size());
  for (qsizetype i = 0; i < minutes_.size(); ++i) list.append(minuteAt(static_cast<int>(i)));
  return list;
}

QVariantMap DiagnosticsLogModel::minuteAt(int index) const {
  if (index < 0 || index >= minutes_.size()) return {};
  const Minute& minute = minutes_.at(index);
  return {{QStringLiteral("time"), minute.text},
          {QStringLiteral("fromTime"), minute.from},
          {QStringLiteral("toTime"), minute.from + 59}};
}

QVariantMap DiagnosticsLogModel::get(int row) const {
  if (row < 0 || row >= rows_.size()) return {};
  const DiagnosticsLogLine* line = rows_.at(row);
  return {{QStringLiteral("time"), line->time()}, {QStringLiteral("message"), line->message()}};
}

int DiagnosticsLogModel::rowCount(const QModelIndex& parent) const {
  // A flat list: a valid parent is a row, and rows have no children.
  return parent.isValid() ? 0 : count();
}

QVariant DiagnosticsLogModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const DiagnosticsLogLine* line = rows_.at(index.row());
  if (role == TimeRole) return line->time();
  if (role == MessageRole) return line->message();
  return {};
}

QHash<int, QByteArray> DiagnosticsLogModel::roleNames() const {
  return {{TimeRole, "time"}, {MessageRole, "message"}};
}

void DiagnosticsLogModel::scheduleRebuild() {
  // While one rebuild is queued, further changes add no other, so setting both ends of a time
  // range lists the lines once.
  if (!followsFilter_ || rebuildPending_) return;
  rebuildPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // A direct rebuild(), as from setServer(), clears the flag, and the queued call then has
        // nothing left to do.
        if (rebuildPending_) rebuild();
      },
      Qt::QueuedConnection);
}

void DiagnosticsLogModel::rebuild() {
  rebuildPending_ = false;
  const int before = count();
  beginResetModel();
  rows_ = server_ ? server_->filteredLog() : QList<DiagnosticsLogLine*>();
  minutes_.clear();
  minuteLines_.clear();
  // Lines come oldest first, many to a minute: the text is made once per run of a minute.
  bool any = false;
  qlonglong current = 0;
  QHash<QString, int>::iterator counted;
  for (const DiagnosticsLogLine* line : std::as_const(rows_)) {
    const qlonglong minute = minute_of(line->time());
    // The flag is needed because minute 0 equals the starting value of current. Times 60, 70 and
    // 125 make two runs, with counts of 2 and 1.
    if (!any || minute != current) {
      any = true;
      current = minute;
      const QString text = minuteText(line->time());
      counted = minuteLines_.find(text);
      // A text already met in an earlier run reuses its count, so no text is listed twice. The
      // iterator is set anew before each insert can invalidate it, and stays valid through the
      // run.
      if (counted == minuteLines_.end()) {
        counted = minuteLines_.insert(text, 0);
        minutes_.append(Minute{text, minute * 60});
      }
    }
    ++counted.value();
  }
  endResetModel();
  if (count() != before) emit countChanged();
  emit minutesChanged();
  emit rebuilt();
}

bool DiagnosticsLogModel::countMinute(const QString& text, qlonglong time) {
  const auto found = minuteLines_.find(text);
  if (found != minuteLines_.end()) {
    ++found.value();
    return false;
  }
  minuteLines_.insert(text, 1);
  minutes_.append(Minute{text, minute_of(time) * 60});
  return true;
}

// The decrement happens inside the condition: a count of 2 becomes 1 and the minute stays, a count
// of 1 becomes 0 and it leaves both containers.
bool DiagnosticsLogModel::uncountMinute(const QString& text) {
  const auto found = minuteLines_.find(text);
  if (found == minuteLines_.end() || --found.value() > 0) return false;
  minuteLines_.erase(found);
  for (qsizetype i = 0; i < minutes_.size(); ++i) {
    if (minutes_.at(i).text == text) {
      minutes_.remove(i);
      break;
    }
  }
  return true;
}

void DiagnosticsLogModel::appendLine(DiagnosticsLogLine* line) {
  // The filter is checked as it stands now, even if a rebuild for it is still queued.
  if (!server_ || !server_->isShown(line)) return;
  const int at = count();
  beginInsertRows(QModelIndex(), at, at);
  rows_.append(line);
  endInsertRows();
  emit countChanged();
  if (countMinute(minuteText(line->time()), line->time())) emit minutesChanged();
  // Sent last, when the row, the count and the minutes already include the line.
  emit lineAppended();
}

void DiagnosticsLogModel::dropLine(DiagnosticsLogLine* line) {
  // The oldest line leaves with every new one once the log is full.
  const qsizetype at = !rows_.isEmpty() && rows_.first() == line ? 0 : rows_.indexOf(line);
  // A line that the filter kept out has no row, and so no count to take back.
  if (at < 0) return;
  // The line is read here, so it must still exist while lineRemoved is being delivered.
  const QString text = minuteText(line->time());
  beginRemoveRows(QModelIndex(), static_cast<int>(at), static_cast<int>(at));
  rows_.remove(at);
  endRemoveRows();
  emit countChanged();
  if (uncountMinute(text)) emit minutesChanged();
}
