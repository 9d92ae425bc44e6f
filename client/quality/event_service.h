#pragma once

// Least form of the event-API client until the real one (JSON posts with the user's session)
// is in this folder; delete the stand-in parts then. It keeps what it would send, in order, so
// that the program's reports can be followed.

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class Account;
class Connection;
namespace libvelquor {
class BridgePoolSocket;
}  // namespace libvelquor

class EventService : public QObject {
  Q_OBJECT

 public:
  // One report or error as it would go to the event API.
  struct Sent {
    enum class Kind { error, connection_report, connection_end_report, user_pings_report } kind;
    QString text;             // the error text; a user pings report's JSON body
    uint32_t connection = 0;  // the connection's id
    std::size_t sockets = 0;  // bridge sockets given with an end report
  };

  EventService(std::shared_ptr<Account> account, QString session_id, QObject* parent = nullptr);
  ~EventService() override;

  void sendError(const QString& text);
  void record(Sent sent);

  // Sends still under way; the stand-in sends at once, so none.
  int pending() const { return 0; }
  // Emits all_requests_finished once nothing is pending or `seconds` have passed.
  void wait(int seconds);

  const std::vector<Sent>& sent() const { return sent_; }
  const QString& session_id() const { return session_id_; }

 signals:
  void all_requests_finished();

 private:
  std::shared_ptr<Account> account_;
  QString session_id_;
  std::vector<Sent> sent_;
};

// The report of one connection: kind 0 while it runs, kind 1 when it ends.
class ConnectionReport : public QObject {
  Q_OBJECT

 public:
  ConnectionReport(EventService* service, int kind, QObject* parent = nullptr);

  // Builds the report of `connection` (with its bridge sockets for an end report) and posts it.
  void create_and_send(const std::shared_ptr<Connection>& connection,
                       std::vector<std::shared_ptr<libvelquor::BridgePoolSocket>> sockets);

 signals:
  void finished();

 private:
  EventService* service_;
  int kind_;
};
