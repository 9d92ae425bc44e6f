/*
 * Answers each request with a reply that already carries an error, so nothing is sent. The engine
 * gets its manager from create(); that manager's createRequest() logs the URL if the log exists,
 * then returns the failed reply.
 */
#include "client/ui/qml_network_guard.h"

#include <QTimer>
#include <string>

#include "client/log/log.h"

QmlNetworkGuard::~QmlNetworkGuard() = default;

QNetworkAccessManager* QmlNetworkGuard::create(QObject* parent) { return new GuardedNam(parent); }

QNetworkReply* QmlNetworkGuard::GuardedNam::createRequest(Operation op,
                                                          const QNetworkRequest& request,
                                                          QIODevice* /*outgoingData*/) {
  if (log_exists()) {
    log_warning(std::string(kLogPrefix) + request.url().toString().toStdString());
  }
  return new ErrorReply(op, request, this);
}

QmlNetworkGuard::ErrorReply::ErrorReply(QNetworkAccessManager::Operation op,
                                        const QNetworkRequest& request, QObject* parent)
    : QNetworkReply(parent) {
  open(QIODevice::ReadOnly);
  setOperation(op);
  setRequest(request);
  setUrl(request.url());
  setError(QNetworkReply::OperationCanceledError, QString::fromUtf8(kErrorText));
  // The caller can connect to finished() only after the constructor has returned, so emitting it
  // here directly would go unheard. With `this` as context, a reply deleted earlier emits nothing.
  QTimer::singleShot(0, this, [this] { emit finished(); });
}

QmlNetworkGuard::ErrorReply::~ErrorReply() = default;

void QmlNetworkGuard::ErrorReply::abort() {}

qint64 QmlNetworkGuard::ErrorReply::readData(char*, qint64) { return -1; }

qint64 QmlNetworkGuard::ErrorReply::writeData(const char*, qint64) { return -1; }
