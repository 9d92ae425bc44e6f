#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <string>

class CustomHttpRequest;
class NetworkEnvironment;

// One public-address lookup: asks the service which public address, operator and place the
// internet sees for one local address (or for the default route when unbound). Lives on its
// parent's thread; its user deletes it with deleteLater once done with it.
class IpInfo : public QObject {
  Q_OBJECT

 public:
  // Starts a lookup under `parent`, bound to `bindAddress` unless it is null, at the service
  // `environment` names (see service_host_port; it may be null). Null when the socket cannot be
  // bound (logged; no finished() follows); otherwise exactly one finished().
  static IpInfo* create(QObject* parent, const QHostAddress& bindAddress,
                        const NetworkEnvironment* environment);

  IpInfo(QObject* parent, const NetworkEnvironment* environment);

  // The answer; read after finished().
  QString ip;
  QString region;
  QString countryCode;
  QString country;
  QString city;
  QString asn;
  QString isp;
  bool ipv6 = false;

  const QString& host() const { return host_; }

  // Reads the service's answer (a JSON object) into the fields above; an answer that is no
  // object leaves them as they are.
  void parseResponse(const QByteArray& body);

 signals:
  // Once per lookup; true exactly when `ip` is not empty.
  void finished(bool success);

 private:
  bool sendRequest();
  void onRequestFinished(bool ok);
  // The host of the retry after a failure while bound to IPv6; empty when none is due.
  QString retryHost() const;

  CustomHttpRequest* request_ = nullptr;
  QString host_;
  int port_ = 443;
  std::string logTag_ = "*";
  QHostAddress bindAddress_;
};
