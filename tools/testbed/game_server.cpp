#include "tools/testbed/game_server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/write.hpp>
#include <boost/json.hpp>

namespace velquor_testbed {

namespace asio = boost::asio;
namespace json = boost::json;

struct GameServer::Session {
  explicit Session(asio::ip::tcp::socket s) : socket(std::move(s)) {}
  asio::ip::tcp::socket socket;
  std::array<char, 16384> buffer{};
};

GameServer::GameServer(asio::io_context& io, const std::string& address, uint16_t port)
    : acceptor_(io), udp_(io) {
  const auto ip = asio::ip::make_address(address);
  const asio::ip::tcp::endpoint tcp_endpoint(ip, port);
  acceptor_.open(tcp_endpoint.protocol());
  acceptor_.set_option(asio::socket_base::reuse_address(true));
  acceptor_.bind(tcp_endpoint);
  acceptor_.listen();
  tcp_port_ = acceptor_.local_endpoint().port();
  udp_.open(ip.is_v6() ? asio::ip::udp::v6() : asio::ip::udp::v4());
  udp_.bind({ip, port});
  udp_port_ = udp_.local_endpoint().port();
}

std::string GameServer::address() const { return acceptor_.local_endpoint().address().to_string(); }

void GameServer::start() {
  accept();
  receive();
}

void GameServer::stop() {
  stopped_ = true;
  boost::system::error_code ignored;
  acceptor_.close(ignored);
  udp_.close(ignored);
  for (auto& [id, session] : open_) session->socket.close(ignored);
  open_.clear();
  loops_.clear();
}

void GameServer::accept() {
  acceptor_.async_accept([this](const boost::system::error_code& error,
                                asio::ip::tcp::socket socket) {
    if (stopped_) return;
    if (!error) {
      const uint64_t id = ++tcp_sessions_;
      auto session = std::make_shared<Session>(std::move(socket));
      open_[id] = session;
      // Echoes until the client closes; the session's reads and writes alternate.
      auto echo = std::make_shared<std::function<void()>>();
      *echo = [this, id, session, weak = std::weak_ptr(echo)] {
        session->socket.async_read_some(
            asio::buffer(session->buffer),
            [this, id, session, weak](const boost::system::error_code& read_error, size_t size) {
              if (stopped_) return;
              if (read_error) {
                open_.erase(id);
                loops_.erase(id);
                return;
              }
              tcp_bytes_ += size;
              asio::async_write(
                  session->socket, asio::buffer(session->buffer.data(), size),
                  [this, id, weak](const boost::system::error_code& write_error, size_t) {
                    if (stopped_) return;
                    const auto next = weak.lock();
                    if (write_error || !next) {
                      open_.erase(id);
                      loops_.erase(id);
                      return;
                    }
                    (*next)();
                  });
            });
      };
      // The session keeps its own loop alive; it ends with the session's entry.
      session->socket.set_option(asio::ip::tcp::no_delay(true));
      loops_[id] = echo;
      (*echo)();
    }
    accept();
  });
}

void GameServer::receive() {
  udp_.async_receive_from(
      asio::buffer(datagram_), sender_,
      [this](const boost::system::error_code& error, size_t size) {
        if (stopped_) return;
        if (!error) {
          ++udp_datagrams_;
          udp_bytes_ += size;
          ++udp_senders_[sender_.address().to_string() + ":" + std::to_string(sender_.port())];
          boost::system::error_code ignored;
          udp_.send_to(asio::buffer(datagram_.data(), size), sender_, 0, ignored);
        }
        receive();
      });
}

std::optional<Answer> GameServer::control(const Exchange& exchange, const std::string& name) {
  if (name != "game-server" || exchange.method != "GET") return std::nullopt;
  json::object senders;
  for (const auto& [sender, count] : udp_senders_) senders[sender] = count;
  json::object state{{"address", address()},
                     {"udp", udp_port_},
                     {"tcp", tcp_port_},
                     {"udp_datagrams", udp_datagrams_},
                     {"udp_bytes", udp_bytes_},
                     {"udp_senders", std::move(senders)},
                     {"tcp_sessions", tcp_sessions_},
                     {"tcp_open", open_.size()},
                     {"tcp_bytes", tcp_bytes_}};
  return json_answer(200, json::serialize(state));
}

}  // namespace velquor_testbed
