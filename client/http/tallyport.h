#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <optional>
#include <vector>

#include "client/http/tracked_event.h"

class HttpContext;
class WsNetworkAccessManager;

// The client of the service's analytics API. Usage events are turned into JSON event objects
// with the signed-in user's login context, collected into batches of at most 50 events or 10
// seconds, and each batch is posted as one JSON document through an access manager with the one
// analytics endpoint. Posts still outstanding are counted, so that a logout can wait for them
// with a deadline.
//
// A batch whose post fails (no answer, or a status other than 200 and 4xx) is kept and posted
// again after a wait, at most `Timing::maxAttempts` times in all, before it is given up with a
// warning; a logout's send_pending posts kept batches at once. Every post of one batch carries
// the same batch id header, so that the service counts a batch it already has only once (the
// network library, too, may repeat a post whose connection closed without an answer), and the
// token it was first posted with: a batch kept past its sign-in (another account signed in, or
// none) is given up, never posted in another account's name.
class Tallyport : public QObject {
  Q_OBJECT

 public:
  struct LoginData {
    QString client_id;
    QString subscription_state;
    QString client_version;
    QString os_name;
    QString os_version;
    QString device_type;
    QString user_country;
  };

  struct Timing {
    int batchIntervalMs = 10000;
    int resendDelayMs = 10000;
    int maxAttempts = 3;
    // Passed on to the access managers of the posts (tests shorten them).
    int requestBoundMs = 30000;
  };

  static constexpr int kMaxBatchEvents = 50;

  // `host` is "host" or "host:port" of the analytics API (the command line's "eventservice"
  // override, else the built-in host: default_host()). `context` must outlive the sender.
  Tallyport(HttpContext& context, QString host, QObject* parent = nullptr);
  ~Tallyport() override;

  static QString default_host();
  // The "props" key that carries the event id of an event type; empty for an unknown type.
  static QString identifier_key(const QString& type);
  // The service's answer to a sent batch (`reply`, "uuids" one per event, an empty or missing
  // one for an event refused) read against the batch's own document: for each refused event its
  // name and, when its type has one, its id among its properties (else empty).
  struct RejectedEvent {
    QString name;
    QString id;
  };
  static std::vector<RejectedEvent> rejected_events(const QByteArray& reply,
                                                    const QByteArray& batch);

  void set_login_data(const LoginData& data) { login_ = data; }
  const LoginData& login_data() const { return login_; }
  void track(const TrackedEvent& event);
  void send_now() { send_pending(0); }
  // Sends the open batch and every kept one; a positive deadline (seconds) arms the deadline.
  void send_pending(int deadline_s);
  bool has_pending_work() const;
  bool deadline_reached() const { return deadline_reached_; }
  int pending_sends() const { return pending_sends_; }

  Timing timing;

 signals:
  void events_send_completed();

 private:
  struct KeptBatch {
    QByteArray body;
    QByteArray batchId;
    // The account token of the sign-in whose events the batch holds.
    QString token;
    int attempts = 0;
  };

  QJsonObject build_event(const TrackedEvent& event, qint64 timestamp_ms) const;
  QJsonObject login_context() const;
  void enqueue(const QJsonObject& event);
  void post(const KeptBatch& batch);
  void on_reply(QNetworkReply* reply, WsNetworkAccessManager* manager, const KeptBatch& batch);
  void keep_for_resend(const KeptBatch& batch);
  void resend_kept();
  void decrease_pending_sends();
  // Emits events_send_completed once nothing is posted or open (the end of the work).
  void complete_if_idle();
  void arm_deadline(int deadline_s);

  HttpContext& context_;
  QString host_;
  QTimer* batch_timer_ = nullptr;
  LoginData login_;
  std::optional<QJsonArray> pending_events_;
  int pending_sends_ = 0;
  QTimer* deadline_timer_ = nullptr;
  bool deadline_reached_ = false;
  std::deque<KeptBatch> kept_;
  QTimer* resend_timer_ = nullptr;
};
