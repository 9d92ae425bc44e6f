/*
 * Answers game pings on loopback through two asynchronous loops, one accepting TCP connections and
 * one echoing UDP datagrams whose bytes match a known payload. The constructor binds both sockets
 * and collects the payloads, so the ports can be written into a catalogue with rewrite_catalogue()
 * before start() sets the loops going. control() changes the flags and the delay that the loops
 * read, and closes or reopens the listener. The handlers and control() share this state without a
 * lock, so they must run on the same thread.
 */
#include "tools/testbed/ping_targets.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/json.hpp>
#include <memory>

namespace velquor_testbed {

namespace asio = boost::asio;
namespace json = boost::json;

namespace {

constexpr uint32_t kLoopback = 0x7F000001;  // 127.0.0.1, host order
// The schema carries a datacenter's game-ping address with its bytes in network order, read as a
// little-endian number: 127.0.0.1 is 0x0100007F there.
constexpr uint32_t kLoopbackInTheCatalogue = 0x0100007F;

}  // namespace

bool pings_on_loopback(const wsp::DataCenter& datacenter) {
  return datacenter.has_ipv4() && datacenter.ipv4() == kLoopbackInTheCatalogue;
}

PingTargets::PingTargets(asio::io_context& io, const wsp::InitialData2& catalogue)
    : acceptor_(io, asio::ip::tcp::endpoint(asio::ip::make_address_v4(kLoopback), 0)),
      udp_(io, asio::ip::udp::endpoint(asio::ip::make_address_v4(kLoopback), 0)) {
  // Port 0 asked the system for a free port, so the real number has to be read back from the bound
  // socket.
  tcp_port_ = acceptor_.local_endpoint().port();
  udp_port_ = udp_.local_endpoint().port();
  for (const wsp::DataCenter& datacenter : catalogue.sorted_datacenters()) {
    if (pings_on_loopback(datacenter) && datacenter.protocol() == wsp::INTERNET_PROTOCOL_UDP &&
        !datacenter.payload().empty()) {
      // The set keeps one copy of a payload that several datacenters share. Empty payloads are
      // left out, so an empty datagram counts as ignored.
      payloads_.insert(datacenter.payload());
    }
  }
}

void PingTargets::start() {
  accept();
  receive();
}

void PingTargets::stop() {
  // Set before the sockets close: the handlers that the close cancels find the flag and return
  // without starting another accept or receive.
  stopped_ = true;
  boost::system::error_code ignored;
  acceptor_.close(ignored);
  udp_.close(ignored);
}

void PingTargets::rewrite_catalogue(wsp::InitialData2& catalogue) const {
  for (wsp::DataCenter& datacenter : *catalogue.mutable_sorted_datacenters()) {
    if (!pings_on_loopback(datacenter)) continue;
    if (datacenter.protocol() == wsp::INTERNET_PROTOCOL_TCP) datacenter.set_port(tcp_port_);
    if (datacenter.protocol() == wsp::INTERNET_PROTOCOL_UDP) datacenter.set_port(udp_port_);
  }
}

void PingTargets::accept() {
  acceptor_.async_accept([this](boost::system::error_code error, asio::ip::tcp::socket socket) {
    // A closed listener (stopped, or closed on request) accepts nothing more until reopened.
    if (stopped_ || !acceptor_.is_open()) return;
    if (!error) {
      // Counted before the peer is looked up, so a connection whose peer has already gone raises
      // the counter but adds no port to the list.
      ++tcp_accepted_;
      boost::system::error_code peer_error;
      const asio::ip::tcp::endpoint peer = socket.remote_endpoint(peer_error);
      if (!peer_error) {
        accepted_from_.push_back(peer.port());
        if (accepted_from_.size() > kKeptPeers) accepted_from_.pop_front();
      }
      // Held until the prober closes it.
      auto held = std::make_shared<asio::ip::tcp::socket>(std::move(socket));
      auto buffer = std::make_shared<std::array<char, 256>>();
      // The handler's copies keep the socket and buffer alive. The first data, a close or an error
      // completes the read, and dropping those copies then closes the socket; nothing is sent
      // back.
      held->async_read_some(asio::buffer(*buffer),
                            [held, buffer](boost::system::error_code, std::size_t) {});
    }
    accept();
  });
}

void PingTargets::receive() {
  udp_.async_receive_from(
      asio::buffer(datagram_), sender_, [this](boost::system::error_code error, std::size_t size) {
        if (stopped_) return;
        if (!error) {
          const std::string bytes(datagram_.data(), size);
          if (silent_ || payloads_.count(bytes) == 0) {
            ++udp_ignored_;
          } else {
            ++udp_answered_;
            // Done before the next receive(), which reuses sender_ and datagram_; a delayed answer
            // therefore carries its own copies.
            answer(bytes, sender_);
          }
        }
        receive();
      });
}

void PingTargets::answer(const std::string& bytes, const asio::ip::udp::endpoint& to) {
  if (delay_.count() <= 0) {
    boost::system::error_code ignored;
    udp_.send_to(asio::buffer(bytes), to, 0, ignored);
    return;
  }
  // The handler owns the timer: without that reference it would be destroyed here and the wait
  // cancelled. Each delayed datagram gets a timer of its own, so waits can overlap.
  auto timer = std::make_shared<asio::steady_timer>(udp_.get_executor(), delay_);
  timer->async_wait([this, timer, bytes, to](boost::system::error_code error) {
    if (error || stopped_) return;
    boost::system::error_code ignored;
    udp_.send_to(asio::buffer(bytes), to, 0, ignored);
  });
}

bool PingTargets::open_listener() {
  boost::system::error_code error;
  // The old port is bound again, because rewrite_catalogue() may already have written it into a
  // catalogue.
  const asio::ip::tcp::endpoint endpoint(asio::ip::make_address_v4(kLoopback), tcp_port_);
  acceptor_.open(endpoint.protocol(), error);
  if (!error) acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true), error);
  if (!error) acceptor_.bind(endpoint, error);
  if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
  if (error) {
    // Closed again after a failed step, so a later request can start afresh from open(); tcp_open_
    // stays false.
    acceptor_.close(error);
    return false;
  }
  // Closing the listener ended the accept loop, so it is started anew.
  accept();
  return true;
}

std::optional<Answer> PingTargets::control(const Exchange& exchange, const std::string& name) {
  if (name == "ping-targets") {
    json::object state;
    state["tcp"] = tcp_port_;
    state["udp"] = udp_port_;
    state["tcp_accepted"] = tcp_accepted_;
    json::array from;
    for (const uint16_t port : accepted_from_) from.emplace_back(port);
    state["tcp_accepted_from"] = std::move(from);
    state["udp_answered"] = udp_answered_;
    state["udp_ignored"] = udp_ignored_;
    state["silent"] = silent_;
    state["delay_ms"] = delay_.count();
    state["tcp_open"] = tcp_open_;
    return json_answer(200, json::serialize(state));
  }
  if (name == "ping-targets/silent" && exchange.method == "POST") {
    const json::object body = json::parse(exchange.body).as_object();
    const json::value* on = body.if_contains("on");
    if (on == nullptr || !on->is_bool()) return text_answer(400, "\"on\" must be true or false");
    silent_ = on->get_bool();
    return text_answer(200, silent_ ? "silent" : "answering");
  }
  if (name == "ping-targets/delay" && exchange.method == "POST") {
    const json::object body = json::parse(exchange.body).as_object();
    const json::value* ms = body.if_contains("ms");
    // A fraction such as 1.5 is parsed as a double and so refused; both 0 and 60000 pass.
    if (ms == nullptr || !ms->is_int64() || ms->as_int64() < 0 || ms->as_int64() > 60000) {
      return text_answer(400, "\"ms\" must be a whole number from 0 to 60000");
    }
    delay_ = std::chrono::milliseconds(ms->as_int64());
    return text_answer(200, "delayed");
  }
  if (name == "ping-targets/tcp" && exchange.method == "POST") {
    const json::object body = json::parse(exchange.body).as_object();
    const json::value* on = body.if_contains("on");
    if (on == nullptr || !on->is_bool()) return text_answer(400, "\"on\" must be true or false");
    if (on->get_bool() && !tcp_open_) {
      if (!open_listener()) return text_answer(500, "the TCP listener cannot be reopened");
      tcp_open_ = true;
    } else if (!on->get_bool() && tcp_open_) {
      boost::system::error_code ignored;
      acceptor_.close(ignored);
      tcp_open_ = false;
    }
    return text_answer(200, tcp_open_ ? "listening" : "closed");
  }
  return std::nullopt;
}

}  // namespace velquor_testbed
