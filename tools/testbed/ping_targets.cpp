#include "tools/testbed/ping_targets.h"

#include <boost/asio/io_context.hpp>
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
  tcp_port_ = acceptor_.local_endpoint().port();
  udp_port_ = udp_.local_endpoint().port();
  for (const wsp::DataCenter& datacenter : catalogue.sorted_datacenters()) {
    if (pings_on_loopback(datacenter) && datacenter.protocol() == wsp::INTERNET_PROTOCOL_UDP &&
        !datacenter.payload().empty()) {
      payloads_.insert(datacenter.payload());
    }
  }
}

void PingTargets::start() {
  accept();
  receive();
}

void PingTargets::stop() {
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
    if (stopped_) return;
    if (!error) {
      ++tcp_accepted_;
      // Held until the prober closes it.
      auto held = std::make_shared<asio::ip::tcp::socket>(std::move(socket));
      auto buffer = std::make_shared<std::array<char, 256>>();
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
            boost::system::error_code ignored;
            udp_.send_to(asio::buffer(bytes), sender_, 0, ignored);
          }
        }
        receive();
      });
}

std::optional<Answer> PingTargets::control(const Exchange& exchange, const std::string& name) {
  if (name == "ping-targets") {
    json::object state;
    state["tcp"] = tcp_port_;
    state["udp"] = udp_port_;
    state["tcp_accepted"] = tcp_accepted_;
    state["udp_answered"] = udp_answered_;
    state["udp_ignored"] = udp_ignored_;
    state["silent"] = silent_;
    return json_answer(200, json::serialize(state));
  }
  if (name == "ping-targets/silent" && exchange.method == "POST") {
    const json::object body = json::parse(exchange.body).as_object();
    const json::value* on = body.if_contains("on");
    if (on == nullptr || !on->is_bool()) return text_answer(400, "\"on\" must be true or false");
    silent_ = on->get_bool();
    return text_answer(200, silent_ ? "silent" : "answering");
  }
  return std::nullopt;
}

}  // namespace velquor_testbed
