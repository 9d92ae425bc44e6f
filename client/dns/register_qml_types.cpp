/*
 * Registers the DNS server meta types, then names DnsServer to QML as a type it cannot
 * instantiate.
 */
#include "client/dns/register_qml_types.h"

#include <QtQml/qqml.h>

#include "client/dns/dns_server.h"

void register_dns_qml_types() {
  register_dns_server_meta_types();
  qmlRegisterUncreatableType<DnsServer>(
      "velquor", 1, 0, "DnsServer",
      QStringLiteral("DnsServer entries come from the DNS optimizer"));
}
