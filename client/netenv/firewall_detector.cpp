#include "client/netenv/firewall_detector.h"

void FirewallDetector::start(std::shared_ptr<PacketDivert> api, const QString& host,
                             std::uint16_t port, std::vector<DivertAdapterInfo> adapters) {
  api_ = std::move(api);
  host_ = host;
  port_ = port;
  adapters_ = std::move(adapters);
  started_ = true;
}
