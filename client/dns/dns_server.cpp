#include "client/dns/dns_server.h"

#include <QMetaType>

namespace {

template <typename T, typename Signal>
void assign(DnsServer* self, T& field, const T& value, Signal signal) {
  if (field == value) return;
  field = value;
  emit(self->*signal)(value);
}

}  // namespace

DnsServer::DnsServer(QObject* parent) : QObject(parent) {
  connect(this, &DnsServer::responseTimeMsChanged, this, &DnsServer::updateStatus,
          Qt::DirectConnection);
}

void DnsServer::setName(const QString& value) {
  assign(this, name_, value, &DnsServer::nameChanged);
}
void DnsServer::setPrimaryIp(const QString& value) {
  assign(this, primaryIp_, value, &DnsServer::primaryIpChanged);
}
void DnsServer::setSecondaryIp(const QString& value) {
  assign(this, secondaryIp_, value, &DnsServer::secondaryIpChanged);
}
void DnsServer::setStatus(Status value) { assign(this, status_, value, &DnsServer::statusChanged); }
void DnsServer::setIndex(int value) { assign(this, index_, value, &DnsServer::indexChanged); }
void DnsServer::setResponseTimeMs(int value) {
  assign(this, responseTimeMs_, value, &DnsServer::responseTimeMsChanged);
}
void DnsServer::setIsFastest(bool value) {
  assign(this, isFastest_, value, &DnsServer::isFastestChanged);
}

DnsServer::Status DnsServer::statusFor(int t) {
  if (t == -1) return NotMeasured;
  if (t <= 50) return Good;
  if (t <= 100) return Fair;
  if (t <= 200) return Poor;
  return Unresponsive;
}

void DnsServer::updateStatus() { setStatus(statusFor(responseTimeMs_)); }

void register_dns_server_meta_types() {
  qRegisterMetaType<DnsServer*>("DnsServer*");
  qRegisterMetaType<QList<DnsServer*>>("QList<DnsServer*>");
}
