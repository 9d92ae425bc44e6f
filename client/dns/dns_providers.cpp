#include "client/dns/dns_providers.h"

const std::array<DnsProvider, 10>& dns_providers() {
  static const std::array<DnsProvider, 10> table = {{
      {"Google", "8.8.8.8", "8.8.4.4", true},
      {"Cloudflare", "1.1.1.1", "1.0.0.1", true},
      {"OpenDNS", "208.67.222.222", "208.67.220.220", true},
      {"Verisign", "64.6.64.6", "64.6.65.6", true},
      {"Adguard", "94.140.14.14", "94.140.15.15", true},
      {"NextDNS", "45.90.28.0", "45.90.30.0", true},
      {"Control D", "76.76.2.0", "76.76.10.0", true},
      {"Comodo Secure", "8.26.56.26", "8.20.247.20", false},
      {"Neustar", "156.154.70.1", "156.154.71.1", false},
      {"Quad9", "9.9.9.9", "149.112.112.112", true},
  }};
  return table;
}
