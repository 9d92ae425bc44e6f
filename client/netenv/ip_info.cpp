#include "client/netenv/ip_info.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <array>
#include <utility>

#include "client/common/hidden_literals.h"
#include "client/http/custom_http_request.h"
#include "client/netenv/netenv_log.h"
#include "client/netenv/network_environment.h"

namespace {

// Pairs of seven-character host labels of the service: a lookup bound to IPv6 that fails on a
// host beginning with the first label tries once more on the second.
std::array<std::pair<QString, QString>, 2> retry_labels() {
  return {{{QString::fromLatin1(VQ_HIDDEN_LITERAL("wsedge1", 0x2c5e81f7d0934ab6ULL)),
            QString::fromLatin1(VQ_HIDDEN_LITERAL("wsedge6", 0x2c5e81f7d0934ab6ULL))},
           {QString::fromLatin1(VQ_HIDDEN_LITERAL("wsapi01", 0x71a0c3e95b2d8f14ULL)),
            QString::fromLatin1(VQ_HIDDEN_LITERAL("wsapi06", 0x71a0c3e95b2d8f14ULL))}}};
}

}  // namespace

IpInfo::IpInfo(QObject* parent, const NetworkEnvironment* environment) : QObject(parent) {
  service_host_port(environment, host_, port_);
}

IpInfo* IpInfo::create(QObject* parent, const QHostAddress& bindAddress,
                       const NetworkEnvironment* environment) {
  auto* lookup = new IpInfo(parent, environment);
  if (!bindAddress.isNull()) {
    lookup->bindAddress_ = bindAddress;
    lookup->logTag_ = bindAddress.toString().toStdString();
  }
  if (!lookup->sendRequest()) {
    netenv_log::line(LogLevel::Error, "[IpInfo][%1%] Socket bind failed", lookup->logTag_);
    lookup->deleteLater();
    return nullptr;
  }
  return lookup;
}

bool IpInfo::sendRequest() {
  request_ = new CustomHttpRequest(this);
  QUrl url;
  url.setScheme(public_targets().lookupScheme);
  url.setHost(host_);
  url.setPort(port_);
  url.setPath(QStringLiteral("/public_ip"));
  request_->setUrl(url);
  request_->addHeader("Accept", "application/json");
  request_->addHeader(VQ_HIDDEN_LITERAL("X-Client-Kind", 0x5ad39c0e7f6b2418ULL),
                      VQ_HIDDEN_LITERAL("desktop", 0x5ad39c0e7f6b2418ULL));
  if (!bindAddress_.isNull()) request_->setLocalAddress(bindAddress_);
  connect(request_, &CustomHttpRequest::finished, this, &IpInfo::onRequestFinished,
          Qt::DirectConnection);
  netenv_log::line(LogLevel::Debug, "[IpInfo][%1%] Connecting...", logTag_);
  return request_->start();
}

void IpInfo::parseResponse(const QByteArray& body) {
  const QJsonDocument document = QJsonDocument::fromJson(body);
  if (!document.isObject()) {
    netenv_log::line(LogLevel::Error, "[IpInfo][%1%] Invalid response", logTag_);
    return;
  }
  const QJsonObject object = document.object();
  // A member that is not a string reads as empty.
  ip = object.value(QLatin1String("ip")).toString();
  region = object.value(QLatin1String("region")).toString();
  countryCode = object.value(QLatin1String("countryCode")).toString();
  country = object.value(QLatin1String("country")).toString();
  city = object.value(QLatin1String("city")).toString();
  asn = object.value(QLatin1String("asn")).toString();
  isp = object.value(QLatin1String("isp")).toString();
  netenv_log::line(LogLevel::Debug, "[IpInfo][%1%] Parsed successfully", logTag_);
}

QString IpInfo::retryHost() const {
  if (bindAddress_.isNull() || bindAddress_.protocol() != QAbstractSocket::IPv6Protocol) {
    return {};
  }
  for (const auto& [primary, alternate] : retry_labels()) {
    if (host_.startsWith(primary)) {
      QString next = host_;
      next[6] = alternate[6];
      return next;
    }
  }
  return {};
}

void IpInfo::onRequestFinished(bool ok) {
  if (ok) {
    parseResponse(request_->responseBody());
    if (!bindAddress_.isNull()) {
      ipv6 = bindAddress_.protocol() == QAbstractSocket::IPv6Protocol;
    } else {
      QHostAddress seen;
      ipv6 = seen.setAddress(ip) && seen.protocol() == QAbstractSocket::IPv6Protocol;
    }
  } else {
    netenv_log::line(LogLevel::Warning, "[IpInfo][%1%] Request failed", logTag_);
    const QString next = retryHost();
    if (!next.isEmpty()) {
      host_ = next;
      netenv_log::line(LogLevel::Debug, "[IpInfo][%1%] Retry with host %2%", logTag_,
                       host_.toStdString());
      request_->deleteLater();
      request_ = nullptr;
      if (sendRequest()) return;
    }
  }
  const bool success = !ip.isEmpty();
  netenv_log::line(LogLevel::Debug, "[IpInfo][%1%] Done (success=%2%)", logTag_, success ? 1 : 0);
  emit finished(success);
}
