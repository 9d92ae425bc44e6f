#include "tools/testbed/bridge/bridge_listener.h"

#include <array>
#include <atomic>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>

#include "tools/testbed/bridge/bridge_codec.h"

namespace velquor_testbed {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;
namespace codec = bridge_codec;

struct BridgeListener::State : std::enable_shared_from_this<BridgeListener::State> {
  State(asio::io_context& io, uint16_t tcp_port, uint16_t udp_port)
      : acceptor(io, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), tcp_port)),
        udp_socket(io, udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), udp_port)) {}

  // One accepted connection: reads, cuts packets, answers pings in order.
  struct Connection : std::enable_shared_from_this<Connection> {
    Connection(std::shared_ptr<State> owner, tcp::socket socket)
        : owner(std::move(owner)), socket(std::move(socket)) {}

    void read() {
      socket.async_read_some(
          asio::buffer(chunk),
          [self = shared_from_this()](boost::system::error_code error, std::size_t count) {
            if (error) return;
            self->pending.insert(self->pending.end(), self->chunk.begin(),
                                 self->chunk.begin() + static_cast<std::ptrdiff_t>(count));
            self->answer_complete_packets();
          });
    }

    void answer_complete_packets() {
      std::vector<uint8_t> answers;
      for (;;) {
        const codec::Frame frame = codec::next_frame(pending);
        if (frame.state == codec::FrameState::need_more) break;
        if (frame.state == codec::FrameState::invalid) {
          ++owner->rejected;
          boost::system::error_code ignored;
          socket.close(ignored);
          return;
        }
        const auto pong = codec::make_pong(codec::ByteSpan(pending).first(frame.size));
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(frame.size));
        if (!pong) {
          ++owner->rejected;
          continue;
        }
        ++owner->tcp_pings;
        if (!owner->silent) answers.insert(answers.end(), pong->begin(), pong->end());
      }
      if (answers.empty()) return read();
      auto bytes = std::make_shared<std::vector<uint8_t>>(std::move(answers));
      asio::async_write(
          socket, asio::buffer(*bytes),
          [self = shared_from_this(), bytes](boost::system::error_code error, std::size_t) {
            if (!error) self->read();
          });
    }

    std::shared_ptr<State> owner;
    tcp::socket socket;
    std::array<uint8_t, 4096> chunk{};
    std::vector<uint8_t> pending;
  };

  void accept() {
    acceptor.async_accept(
        [self = shared_from_this()](boost::system::error_code error, tcp::socket socket) {
          if (error) return;
          auto connection = std::make_shared<Connection>(self, std::move(socket));
          std::erase_if(self->connections, [](const auto& weak) { return weak.expired(); });
          self->connections.push_back(connection);
          connection->read();
          self->accept();
        });
  }

  void receive() {
    udp_socket.async_receive_from(
        asio::buffer(datagram), peer,
        [self = shared_from_this()](boost::system::error_code error, std::size_t count) {
          if (error == asio::error::operation_aborted || !self->udp_socket.is_open()) return;
          if (!error) self->answer_datagram(count);
          self->receive();
        });
  }

  void answer_datagram(std::size_t count) {
    const auto pong = codec::make_pong(codec::ByteSpan(datagram.data(), count));
    if (!pong) {
      ++rejected;
      return;
    }
    ++udp_pings;
    if (silent) return;
    boost::system::error_code ignored;
    udp_socket.send_to(asio::buffer(*pong), peer, 0, ignored);
  }

  tcp::acceptor acceptor;
  udp::socket udp_socket;
  udp::endpoint peer;
  std::array<uint8_t, 2048> datagram{};
  std::vector<std::weak_ptr<Connection>> connections;
  std::atomic<bool> silent{false};
  std::atomic<std::size_t> tcp_pings{0};
  std::atomic<std::size_t> udp_pings{0};
  std::atomic<std::size_t> rejected{0};
};

BridgeListener::BridgeListener(asio::io_context& io, uint16_t tcp_port, uint16_t udp_port)
    : state_(std::make_shared<State>(io, tcp_port, udp_port)),
      tcp_port_(state_->acceptor.local_endpoint().port()),
      udp_port_(state_->udp_socket.local_endpoint().port()) {}

BridgeListener::~BridgeListener() = default;

uint16_t BridgeListener::tcp_port() const { return tcp_port_; }
uint16_t BridgeListener::udp_port() const { return udp_port_; }

void BridgeListener::start() {
  state_->accept();
  state_->receive();
}

void BridgeListener::stop() {
  boost::system::error_code ignored;
  state_->acceptor.close(ignored);
  state_->udp_socket.close(ignored);
  for (const auto& weak : state_->connections) {
    if (const auto connection = weak.lock()) connection->socket.close(ignored);
  }
  state_->connections.clear();
}

void BridgeListener::set_silent(bool silent) { state_->silent = silent; }
std::size_t BridgeListener::tcp_pings() const { return state_->tcp_pings; }
std::size_t BridgeListener::udp_pings() const { return state_->udp_pings; }
std::size_t BridgeListener::rejected() const { return state_->rejected; }

}  // namespace velquor_testbed
