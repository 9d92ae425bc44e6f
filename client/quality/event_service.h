#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QTimer;

// Where an event service sends: the base address "host[:port]" (empty: the built-in one; the
// command line's "eventservice" wins over both) and the program-wide access manager (null: the
// service makes its own).
struct EventServiceOptions {
  QString baseAddress;
  QNetworkAccessManager* network = nullptr;
};

// The program's one sender of JSON events to the service's event API, for one logged-in
// session: the base address, the envelope (headers, optional bearer token, the session object
// the bodies carry), the retry rule and the count of sends in flight. GUI thread only.
class EventService : public QObject {
  Q_OBJECT

 public:
  // Who the events are sent for: the signed-in account's id and the service's token.
  struct Credentials {
    std::uint32_t userId = 0;
    QString token;
  };

  using Options = EventServiceOptions;

  // Without credentials the session object is empty.
  EventService(std::optional<Credentials> credentials, QString sessionId, Options options = {},
               QObject* parent = nullptr);
  ~EventService() override;

  // The object report bodies carry under "session".
  const QJsonObject& session() const { return session_; }
  const QString& baseAddress() const { return baseAddress_; }
  int pending() const { return pending_; }

  // The service's answer to one event: empty when it took the event, else why it did not (the
  // network's failure after the last attempt, or the HTTP status and the body it answered).
  using Answered = std::function<void(const QString& failure)>;

  // Posts one event; `path` begins with "/"; `bearer` adds the account's token; `answered`, when
  // given, hears the service's answer once (never after this object is gone).
  void post(const QString& path, const QByteArray& body, bool bearer, Answered answered = {});
  void postJson(const QString& path, const QJsonObject& body, bool bearer, Answered answered = {});
  void sendError(const QString& message);
  // all_requests_finished() once nothing is pending, at the latest after `limit`.
  void waitForPending(std::chrono::milliseconds limit);
  // The last wait ended at its limit with sends still pending: a later wait would wait for the
  // same sends again.
  bool deadline_reached() const { return deadline_reached_; }

 signals:
  void all_requests_finished();

 private:
  void send(const QString& path, const QByteArray& body, bool bearer, int attempt, Answered done);
  void complete();
  QNetworkAccessManager* manager();

  QString baseAddress_;
  QJsonObject session_;
  int pending_ = 0;
  QTimer* deadline_ = nullptr;
  bool deadline_reached_ = false;
  QNetworkAccessManager* const sharedManager_;
  QNetworkAccessManager* ownManager_ = nullptr;
};
