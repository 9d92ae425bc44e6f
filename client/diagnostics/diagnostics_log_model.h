#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "client/diagnostics/diagnostic_server.h"

// The rows of a monitored server's event log as its log panel lists them: the lines that pass the
// server's filter, oldest first, each with its time and text (roles "time" and "message"), and
// the minutes they fall in, the filter's choices, in the order they first appear. Follows the
// server: a new line that passes the filter joins the end, a line the server lets go leaves, and
// a change of the filter lists the lines again once the event loop runs (one listing for changes
// that come together). A panel of ten thousand lines asks only for the rows it shows. GUI thread.
class DiagnosticsLogModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(DiagnosticServer* server READ server WRITE setServer NOTIFY serverChanged)
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  // Each minute as {"time": "dd/MM/yyyy HH:mm", "fromTime": its first second, "toTime": its last}.
  Q_PROPERTY(QVariantList minutes READ minutes NOTIFY minutesChanged)
  Q_PROPERTY(int minuteCount READ minuteCount NOTIFY minutesChanged)
  // False: changes of the filter leave the rows as they are (a panel that closes resets the
  // filter and lists nothing more).
  Q_PROPERTY(
      bool followsFilter READ followsFilter WRITE setFollowsFilter NOTIFY followsFilterChanged)

 public:
  enum Role { TimeRole = Qt::UserRole + 1, MessageRole };

  explicit DiagnosticsLogModel(QObject* parent = nullptr);
  ~DiagnosticsLogModel() override;

  DiagnosticServer* server() const { return server_; }
  void setServer(DiagnosticServer* server);
  int count() const { return static_cast<int>(rows_.size()); }
  QVariantList minutes() const;
  int minuteCount() const { return static_cast<int>(minutes_.size()); }
  bool followsFilter() const { return followsFilter_; }
  void setFollowsFilter(bool follows);

  // Row `row` as {"time", "message"}; empty outside the rows.
  Q_INVOKABLE QVariantMap get(int row) const;
  // Minute `index` of minutes(); empty outside them.
  Q_INVOKABLE QVariantMap minuteAt(int index) const;

  // The minute text of a time in seconds since 1970, as the choices show it.
  static QString minuteText(qlonglong time);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void serverChanged();
  void countChanged();
  void minutesChanged();
  void followsFilterChanged();
  // The rows were listed again (a new server, a changed filter).
  void rebuilt();
  // A new line joined the end of the rows.
  void lineAppended();

 private:
  struct Minute {
    QString text;
    qlonglong from = 0;
  };

  void rebuild();
  void scheduleRebuild();
  void appendLine(DiagnosticsLogLine* line);
  void dropLine(DiagnosticsLogLine* line);
  // Counts a line in its minute; true when the minute is new.
  bool countMinute(const QString& text, qlonglong time);
  // Takes a line off its minute's count; true when the minute is gone.
  bool uncountMinute(const QString& text);

  QPointer<DiagnosticServer> server_;
  QList<QMetaObject::Connection> connections_;
  QList<DiagnosticsLogLine*> rows_;
  QList<Minute> minutes_;
  QHash<QString, int> minuteLines_;
  bool followsFilter_ = true;
  bool rebuildPending_ = false;
};
