/*
 * Opens a TLS connection and exchanges HTTP requests over it, one at a time, as coroutines.
 * connect resolves, connects and shakes hands, and stores the host name that send_request needs
 * for its Host field. send_request writes head and body, then leaves the response to
 * read_response, whose outcome decides whether the connection stays open. The steps share Impl,
 * whose flags tell close which layers to shut down. Nothing here locks, so calls on one object
 * must not overlap.
 */
#include "libvelquor/webservice/https_connection.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <array>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <chrono>
#include <limits>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/base/system_error_code.h"
#include "libvelquor/webservice/https_response_reading.h"
#include "libvelquor/webservice/trust_store.h"

namespace libvelquor {

using https_response::request_error_code;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace ssl = boost::asio::ssl;
using tcp = boost::asio::ip::tcp;

namespace {

// Makes an awaited operation return its error as a value; with use_awaitable alone a failure would
// throw.
constexpr auto kUseTuple = asio::as_tuple(asio::use_awaitable);

// Clamps before multiplying, so the nanoseconds cannot overflow: 10 becomes 10000000000, a
// negative value becomes 0, and anything above 9223372036 seconds is held at that.
std::chrono::nanoseconds to_duration(VELQUOR_SECONDS timeout) {
  constexpr int64_t kMaxSeconds = std::numeric_limits<int64_t>::max() / 1000000000;
  const int64_t seconds = std::clamp<int64_t>(timeout.seconds, 0, kMaxSeconds);
  return std::chrono::nanoseconds(seconds * 1000000000);
}

// Takes the oldest queued error of this thread, then empties the queue so that leftovers are not
// blamed on a later TLS call.
std::string first_tls_error_text() {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "unknown error";
  char text[256];
  ERR_error_string_n(code, text, sizeof(text));
  return text;
}

ssl::context make_tls_context() {
  ssl::context context(ssl::context::tls);
  context.set_options(ssl::context::default_workarounds | ssl::context::no_compression);
  // The system's trusted roots (SSL_CERT_FILE and SSL_CERT_DIR honoured), read once per process
  // rather than once per connection.
  if (X509_STORE* store = shared_trust_store()) {
    SSL_CTX_set_cert_store(context.native_handle(), store);  // takes the reference
  } else {
    context.set_default_verify_paths();
  }
  context.set_verify_mode(ssl::verify_peer);
  return context;
}

}  // namespace

struct HttpsConnection::Impl {
  explicit Impl(asio::io_context& io_context)
      : tls_context(make_tls_context()), stream(io_context, tls_context) {}

  bool connected = false;
  bool tls_established = false;
  // Declared before the stream, which is built from it; members are built in this order.
  ssl::context tls_context;
  beast::ssl_stream<beast::tcp_stream> stream;
  uint64_t max_body_size = kDefaultMaxBodySize;
  RequestStep failed_step = RequestStep::none;
  // The host given to connect: the TLS server name and the Host field.
  std::string server_name;

  beast::tcp_stream& tcp() { return beast::get_lowest_layer(stream); }
};

HttpsConnection::HttpsConnection(asio::io_context& io_context)
    : impl(std::make_unique<Impl>(io_context)) {}

HttpsConnection::~HttpsConnection() = default;

bool HttpsConnection::connected() const { return impl->connected; }
bool HttpsConnection::tls_established() const { return impl->tls_established; }
HttpsConnection::RequestStep HttpsConnection::failed_step() const { return impl->failed_step; }
uint64_t HttpsConnection::max_body_size() const { return impl->max_body_size; }
void HttpsConnection::set_max_body_size(uint64_t size) { impl->max_body_size = size; }

asio::awaitable<Error> HttpsConnection::connect(const char* host, unsigned short port,
                                                VELQUOR_SECONDS timeout,
                                                const BorrowedStopFlag& stop_flag) {
  return connect(host, port, to_duration(timeout), stop_flag);
}

// Each step returns its own error and ends the sequence. The stop flag is looked at between steps,
// so a request to stop takes effect once the running step ends. The host pointer is read after
// suspensions and must stay valid until the coroutine finishes.
asio::awaitable<Error> HttpsConnection::connect(const char* host, unsigned short port,
                                                std::chrono::nanoseconds step_timeout,
                                                const BorrowedStopFlag& stop_flag) {
  Impl& c = *impl;
  log_debug_line("Look up domain name...");
  tcp::resolver resolver(co_await asio::this_coro::executor);
  auto [resolve_error, addresses] =
      co_await resolver.async_resolve(host, std::to_string(port), kUseTuple);
  if (resolve_error)
    co_return Error(request_error_code(resolve_error), "Cannot resolve {}:{}: {}", host, port,
                    resolve_error.message());
  if (stop_flag.is_stop_requested())
    co_return Error::fixed(VELQUOR_E_OPERATION_ABORTED, "Stopped.");

  log_debug_line("Establish TCP connection...");
  // One limit covers the tries of all resolved addresses together; the handshake below gets a
  // fresh one.
  c.tcp().expires_after(step_timeout);
  auto [connect_error, endpoint] = co_await c.tcp().async_connect(addresses, kUseTuple);
  if (connect_error)
    co_return Error(request_error_code(connect_error), "Cannot connect to {}:{}: {}", host, port,
                    connect_error.message());
  c.connected = true;
  if (stop_flag.is_stop_requested())
    co_return Error::fixed(VELQUOR_E_OPERATION_ABORTED, "Stopped.");

  log_debug_line("Establish SSL connection...");
  // The name goes out in the client's first handshake message, so it must be set before the
  // handshake.
  if (!SSL_set_tlsext_host_name(c.stream.native_handle(), host)) {
    co_return Error(VELQUOR_E_SSL_STARTUP, "Cannot set hostname {} in SSL-context: {}", host,
                    first_tls_error_text());
  }
  // The certificate must name the host we asked for.
  if (!SSL_set1_host(c.stream.native_handle(), host)) {
    co_return Error(VELQUOR_E_SSL_STARTUP, "Cannot set hostname {} in SSL-context: {}", host,
                    first_tls_error_text());
  }
  c.server_name = host;

  c.tcp().expires_after(step_timeout);
  auto [handshake_error] = co_await c.stream.async_handshake(ssl::stream_base::client, kUseTuple);
  if (handshake_error) {
    co_return Error(VELQUOR_E_SSL_HANDSHAKE, "Cannot perform SSL-handshake with {} : {}", host,
                    handshake_error.message());
  }
  c.tls_established = true;
  if (stop_flag.is_stop_requested())
    co_return Error::fixed(VELQUOR_E_OPERATION_ABORTED, "Stopped.");
  co_return Error::success();
}

// Needs an earlier connect for the server name. The status code is filled in once the header has
// been read, so it can be set even when reading the body then fails.
asio::awaitable<Error> HttpsConnection::send_request(
    const std::shared_ptr<HttpRequest>& request, VELQUOR_HTTP_CODE& http_code, std::string& body,
    const BorrowedStopFlag& stop_flag, std::map<std::string, std::string>* response_headers) {
  Impl& c = *impl;
  c.failed_step = RequestStep::none;
  const HttpRequest& r = *request;
  if (r.target.empty())
    co_return Error::fixed(VELQUOR_E_PATH_UNDEFINED, "HTTP path is not defined");
  log_debug_fmt("Send HTTPS request: {}", r.target);
  if (c.server_name.empty())
    co_return Error::fixed(VELQUOR_E_NOT_CONNECTED, "SSL server name is not assigned.");

  const std::string head = request_head(r, c.server_name);
  // The buffers only point at the head and the request's body, so both must stay unchanged until
  // the write ends; an empty body adds no bytes.
  const std::array<asio::const_buffer, 2> message{asio::buffer(head), asio::buffer(r.body)};

  const auto step_timeout = r.step_timeout ? *r.step_timeout : to_duration(r.timeout);
  c.tcp().expires_after(step_timeout);
  auto [write_error, written] = co_await asio::async_write(c.stream, message, kUseTuple);
  if (write_error) {
    c.failed_step = RequestStep::send;
    co_return Error(request_error_code(write_error), "Cannot write HTTP-request: {}",
                    write_error.message());
  }

  https_response::Outcome outcome;
  // The timer is set anew before each read, so the limit applies to a single read: a response may
  // take 30 s under a 10 s limit if no read exceeds it.
  Error read = co_await https_response::read_response(
      c.stream, [&c, step_timeout] { c.tcp().expires_after(step_timeout); }, kMaxHeaderSize,
      c.max_body_size, r, http_code, body, stop_flag, response_headers, outcome);
  if (read) {
    // A stop request is an error too, but not a failed receive, so the step then stays none.
    if (outcome.receive_failed) c.failed_step = RequestStep::receive;
    co_return read;
  }

  // The response is complete, so the request still succeeds. close only shuts the connection down;
  // the descriptor is released by the socket's own close after it.
  if (!outcome.keep_connection) {
    log_debug_line("Server asked to close connection");
    co_await close();
    beast::error_code ignored;
    c.tcp().socket().close(ignored);
  }
  co_return Error::success();
}

// TLS goes first, as its closing message needs a working TCP connection. Clearing the flag
// whatever the result makes a second call skip the TLS part.
asio::awaitable<void> HttpsConnection::close() {
  Impl& c = *impl;
  if (c.tls_established) {
    c.tcp().expires_after(std::chrono::seconds(1));
    co_await c.stream.async_shutdown(kUseTuple);
    c.tls_established = false;
  }
  if (c.connected && c.tcp().socket().is_open()) {
    beast::error_code ignored;
    c.tcp().socket().shutdown(tcp::socket::shutdown_both, ignored);
  }
}

}  // namespace libvelquor
