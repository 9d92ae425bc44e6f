#pragma once

// The DNS server entries for QML: DnsServer (its Status names) and lists of entries.
void register_dns_qml_types();
