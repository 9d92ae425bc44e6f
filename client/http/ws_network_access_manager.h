#pragma once

#include <QByteArray>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

class HttpContext;

// Sends GET and POST requests to the service's web API: the path goes behind one of the base
// URLs, failed attempts move to the next base URL at once and, once every URL was tried, wait 1,
// 2, 4, then 8 seconds, all within 30 seconds of the call. Exactly one `finished` per request.
//
// Not retried, whatever `disableRetry` says: an HTTP 4xx answer (asking again gives the same
// answer) and a POST that may have reached the service (its request was sent, or an HTTP status
// came back), so that no event is posted twice.
class WsNetworkAccessManager : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxRetryDelaySec = 8;

  // The bound of a request from its call, the transfer timeout of each attempt and the length of
  // one back-off second; tests shorten them.
  struct Timing {
    int totalTimeoutMs = 30000;
    int transferTimeoutMs = 5000;
    int retryUnitMs = 1000;
  };

  // A reply made up by the manager when no attempt can deliver one (the bound ran out during a
  // wait, or there is no base URL): finished, with an error, no status and no data.
  class ErrorNetworkReply : public QNetworkReply {
   public:
    ErrorNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                      QNetworkReply::NetworkError error, const QString& errorText, QObject* parent);
    ~ErrorNetworkReply() override;
    void abort() override {}

   protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
  };

  // Copies the context's base URLs now; `context` must outlive the manager.
  WsNetworkAccessManager(std::string name, HttpContext& context, QObject* parent = nullptr);
  ~WsNetworkAccessManager() override;

  void get(const QNetworkRequest& request, const QString& path);
  void post(const QNetworkRequest& request, const QString& path, const QByteArray& body);

  const std::string& name() const { return name_; }

  // When true, the first reply of a request is delivered whatever its error.
  bool disableRetry = false;
  // Base URLs without a trailing path; an owner may replace them at any time.
  std::vector<QString> endpoints;
  Timing timing;

 signals:
  // The receiver owns the reply and deletes it later.
  void finished(QNetworkReply* reply);
  // Every attempt, right after it was issued; receivers may observe it but not delete it.
  void replyCreated(QNetworkReply* reply);

 private:
  struct PendingRequest {
    QNetworkRequest request;
    QPointer<QNetworkReply> reply;
    QString path;
    int endpointIndex = 0;
    int retryDelaySec = 1;
    std::optional<QByteArray> body;
    QTimer* timeoutTimer = nullptr;
    QTimer* retryTimer = nullptr;
    bool timedOut = false;
    // The attempt in flight has sent its request (so the service may have received it).
    bool attemptSent = false;
  };

  void start(const QNetworkRequest& request, const QString& path, std::optional<QByteArray> body);
  void send(PendingRequest* record);
  void onReplyFinished(QNetworkReply* reply);
  void onTimedOut(PendingRequest* record);
  bool mayRetry(const PendingRequest& record, QNetworkReply* reply) const;
  void deliverError(PendingRequest* record, QNetworkReply::NetworkError error, const QString& text);
  void releasePendingRequest(PendingRequest* record);

  std::string name_;
  HttpContext& context_;
  QSet<PendingRequest*> pendingRequests_;
  QHash<QNetworkReply*, PendingRequest*> requestsByReply_;
};
