#include "tools/testbed/game_server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/write.hpp>
#include <boost/json.hpp>
#include <exception>
#include <stdexcept>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace velquor_testbed {

namespace asio = boost::asio;
namespace json = boost::json;

struct GameServer::Session {
  explicit Session(asio::ip::tcp::socket s) : socket(std::move(s)) {}
  asio::ip::tcp::socket socket;
  std::array<char, 16384> buffer{};
};

GameServer::GameServer(asio::io_context& io, const std::string& address, uint16_t port) : io_(io) {
  listeners_.push_back(std::make_unique<Listener>(io));
  open(*listeners_.front(), address, port, port);
  tcp_port_ = listeners_.front()->acceptor.local_endpoint().port();
  udp_port_ = listeners_.front()->udp.local_endpoint().port();
}

void GameServer::open(Listener& listener, const std::string& address, uint16_t udp_port,
                      uint16_t tcp_port) {
  const auto ip = asio::ip::make_address(address);
  const asio::ip::tcp::endpoint tcp_endpoint(ip, tcp_port);
  listener.acceptor.open(tcp_endpoint.protocol());
  listener.acceptor.set_option(asio::socket_base::reuse_address(true));
  listener.acceptor.bind(tcp_endpoint);
  listener.acceptor.listen();
  listener.udp.open(ip.is_v6() ? asio::ip::udp::v6() : asio::ip::udp::v4());
  listener.udp.bind({ip, udp_port});
}

void GameServer::listen_in_namespace(const std::string& netns, const std::string& address) {
  // A socket stays in the namespace it was made in: this thread enters the namespace for the
  // making and goes back to its own at once.
  const int own = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
  if (own < 0) throw std::runtime_error("cannot open this thread's network namespace");
  const int other = ::open(netns.c_str(), O_RDONLY | O_CLOEXEC);
  if (other < 0) {
    ::close(own);
    throw std::runtime_error("cannot open the network namespace " + netns);
  }
  if (::setns(other, CLONE_NEWNET) != 0) {
    ::close(own);
    ::close(other);
    throw std::runtime_error("cannot enter the network namespace " + netns);
  }
  ::close(other);
  auto listener = std::make_unique<Listener>(io_);
  std::exception_ptr failure;
  try {
    open(*listener, address, udp_port_, tcp_port_);
  } catch (...) {
    failure = std::current_exception();
  }
  const bool back = ::setns(own, CLONE_NEWNET) == 0;
  ::close(own);
  if (!back) throw std::runtime_error("cannot go back to the testbed's network namespace");
  if (failure) std::rethrow_exception(failure);
  listeners_.push_back(std::move(listener));
}

std::string GameServer::address() const {
  return listeners_.front()->acceptor.local_endpoint().address().to_string();
}

void GameServer::start() {
  for (auto& listener : listeners_) {
    accept(*listener);
    receive(*listener);
  }
}

void GameServer::stop() {
  stopped_ = true;
  boost::system::error_code ignored;
  for (auto& listener : listeners_) {
    listener->acceptor.close(ignored);
    listener->udp.close(ignored);
  }
  for (auto& [id, session] : open_) session->socket.close(ignored);
  open_.clear();
  loops_.clear();
}

void GameServer::accept(Listener& listener) {
  listener.acceptor.async_accept([this, &listener](const boost::system::error_code& error,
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
    accept(listener);
  });
}

void GameServer::receive(Listener& listener) {
  listener.udp.async_receive_from(
      asio::buffer(listener.datagram), listener.sender,
      [this, &listener](const boost::system::error_code& error, size_t size) {
        if (stopped_) return;
        if (!error) {
          const auto& sender = listener.sender;
          ++udp_datagrams_;
          udp_bytes_ += size;
          ++udp_senders_[sender.address().to_string() + ":" + std::to_string(sender.port())];
          boost::system::error_code ignored;
          listener.udp.send_to(asio::buffer(listener.datagram.data(), size), sender, 0, ignored);
        }
        receive(listener);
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
