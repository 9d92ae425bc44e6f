#include "client/http/simple_ws_client_base.h"

#include "client/http/request_tracker.h"
#include "client/http/ws_network_access_manager.h"
#include "client/log/log.h"

SimpleWsClientBase::SimpleWsClientBase(HttpContext& context, QObject* parent)
    : QObject(parent), context_(context) {}

SimpleWsClientBase::~SimpleWsClientBase() = default;

void SimpleWsClientBase::fetch() {
  if (fetching_) return;
  fetching_ = true;
  fetchDone_ = false;
  ++generation_;
  const std::string n = name();
  manager_ = new WsNetworkAccessManager(n, context_, this);
  connect(manager_, &WsNetworkAccessManager::finished, this,
          &SimpleWsClientBase::onRequestFinished);
  connect(manager_, &WsNetworkAccessManager::replyCreated, this,
          [n](QNetworkReply* reply) { new RequestTracker(reply, n); });

  std::optional<Request> request = getRequest();
  if (request) {
    manager_->get(request->first, request->second);
    if (log_exists()) log_debug("[" + n + "] Fetching...");
    return;
  }
  if (log_exists()) {
    log_error_format(make_log_format("[SimpleWsClientBase] getRequest() returned null for %1%") %
                     n);
  }
  // Nothing can be sent: the fetch ends as failed on the next turn of the event loop instead of
  // staying open for ever.
  manager_->deleteLater();
  manager_ = nullptr;
  const quint64 generation = generation_;
  QMetaObject::invokeMethod(
      this,
      [this, generation] {
        if (generation == generation_ && fetching_) finishFetch(false);
      },
      Qt::QueuedConnection);
}

void SimpleWsClientBase::onRequestFinished(QNetworkReply* reply) {
  reply->deleteLater();
  if (manager_) manager_->deleteLater();
  manager_ = nullptr;
  finishFetch(handleReply(reply));
}

void SimpleWsClientBase::finishFetch(bool ok) {
  if (ok) {
    emit requestFinished();
  } else {
    emit errorOccurred();
  }
  // Only now: a slot of the signals that calls fetch() directly still finds the fetch running.
  fetching_ = false;
  fetchDone_ = true;
}

void SimpleWsClientBase::refetch() {
  if (!allowsRefetch()) return;
  if (fetching_) {
    // Deleting the manager ends its request without a signal.
    if (manager_) {
      disconnect(manager_, nullptr, this, nullptr);
      manager_->deleteLater();
    }
    manager_ = nullptr;
    fetching_ = false;
    ++generation_;
  }
  QMetaObject::invokeMethod(this, &SimpleWsClientBase::fetch, Qt::QueuedConnection);
}
