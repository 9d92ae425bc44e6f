#pragma once

#include <boost/asio/awaitable.hpp>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "libvelquor/base/borrowed_stop_flag.h"
#include "libvelquor/base/error.h"
#include "libvelquor/export.h"
#include "libvelquor/webservice/http_request.h"

namespace boost::asio {
class io_context;
}

namespace libvelquor {

// One kept-alive TLS connection to one web-API endpoint. Create, connect once, then send requests
// one after the other. The TLS and HTTP machinery lives in the source file.
class VELQUOR_API HttpsConnection {
 public:
  static constexpr uint64_t kDefaultMaxBodySize = 25165824;  // 24 MiB
  static constexpr size_t kMaxHeaderSize = 8192;

  explicit HttpsConnection(boost::asio::io_context& io_context);
  ~HttpsConnection();
  HttpsConnection(const HttpsConnection&) = delete;
  HttpsConnection& operator=(const HttpsConnection&) = delete;

  // Resolves `host`, connects over TCP and performs the TLS handshake, verifying the chain against
  // the system's trusted roots and the certificate against `host`.
  boost::asio::awaitable<Error> connect(const char* host, unsigned short port,
                                        VELQUOR_SECONDS timeout, const BorrowedStopFlag& stop_flag);
  // The same with a time-out finer than whole seconds for each of the TCP and TLS steps.
  boost::asio::awaitable<Error> connect(const char* host, unsigned short port,
                                        std::chrono::nanoseconds step_timeout,
                                        const BorrowedStopFlag& stop_flag);

  // Sends one request and reads the whole response. `response_headers` may be null.
  boost::asio::awaitable<Error> send_request(const std::shared_ptr<HttpRequest>& request,
                                             VELQUOR_HTTP_CODE& http_code, std::string& body,
                                             const BorrowedStopFlag& stop_flag,
                                             std::map<std::string, std::string>* response_headers);

  // Which step of the last send_request failed: sending the request or receiving the response
  // (none after a success or a failure before the exchange).
  enum class RequestStep { none, send, receive };
  RequestStep failed_step() const;

  // TLS shutdown (1 s at most, result ignored) and TCP shutdown in both directions.
  boost::asio::awaitable<void> close();

  bool connected() const;
  bool tls_established() const;
  uint64_t max_body_size() const;
  void set_max_body_size(uint64_t size);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace libvelquor
