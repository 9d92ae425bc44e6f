/*
 * Echoes UDP datagrams and TCP streams back to their senders and counts them for a control
 * request. The constructor opens the first listener and fixes the ports; listen_in_namespace() may
 * add more on the same ports, and start() then gives each listener an accept chain and a receive
 * chain that renew themselves from their handlers. A TCP session lives through its entries in
 * open_ and loops_, which end_session() removes together. The handlers update the counts under
 * counts_mutex_, so control() can read them from another thread.
 */
#include "tools/testbed/game_server.h"

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/write.hpp>
#include <boost/json.hpp>
#include <exception>
#include <span>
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
  std::array<char, 65536> buffer{};
};

GameServer::GameServer(asio::io_context& io, const std::string& address, uint16_t port) : io_(io) {
  listeners_.push_back(std::make_unique<Listener>(io));
  // With port 0 the system picks the TCP and UDP ports separately, so they can differ. Both are
  // read back below, and listen_in_namespace() binds those same numbers.
  open(*listeners_.front(), address, port, port);
  tcp_port_ = listeners_.front()->acceptor.local_endpoint().port();
  address_ = listeners_.front()->acceptor.local_endpoint().address().to_string();
  udp_port_ = listeners_.front()->udp.local_endpoint().port();
}

void GameServer::open(Listener& listener, const std::string& address, uint16_t udp_port,
                      uint16_t tcp_port) {
  const auto ip = asio::ip::make_address(address);
  const asio::ip::tcp::endpoint tcp_endpoint(ip, tcp_port);
  listener.acceptor.open(tcp_endpoint.protocol());
  // Lets the port be bound again while connections of an earlier run are still in TIME_WAIT.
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
  // This descriptor is the way back, so it is secured before the thread enters the other
  // namespace.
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
  // Constructing a Listener creates no system socket yet; open() does, and so it has to run before
  // the thread goes back.
  auto listener = std::make_unique<Listener>(io_);
  std::exception_ptr failure;
  try {
    open(*listener, address, udp_port_, tcp_port_);
  } catch (...) {
    // The exception is held, not let through: leaving now would keep the thread in the other
    // namespace, and its later sockets would be made there.
    failure = std::current_exception();
  }
  const bool back = ::setns(own, CLONE_NEWNET) == 0;
  ::close(own);
  // Reported ahead of a failure of open(), since a thread left in the wrong namespace affects
  // everything it opens afterwards.
  if (!back) throw std::runtime_error("cannot go back to the testbed's network namespace");
  if (failure) std::rethrow_exception(failure);
  // Added after all checks, so start() does not meet a listener that is half open.
  listeners_.push_back(std::move(listener));
}

std::string GameServer::address() const { return address_; }

void GameServer::start() {
  for (auto& listener : listeners_) {
    // The handlers keep a reference to the Listener. It stays valid when the vector grows because
    // the vector holds pointers, not the objects.
    accept(*listener);
    receive(*listener);
  }
}

void GameServer::stop() {
  // Set before anything is closed: the aborted handlers find it and neither renew their operation
  // nor call end_session().
  stopped_ = true;
  boost::system::error_code ignored;
  for (auto& listener : listeners_) {
    listener->acceptor.close(ignored);
    listener->udp.close(ignored);
  }
  for (auto& [id, session] : open_) session->socket.close(ignored);
  open_.clear();
  loops_.clear();
  std::lock_guard lock(counts_mutex_);
  tcp_open_ = 0;
}

void GameServer::end_session(uint64_t id) {
  open_.erase(id);
  loops_.erase(id);
  std::lock_guard lock(counts_mutex_);
  // A copy of the map's size for control(), which therefore never reads open_ itself.
  tcp_open_ = open_.size();
}

void GameServer::accept(Listener& listener) {
  listener.acceptor.async_accept([this, &listener](const boost::system::error_code& error,
                                                   asio::ip::tcp::socket socket) {
    if (stopped_) return;
    if (!error) {
      uint64_t id = 0;
      auto session = std::make_shared<Session>(std::move(socket));
      {
        std::lock_guard lock(counts_mutex_);
        // Numbers start at 1 and are not reused, so a late handler of an ended session cannot hit
        // the entry of a newer one.
        id = ++tcp_sessions_;
        open_[id] = session;
        tcp_open_ = open_.size();
      }
      // Echoes until the client closes; the session's reads and writes alternate, each read
      // taking whatever the socket holds (up to the buffer) and each write giving it back whole.
      auto echo = std::make_shared<std::function<void()>>();
      *echo = [this, id, session, weak = std::weak_ptr(echo)] {
        session->socket.async_read_some(
            asio::buffer(session->buffer),
            [this, id, session, weak](const boost::system::error_code& read_error, size_t size) {
              if (stopped_) return;
              if (read_error) return end_session(id);
              {
                std::lock_guard lock(counts_mutex_);
                tcp_bytes_ += size;
              }
              asio::async_write(
                  session->socket, asio::buffer(session->buffer.data(), size),
                  [this, id, weak](const boost::system::error_code& write_error, size_t) {
                    if (stopped_) return;
                    // The loop knows itself by a weak pointer, as a shared one among its own
                    // captures would be a cycle that is never freed. The strong one is in loops_;
                    // next keeps the function alive while it runs.
                    const auto next = weak.lock();
                    if (write_error || !next) return end_session(id);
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
  // Every datagram queued when the socket wakes is taken in one call.
  datagram_io::async_receive(
      listener.udp, listener.slots.incoming(),
      [this, &listener](const boost::system::error_code& error, std::size_t count) {
        if (stopped_ || error == asio::error::operation_aborted || !listener.udp.is_open()) return;
        // An error of one datagram (an ICMP report of an earlier answer) is not the end.
        if (!error) echo_datagrams(listener, count);
        // The next read fills the same slots, so it may start once echo_datagrams() has returned
        // and no answer refers to them any more.
        receive(listener);
      });
}

void GameServer::echo_datagrams(Listener& listener, std::size_t count) {
  const std::span<datagram_io::Incoming> incoming = listener.slots.incoming();
  {
    // The lock covers the counting alone; the sending below can block, and control() should not
    // wait for it.
    std::lock_guard lock(counts_mutex_);
    for (std::size_t i = 0; i < count; ++i) {
      ++udp_datagrams_;
      udp_bytes_ += incoming[i].size;
      ++udp_senders_[incoming[i].from];
    }
  }
  // The answers leave in as few calls as they fit, in order. A socket without room is waited
  // for, as a blocking send would; an answer refused for another reason is dropped.
  std::array<libvelquor::OutgoingDatagram, libvelquor::kMaxDatagramBatch> run;
  std::size_t done = 0;
  while (done < count) {
    const std::size_t size = std::min(run.size(), count - done);
    for (std::size_t i = 0; i < size; ++i) {
      const datagram_io::Incoming& datagram = incoming[done + i];
      // The entry points at the slot's data and address without copying them, which is why
      // datagram is a reference and not a local copy.
      run[i] = libvelquor::OutgoingDatagram{datagram.data, datagram.size, datagram.from.data(),
                                            datagram.from.size()};
    }
    boost::system::error_code send_error;
    const std::size_t sent =
        libvelquor::send_datagrams(listener.udp.native_handle(), std::span(run.data(), size),
                                   send_error, &listener.segmentation);
    if (send_error == asio::error::would_block || send_error == asio::error::try_again) {
      boost::system::error_code wait_error;
      // This blocks the context's thread, TCP sessions included, until the socket has room. The
      // same run is then built again, as done has not moved; if the wait itself fails, the rest of
      // the batch is dropped.
      listener.udp.wait(asio::ip::udp::socket::wait_write, wait_error);
      if (wait_error) return;
      continue;
    }
    // With 16 datagrams read and 5 sent, done becomes 5 and the next run starts at the sixth. A
    // refused answer counts as one, so the loop moves past it.
    done += send_error ? 1 : sent;
  }
}

std::optional<Answer> GameServer::control(const Exchange& exchange, const std::string& name) {
  if (name != "game-server" || exchange.method != "GET") return std::nullopt;
  json::object state{{"address", address()}, {"udp", udp_port_}, {"tcp", tcp_port_}};
  // Held until the answer is built, so that all the counts belong to one moment. The address and
  // the ports above need no lock, as they are fixed at construction.
  std::lock_guard lock(counts_mutex_);
  json::object senders;
  for (const auto& [sender, count] : udp_senders_) {
    senders[sender.address().to_string() + ":" + std::to_string(sender.port())] = count;
  }
  state["udp_datagrams"] = udp_datagrams_;
  state["udp_bytes"] = udp_bytes_;
  state["udp_senders"] = std::move(senders);
  state["tcp_sessions"] = tcp_sessions_;
  state["tcp_open"] = tcp_open_;
  state["tcp_bytes"] = tcp_bytes_;
  return json_answer(200, json::serialize(state));
}

}  // namespace velquor_testbed
