#pragma once

#include <QString>

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "client/capture/proxy_conn_owner.h"
#include "client/http/custom_network_access_manager.h"
#include "client/http/http_context.h"
#include "client/netbase/connection_info.h"

namespace game_request_test {

// The program's HTTP services as a case sets them: a real access manager, the base URLs and the
// account token of the case.
class TestHttp : public HttpContext {
 public:
  QNetworkAccessManager* networkAccessManager() override { return &manager; }
  std::vector<QString> webServiceEndpoints() const override { return endpoints; }
  QString accountToken() const override { return token; }

  CustomNetworkAccessManager manager;
  std::vector<QString> endpoints;
  QString token;
};

// One intercepted connection, local side first.
inline ProxyConn flow(uint8_t protocol, const char* local, uint16_t local_port, const char* remote,
                      uint16_t remote_port) {
  return ProxyConn(protocol, local_port, remote_port, boost::asio::ip::make_address(local),
                   boost::asio::ip::make_address(remote));
}

inline std::shared_ptr<ProxyConnOwner> owner(uint32_t pid) {
  auto record = std::make_shared<ProxyConnOwner>();
  record->pid = pid;
  return record;
}

}  // namespace game_request_test
