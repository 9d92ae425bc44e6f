#include "client/capture/dns_override_tcp_relay.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <atomic>
#include <vector>

#include "client/capture/dns_tcp_framer.h"
#include "client/common/job_waits.h"
#include "client/dns/dns_message.h"
#include "client/log/log.h"

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {
// What one read takes; with the framer's part of a message, what one direction holds at most.
constexpr std::size_t kReadSize = 4096;
// Pause before the listener takes the next connection after a refused accept (out of files).
constexpr std::chrono::milliseconds kAcceptPause{100};
}  // namespace

const asio::ip::address_v4 DnsOverrideTcpRelay::kListenAddress =
    asio::ip::make_address_v4("127.0.0.2");

struct DnsOverrideTcpRelay::Shared {
  Shared(Server to, Options with) : server(std::move(to)), options(with) {}
  const Server server;
  const Options options;
  std::atomic<std::size_t> sessions{0};
};

// One relayed connection: the asking program's end, and the relay's own to the override server.
// Each direction reads only once what it read before is written on, so that it holds no more
// than one read and the part of one message.
struct DnsOverrideTcpRelay::Session : std::enable_shared_from_this<Session> {
  Session(tcp::socket asking, const tcp::endpoint& to, std::shared_ptr<Shared> owner)
      : game(std::move(asking)),
        server(game.get_executor()),
        idle(game.get_executor()),
        server_endpoint(to),
        shared(std::move(owner)) {
    shared->sessions.fetch_add(1);
  }
  ~Session() { shared->sessions.fetch_sub(1); }

  void start() {
    boost::system::error_code ignored;
    game.set_option(tcp::no_delay(true), ignored);
    arm_idle();
    server.async_connect(server_endpoint,
                         [self = shared_from_this()](const boost::system::error_code& error) {
                           self->connected_to_server(error);
                         });
    read_game();
  }

  void arm_idle() {
    // A new wait replaces the one before (which ends aborted).
    idle.expires_after(shared->options.idle);
    idle.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
      if (!error && !self->closed) {
        log_debug("[Proxy] DnsOverride: an idle TCP connection is closed");
        self->close();
      }
    });
  }

  void connected_to_server(const boost::system::error_code& error) {
    if (closed) return;
    if (error) {
      log_warning_format(make_log_format("[Proxy] DnsOverride: cannot ask %1% over TCP: %2%") %
                         server_endpoint.address().to_string() % error.message());
      close();
      return;
    }
    boost::system::error_code ignored;
    server.set_option(tcp::no_delay(true), ignored);
    connected = true;
    read_server();
    flush_to_server();
  }

  void read_game() {
    game.async_read_some(asio::buffer(game_buffer),
                         [self = shared_from_this()](const boost::system::error_code& error,
                                                     std::size_t n) { self->game_read(error, n); });
  }

  void game_read(const boost::system::error_code& error, std::size_t n) {
    if (closed) return;
    if (error == asio::error::eof) {
      // The asking program sent all it will: the server is told so once its queries are sent,
      // and the answers still come.
      game_done = true;
      flush_to_server();
      return;
    }
    if (error) {
      close();
      return;
    }
    arm_idle();
    for (const auto& query : queries.feed({game_buffer.data(), n})) {
      if (!dns::is_dns_query(query.data(), query.size(), dns::kPort)) {
        log_warning(
            "[Proxy] DnsOverride: a TCP connection to a local resolver sent other than "
            "DNS queries; it is closed");
        close();
        return;
      }
      DnsTcpFramer::frame(query, to_server);
    }
    if (to_server.empty()) {
      read_game();
    } else {
      flush_to_server();
    }
  }

  void flush_to_server() {
    if (!connected || writing_server) return;
    if (to_server.empty()) {
      if (game_done && !server_told_done) {
        server_told_done = true;
        boost::system::error_code ignored;
        server.shutdown(tcp::socket::shutdown_send, ignored);
      }
      return;
    }
    writing_server = true;
    sending_server.swap(to_server);
    to_server.clear();
    asio::async_write(server, asio::buffer(sending_server),
                      [self = shared_from_this()](const boost::system::error_code& error,
                                                  std::size_t) { self->server_written(error); });
  }

  void server_written(const boost::system::error_code& error) {
    writing_server = false;
    if (closed) return;
    if (error) {
      close();
      return;
    }
    sending_server.clear();
    if (game_done) {
      flush_to_server();
    } else {
      read_game();
    }
  }

  void read_server() {
    server.async_read_some(
        asio::buffer(server_buffer),
        [self = shared_from_this()](const boost::system::error_code& error, std::size_t n) {
          self->server_read(error, n);
        });
  }

  void server_read(const boost::system::error_code& error, std::size_t n) {
    if (closed) return;
    if (error == asio::error::eof) {
      // The server's close is the asking program's once it has the answers that came whole.
      server_done = true;
      flush_to_game();
      return;
    }
    if (error) {
      close();
      return;
    }
    arm_idle();
    for (const auto& answer : answers.feed({server_buffer.data(), n})) {
      if (!dns::is_dns_response(answer.data(), answer.size(), dns::kPort)) {
        log_warning_format(
            make_log_format("[Proxy] DnsOverride: %1% answered other than DNS over TCP") %
            server_endpoint.address().to_string());
        close();
        return;
      }
      if (log_exists()) {
        log_debug_format(make_log_format("[Proxy] DnsOverride: TCP DNS answer of %1% relayed") %
                         server_endpoint.address().to_string());
      }
      DnsTcpFramer::frame(answer, to_game);
    }
    if (to_game.empty()) {
      read_server();
    } else {
      flush_to_game();
    }
  }

  void flush_to_game() {
    if (writing_game) return;
    if (to_game.empty()) {
      if (server_done) close();
      return;
    }
    writing_game = true;
    sending_game.swap(to_game);
    to_game.clear();
    asio::async_write(game, asio::buffer(sending_game),
                      [self = shared_from_this()](const boost::system::error_code& error,
                                                  std::size_t) { self->game_written(error); });
  }

  void game_written(const boost::system::error_code& error) {
    writing_game = false;
    if (closed) return;
    if (error) {
      close();
      return;
    }
    sending_game.clear();
    if (server_done) {
      flush_to_game();
    } else {
      read_server();
    }
  }

  void close() {
    closed = true;
    boost::system::error_code ignored;
    idle.cancel();
    game.shutdown(tcp::socket::shutdown_both, ignored);
    game.close(ignored);
    server.close(ignored);
  }

  tcp::socket game;
  tcp::socket server;
  asio::steady_timer idle;
  const tcp::endpoint server_endpoint;
  const std::shared_ptr<Shared> shared;
  DnsTcpFramer queries;
  DnsTcpFramer answers;
  std::array<std::uint8_t, kReadSize> game_buffer{};
  std::array<std::uint8_t, kReadSize> server_buffer{};
  std::vector<std::uint8_t> to_server, sending_server, to_game, sending_game;
  bool connected = false;
  bool writing_server = false;
  bool writing_game = false;
  bool game_done = false;
  bool server_told_done = false;
  bool server_done = false;
  bool closed = false;
};

namespace {

struct Listener {
  Listener(asio::io_context& io) : acceptor(io), pause(io) {}
  tcp::acceptor acceptor;
  asio::steady_timer pause;
};

}  // namespace

DnsOverrideTcpRelay::DnsOverrideTcpRelay(Server server, Options options)
    : shared_(std::make_shared<Shared>(std::move(server), options)) {}

DnsOverrideTcpRelay::~DnsOverrideTcpRelay() { stop(); }

std::optional<tcp::endpoint> DnsOverrideTcpRelay::listening() {
  std::lock_guard lock(mutex_);
  if (endpoint_) return endpoint_;
  auto io = std::make_unique<asio::io_context>(1);
  auto listener = std::make_shared<Listener>(*io);
  boost::system::error_code error;
  listener->acceptor.open(tcp::v4(), error);
  if (!error) listener->acceptor.bind({kListenAddress, 0}, error);
  if (!error) listener->acceptor.listen(asio::socket_base::max_listen_connections, error);
  const tcp::endpoint bound = error ? tcp::endpoint() : listener->acceptor.local_endpoint(error);
  if (error) {
    log_error("[Proxy] DnsOverride: no listener for TCP queries to local resolvers: " +
              error.message());
    return std::nullopt;
  }
  // The handlers hold the listener; they go with the context.
  auto accept = std::make_shared<std::function<void()>>();
  std::weak_ptr<std::function<void()>> again = accept;
  *accept = [listener, shared = shared_, again] {
    listener->acceptor.async_accept(
        [listener, shared, again](const boost::system::error_code& failed, tcp::socket socket) {
          const auto next = again.lock();
          if (failed == asio::error::operation_aborted || !next) return;
          if (failed) {
            log_warning("[Proxy] DnsOverride: cannot take a TCP query's connection: " +
                        failed.message());
            listener->pause.expires_after(kAcceptPause);
            listener->pause.async_wait([next](const boost::system::error_code& waited) {
              if (!waited) (*next)();
            });
            return;
          }
          (*next)();
          boost::system::error_code ignored;
          if (shared->sessions.load() >= shared->options.max_connections) {
            log_warning(
                "[Proxy] DnsOverride: too many TCP connections to local resolvers relayed; "
                "one is closed");
            socket.close(ignored);
            return;
          }
          const std::optional<tcp::endpoint> server = shared->server();
          if (!server) {
            socket.close(ignored);
            return;
          }
          std::make_shared<Session>(std::move(socket), *server, shared)->start();
        });
  };
  (*accept)();
  io_ = std::move(io);
  accept_ = std::move(accept);
  listener_ = std::move(listener);
  endpoint_ = bound;
  thread_ = std::thread([context = io_.get()] {
    const auto work = asio::make_work_guard(*context);
    context->run();
  });
  return endpoint_;
}

void DnsOverrideTcpRelay::stop() {
  std::unique_ptr<asio::io_context> io;
  std::shared_ptr<void> listener;
  std::shared_ptr<void> accept;
  std::thread thread;
  {
    std::lock_guard lock(mutex_);
    io = std::move(io_);
    listener = std::move(listener_);
    accept = std::move(accept_);
    thread = std::move(thread_);
    endpoint_.reset();
  }
  if (!io) return;
  io->stop();
  join_thread(thread);
  // The listener's and the connections' handlers go with the context, never run: every socket
  // closes with them.
  accept.reset();
  listener.reset();
  io.reset();
}
