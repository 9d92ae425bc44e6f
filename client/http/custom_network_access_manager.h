#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "client/common/service_hooks.h"

// Request attribute that selects the retrying path of CustomNetworkAccessManager: a request that
// carries it with a true value is tried up to three times when an attempt fails retryably.
inline constexpr QNetworkRequest::Attribute Http2RetryAttribute =
    static_cast<QNetworkRequest::Attribute>(QNetworkRequest::User + 100);

// The program's one QNetworkAccessManager. Requests marked with Http2RetryAttribute get a
// RetryReply that repeats failed attempts the retry predicate calls retryable (by default only
// protocol failures), 300 ms apart, and presents the last attempt's result as its own.
class CustomNetworkAccessManager : public QNetworkAccessManager {
  Q_OBJECT

 public:
  using RetryPredicate =
      std::function<bool(QNetworkReply::NetworkError error, const QString& errorString)>;

  class RetryReply;

  static constexpr int kMaxAttempts = 3;
  static constexpr int kRetryDelayMs = 300;

  explicit CustomNetworkAccessManager(QObject* parent = nullptr);
  ~CustomNetworkAccessManager() override;

  // True exactly for QNetworkReply::ProtocolFailure.
  static bool defaultRetryPredicate(QNetworkReply::NetworkError error, const QString& errorString);

  RetryPredicate retryPredicate;
  // The hook above (the default predicate unless a test gives its own).
  ServiceHooks hooks() const { return {optional_hook("retryPredicate")}; }

 protected:
  QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                               QIODevice* outgoingData) override;

 private:
  // One ordinary attempt, never wrapped again.
  QNetworkReply* createPlainRequest(Operation op, const QNetworkRequest& request,
                                    QIODevice* outgoingData);

  // The retrying replies this manager handed out that may still run.
  QList<QPointer<QNetworkReply>> retryReplies_;
};

// The reply of a retrying request. Created without a parent; its user deletes it.
class CustomNetworkAccessManager::RetryReply : public QNetworkReply {
 public:
  RetryReply(CustomNetworkAccessManager* manager, QNetworkAccessManager::Operation operation,
             const QNetworkRequest& request, QByteArray body, bool hasBody);
  ~RetryReply() override;

  qint64 bytesAvailable() const override;
  void abort() override;

  // Starts the next attempt (the first one right after construction).
  void startAttempt();

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  void retry();
  void completeFrom(QNetworkReply* attempt);
  void finishCanceled();

  QPointer<CustomNetworkAccessManager> manager_;
  QNetworkAccessManager::Operation operation_;
  QNetworkRequest request_;
  QByteArray body_;
  bool hasBody_;
  int attempt_ = 0;
  QPointer<QNetworkReply> current_;
  QBuffer* bodyBuffer_ = nullptr;
  QTimer* retryTimer_ = nullptr;
  bool aborted_ = false;
  bool done_ = false;
  QByteArray data_;
  qint64 readPos_ = 0;
};
