/*
 * Decides by scheme and host whether a web page's request may go out, and logs the refused ones.
 * checkRequest takes a copy of the host list under the mutex and hands it to isAllowed, which
 * touches no shared state, so the lock is not held while deciding or logging.
 */
#include "client/account/web_request_filter.h"

#include <QHostAddress>
#include <QMutexLocker>

#include "client/log/log.h"

QMutex WebRequestFilter::mutex_;
QStringList WebRequestFilter::hosts_;

void WebRequestFilter::setRemoteHosts(const QStringList& hosts) {
  QMutexLocker lock(&mutex_);
  hosts_.clear();
  // Stored in lower case because isAllowed looks up a lower-cased host by exact match.
  for (const QString& host : hosts) hosts_.append(host.toLower());
}

QStringList WebRequestFilter::remoteHosts() {
  QMutexLocker lock(&mutex_);
  return hosts_;
}

bool WebRequestFilter::isAllowed(const QUrl& url, const QStringList& remote_hosts) {
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("data") || scheme == QLatin1String("blob") ||
      scheme == QLatin1String("about")) {
    return true;
  }
  const bool network = scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                       scheme == QLatin1String("ws") || scheme == QLatin1String("wss");
  if (!network) return false;
  const QString host = url.host(QUrl::FullyDecoded).toLower();
  if (host.isEmpty()) return false;
  if (host == QLatin1String("localhost")) return true;
  const QHostAddress address(host);
  if (!address.isNull()) return address.isLoopback();
  return remote_hosts.contains(host);
}

bool WebRequestFilter::checkRequest(const QUrl& url) {
  if (isAllowed(url, remoteHosts())) return true;
  // The host alone: a refused address may carry a query worth keeping out of the log.
  if (log_exists()) {
    log_debug("[VQWebView] Refused a request to " + url.scheme().toStdString() + "://" +
              url.host().toStdString());
  }
  return false;
}
