/*
 * Serves a WebApi over HTTP or TLS with one coroutine per connection. The constructor binds and
 * listens, start() spawns the accept loop, and serve() does the handshake where there is a TLS
 * context and then hands the stream to serve_requests(). That loop reads a request, turns it into
 * an Exchange, calls WebApi::handle() and writes the Answer with the delays, pauses and early
 * closes it asks for. The io_context, the TLS context, the WebApi and the server object are held
 * by reference or pointer and must outlive these coroutines.
 */
#include "tools/testbed/https_server.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <string_view>
#include <type_traits>

namespace velquor_testbed {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace ssl = boost::asio::ssl;
using tcp = boost::asio::ip::tcp;

namespace {

// Makes each awaited operation return its error as the first tuple element instead of throwing it.
constexpr auto kUseTuple = asio::as_tuple(asio::use_awaitable);
constexpr auto kIdleTimeout = std::chrono::seconds(120);
constexpr size_t kMaxHeadBytes = 64 * 1024;

// The fields of a request's header block in their order on the wire (the request line skipped),
// values without the white space around them.
HeaderList header_lines(std::string_view head) {
  // From "GET / HTTP/1.1\r\nHost: a:1 \r\n\r\n" comes the one pair "Host", "a:1": the first colon
  // splits the line, so later ones stay in the value. Repeated names are kept as separate entries,
  // and a line without a colon is skipped.
  HeaderList fields;
  size_t start = head.find("\r\n");
  while (start != std::string_view::npos) {
    start += 2;
    const size_t end = head.find("\r\n", start);
    if (end == std::string_view::npos || end == start) break;
    const std::string_view line = head.substr(start, end - start);
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
      std::string_view value = line.substr(colon + 1);
      while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
      while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
      fields.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    start = end;
  }
  return fields;
}

// Reads requests from the stream and writes the web API's answers until either side ends.
template <typename Stream>
asio::awaitable<void> serve_requests(Stream& stream, beast::tcp_stream& tcp_stream, WebApi& api,
                                     uint16_t port, std::chrono::milliseconds port_delay,
                                     uint64_t connection) {
  // Lives outside the loop because a read can bring in the start of the next request, which must
  // still be there for the next round.
  beast::flat_buffer buffer;
  for (;;) {
    http::request_parser<http::string_body> parser;
    parser.header_limit(64 * 1024);
    // 64 MiB. A larger body makes the read below fail, and the connection ends without an answer.
    parser.body_limit(64u << 20);
    // One deadline for the whole request, the wait for its first byte included; it is not extended
    // by the reads that follow.
    tcp_stream.expires_after(kIdleTimeout);
    // The header block is kept as it came: the parser's field list puts fields of one name side
    // by side, so the order on the wire shows only here.
    std::string head;
    bool head_read = false;
    for (;;) {
      // Taken anew each round, since prepare() may move the buffer's memory. Searching from the
      // start also finds a blank line that was split between two reads.
      const std::string_view data(static_cast<const char*>(buffer.data().data()), buffer.size());
      if (const size_t end = data.find("\r\n\r\n"); end != std::string_view::npos) {
        // The head is copied and not consumed: the parser needs the same bytes from the buffer.
        // The 4 keeps the closing blank line, where header_lines() stops.
        head.assign(data.substr(0, end + 4));
        head_read = true;
        break;
      }
      if (buffer.size() > kMaxHeadBytes) break;
      auto [error, got] = co_await stream.async_read_some(buffer.prepare(4096), kUseTuple);
      // Also the ordinary end of a kept connection, when the client closes between two requests.
      if (error) break;
      buffer.commit(got);
    }
    if (!head_read) break;
    auto [read_error, read] = co_await http::async_read(stream, buffer, parser, kUseTuple);
    if (read_error) break;

    const auto& request = parser.get();
    Exchange exchange;
    exchange.port = port;
    exchange.connection = connection;
    {
      beast::error_code peer_error;
      const auto peer = tcp_stream.socket().remote_endpoint(peer_error);
      if (!peer_error) {
        const auto address = peer.address();
        exchange.peer_address =
            address.is_v6() && address.to_v6().is_v4_mapped()
                ? asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string()
                : address.to_string();
      }
    }
    exchange.method = std::string(request.method_string());
    exchange.target = std::string(request.target());
    exchange.head = head;
    exchange.headers = header_lines(head);
    exchange.body = request.body();

    Answer answer = api.handle(exchange);
    // The two delays add up: 200 ms for the port and 300 ms for the answer make the client wait
    // 500 ms.
    const auto delay = port_delay + answer.delay;
    if (delay.count() > 0) {
      asio::steady_timer timer(co_await asio::this_coro::executor, delay);
      co_await timer.async_wait(kUseTuple);
    }
    // Checked after the delay, so the client first waits and then sees the connection close
    // without a byte of an answer.
    if (answer.drop) break;

    const std::string bytes = serialize_answer(answer);
    // A fresh deadline for the writing, as the delay may have used up the earlier one. In a paced
    // answer it covers all blocks and the pauses between them.
    tcp_stream.expires_after(std::chrono::seconds(60));
    boost::system::error_code write_error;
    if (answer.pace.count() > 0) {
      // A body that arrives over time, in several reads of the client.
      constexpr size_t kBlock = 64 * 1024;
      // 150000 bytes go out as 65536, 65536 and 18928, with two pauses, as there is none before
      // the first block.
      for (size_t offset = 0; offset < bytes.size() && !write_error; offset += kBlock) {
        if (offset > 0) {
          asio::steady_timer timer(co_await asio::this_coro::executor, answer.pace);
          co_await timer.async_wait(kUseTuple);
        }
        auto [error, written] = co_await asio::async_write(
            stream, asio::buffer(bytes.data() + offset, std::min(kBlock, bytes.size() - offset)),
            kUseTuple);
        write_error = error;
      }
    } else {
      auto [error, written] = co_await asio::async_write(stream, asio::buffer(bytes), kUseTuple);
      write_error = error;
    }
    // Leaves without the TLS shutdown below, so a TLS client sees the stream cut off and not
    // properly ended.
    if (write_error || answer.close_mid_body) break;
    // With kUntilClose the close is what marks the end of the body, so the connection cannot be
    // kept for another request.
    if (answer.close_after || answer.framing == Answer::Framing::kUntilClose ||
        !request.keep_alive()) {
      // A plain tcp_stream has no async_shutdown(), so this branch must not be compiled for it.
      // The short deadline is for a client that never answers the shutdown.
      if constexpr (!std::is_same_v<Stream, beast::tcp_stream>) {
        tcp_stream.expires_after(std::chrono::seconds(1));
        co_await stream.async_shutdown(kUseTuple);
      }
      break;
    }
  }
  beast::error_code ignored;
  tcp_stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
  tcp_stream.close();
}

std::string& listen_address() {
  static std::string address = "127.0.0.1";
  return address;
}

// Binds whatever listen_address() holds at this moment, loopback unless it was changed, and
// returns the real port, which matters when 0 was asked for.
uint16_t listen_on_loopback(tcp::acceptor& acceptor, uint16_t port) {
  const tcp::endpoint endpoint(asio::ip::make_address(listen_address()), port);
  acceptor.open(endpoint.protocol());
  acceptor.set_option(tcp::acceptor::reuse_address(true));
  acceptor.bind(endpoint);
  acceptor.listen();
  return acceptor.local_endpoint().port();
}

// One plain counter for all servers of the process, starting at 1. Numbers stay unique as long as
// the serve() coroutines do not run on several threads at once.
uint64_t next_connection() {
  static uint64_t connections = 0;
  return ++connections;
}

asio::awaitable<void> serve(tcp::socket socket, ssl::context* tls_context, WebApi& api,
                            uint16_t port, std::chrono::milliseconds port_delay) {
  // Without TLS the same object is both the stream to read and the one that carries the deadlines.
  // With TLS the deadlines belong to the lowest layer.
  if (!tls_context) {
    beast::tcp_stream stream(std::move(socket));
    co_await serve_requests(stream, stream, api, port, port_delay, next_connection());
    co_return;
  }
  beast::ssl_stream<beast::tcp_stream> stream(std::move(socket), *tls_context);
  auto& tcp_stream = beast::get_lowest_layer(stream);
  tcp_stream.expires_after(std::chrono::seconds(30));
  auto [handshake_error] = co_await stream.async_handshake(ssl::stream_base::server, kUseTuple);
  // A failed handshake takes no connection number; the socket closes as the stream is destroyed.
  if (handshake_error) co_return;
  co_await serve_requests(stream, tcp_stream, api, port, port_delay, next_connection());
}

}  // namespace

// Has to be called before a server is constructed, since the address is read when binding. The
// check comes first, so a bad text leaves the old address in place.
void set_web_api_listen_address(const std::string& address) {
  asio::ip::make_address(address);  // throws for a text that is no address
  listen_address() = address;
}

HttpsServer::HttpsServer(asio::io_context& io_context, ssl::context& tls_context, WebApi& api,
                         uint16_t port, std::chrono::milliseconds delay)
    : io_context_(io_context),
      tls_context_(&tls_context),
      api_(api),
      acceptor_(io_context),
      delay_(delay) {
  port_ = listen_on_loopback(acceptor_, port);
}

HttpsServer::HttpsServer(asio::io_context& io_context, WebApi& api, uint16_t port)
    : io_context_(io_context), tls_context_(nullptr), api_(api), acceptor_(io_context), delay_(0) {
  port_ = listen_on_loopback(acceptor_, port);
}

void HttpsServer::start() {
  asio::co_spawn(
      io_context_,
      [this]() -> asio::awaitable<void> {
        for (;;) {
          auto [error, socket] = co_await acceptor_.async_accept(kUseTuple);
          if (error) {
            // Closing the acceptor ends the loop this way. Other errors, such as a client gone
            // before it was accepted, concern one connection, and accepting goes on.
            if (error == asio::error::operation_aborted) co_return;
            continue;
          }
          // Spawned and not awaited, so a slow client does not hold up the next accept. Being
          // detached, an exception that escapes serve() ends that connection alone.
          asio::co_spawn(io_context_, serve(std::move(socket), tls_context_, api_, port_, delay_),
                         asio::detached);
        }
      },
      asio::detached);
}

}  // namespace velquor_testbed
