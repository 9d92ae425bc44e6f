#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <chrono>
#include <cstdint>
#include <string>

#include "tools/testbed/web_api.h"

namespace velquor_testbed {

// The address the web-API endpoints listen on from now on (127.0.0.1 unless set); throws for a
// text that is no address.
void set_web_api_listen_address(const std::string& address);

// One endpoint of the web API on 127.0.0.1: HTTP/1.1 with kept-alive connections, every answer
// delayed by the port's delay; over TLS with the testbed's certificate, or plain.
class HttpsServer {
 public:
  // Binds at once; port 0 picks a free port. Throws on failure.
  HttpsServer(boost::asio::io_context& io_context, boost::asio::ssl::context& tls_context,
              WebApi& api, uint16_t port, std::chrono::milliseconds delay);
  // The same without TLS.
  HttpsServer(boost::asio::io_context& io_context, WebApi& api, uint16_t port);

  uint16_t port() const { return port_; }
  void start();

 private:
  boost::asio::io_context& io_context_;
  boost::asio::ssl::context* tls_context_;
  WebApi& api_;
  boost::asio::ip::tcp::acceptor acceptor_;
  uint16_t port_;
  std::chrono::milliseconds delay_;
};

}  // namespace velquor_testbed
