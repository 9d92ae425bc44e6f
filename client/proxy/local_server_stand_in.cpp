#include "client/proxy/local_server_stand_in.h"

#include <stdexcept>

#include "client/log/log.h"

namespace {

// A v6-only listener on the IPv6 loopback; nothing when this machine has no IPv6.
std::optional<boost::asio::ip::tcp::acceptor> open_ipv6_listener(boost::asio::io_context& io) {
  namespace ip = boost::asio::ip;
  std::optional<ip::tcp::acceptor> acceptor(std::in_place, io);
  boost::system::error_code ec;
  acceptor->open(ip::tcp::v6(), ec);
  if (!ec) acceptor->set_option(ip::v6_only(true), ec);
  if (!ec) acceptor->bind(ip::tcp::endpoint(ip::address_v6::loopback(), 0), ec);
  if (!ec) acceptor->listen(ip::tcp::acceptor::max_listen_connections, ec);
  if (ec) {
    log_warning("[Proxy] Local server has no IPv6 listener: " + ec.message());
    return std::nullopt;
  }
  return acceptor;
}

}  // namespace

LocalServer::LocalServer(DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> control_blocks,
                         std::shared_ptr<ClientBase> client_base)
    : driver_(driver),
      control_blocks_(std::move(control_blocks)),
      client_base_(std::move(client_base)) {
  if (!client_base_) throw std::runtime_error("[Proxy] Client base is not available");
}

LocalServer::~LocalServer() { stop(); }

LocalServerPorts LocalServer::start() {
  namespace ip = boost::asio::ip;
  std::lock_guard lock(mutex_);
  LocalServerPorts ports;
  tcp4_.emplace(io_, ip::tcp::endpoint(ip::address_v4::loopback(), 0));
  ports.tcp4_port = tcp4_->local_endpoint().port();
  tcp6_ = open_ipv6_listener(io_);
  if (tcp6_) ports.tcp6_port = tcp6_->local_endpoint().port();
  if (driver_ == DivertDriver::WinpkFilter) {
    udp_.emplace(io_, ip::udp::endpoint(ip::address_v4::any(), 0));
    ports.udp_port = udp_->local_endpoint().port();
  }
  return ports;
}

void LocalServer::stop() {
  std::lock_guard lock(mutex_);
  if (stopped_) return;
  stopped_ = true;
  boost::system::error_code ignored;
  if (tcp4_) tcp4_->close(ignored);
  if (tcp6_) tcp6_->close(ignored);
  if (udp_) udp_->close(ignored);
}

bool LocalServer::is_stopped() const {
  std::lock_guard lock(mutex_);
  return stopped_;
}
