#pragma once

// A bridge socket as the library would hold it, for tests of the testbed's bridges: blocking
// writes, reads with a time limit, packets cut with the testbed's own codec.
#include <poll.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>

#include "tools/testbed/bridge/bridge_codec.h"
#include "tools/testbed/bridge/bridge_peer.h"

namespace velquor_test {

class BridgeTestSocket {
 public:
  using Bytes = velquor_testbed::bridge_codec::Bytes;
  using DecodedFieldPacket = velquor_testbed::bridge_codec::DecodedFieldPacket;
  using PeerTransport = velquor_testbed::PeerTransport;

  BridgeTestSocket(PeerTransport transport, uint16_t port)
      : transport_(transport), tcp_(io_), udp_(io_) {
    const auto loopback = boost::asio::ip::make_address_v4("127.0.0.1");
    if (transport == PeerTransport::tcp) {
      tcp_.connect(boost::asio::ip::tcp::endpoint(loopback, port));
    } else {
      udp_.open(boost::asio::ip::udp::v4());
      udp_.bind(boost::asio::ip::udp::endpoint(loopback, 0));
      udp_.connect(boost::asio::ip::udp::endpoint(loopback, port));
    }
  }

  void send(const Bytes& bytes) {
    if (transport_ == PeerTransport::tcp) {
      boost::asio::write(tcp_, boost::asio::buffer(bytes));
    } else {
      udp_.send(boost::asio::buffer(bytes));
    }
  }

  // Like the library after a port change: the datagram socket's default peer moves.
  void reconnect_udp(uint16_t port) {
    udp_.connect(
        boost::asio::ip::udp::endpoint(boost::asio::ip::make_address_v4("127.0.0.1"), port));
  }

  // The next packet, or nullopt when nothing comes in time or the stream ended.
  std::optional<Bytes> next_packet(std::chrono::milliseconds wait = std::chrono::seconds(5)) {
    const auto limit = std::chrono::steady_clock::now() + wait;
    for (;;) {
      if (transport_ == PeerTransport::tcp) {
        const velquor_testbed::bridge_codec::Frame frame =
            velquor_testbed::bridge_codec::next_frame(pending_);
        if (frame.state == velquor_testbed::bridge_codec::FrameState::complete) {
          Bytes packet(pending_.begin(),
                       pending_.begin() + static_cast<std::ptrdiff_t>(frame.size));
          pending_.erase(pending_.begin(),
                         pending_.begin() + static_cast<std::ptrdiff_t>(frame.size));
          return packet;
        }
        if (frame.state == velquor_testbed::bridge_codec::FrameState::invalid) return std::nullopt;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          limit - std::chrono::steady_clock::now());
      if (left.count() <= 0 || eof_) return std::nullopt;
      pollfd descriptor{native(), POLLIN, 0};
      if (::poll(&descriptor, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      std::array<uint8_t, 65536> chunk{};
      boost::system::error_code error;
      std::size_t count = 0;
      if (transport_ == PeerTransport::tcp) {
        count = tcp_.read_some(boost::asio::buffer(chunk), error);
        if (error) {
          eof_ = true;
          continue;
        }
        pending_.insert(pending_.end(), chunk.begin(),
                        chunk.begin() + static_cast<std::ptrdiff_t>(count));
      } else {
        count = udp_.receive(boost::asio::buffer(chunk), 0, error);
        if (!error) return Bytes(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(count));
      }
    }
  }

  // The message code of a decoded field packet, 0 without one.
  static uint64_t message_of(const DecodedFieldPacket& packet) {
    const auto* field = packet.find(velquor_testbed::bridge_codec::kMessageIdField);
    return field ? velquor_testbed::bridge_codec::uint_from(field->value, 8) : 0;
  }

  // The next field packet of the given message code; others are skipped.
  std::optional<DecodedFieldPacket> next(uint32_t code,
                                         std::chrono::milliseconds wait = std::chrono::seconds(5)) {
    const auto limit = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < limit) {
      const auto packet = next_packet(std::chrono::duration_cast<std::chrono::milliseconds>(
          limit - std::chrono::steady_clock::now()));
      if (!packet) return std::nullopt;
      DecodedFieldPacket decoded = velquor_testbed::bridge_codec::decode_field_packet(*packet);
      if (decoded.ok() && message_of(decoded) == code) return decoded;
    }
    return std::nullopt;
  }

  // Every packet of the code arriving within `wait`, or the first `count` of them.
  std::vector<DecodedFieldPacket> all(uint32_t code, std::chrono::milliseconds wait,
                                      std::size_t count = SIZE_MAX) {
    std::vector<DecodedFieldPacket> out;
    const auto limit = std::chrono::steady_clock::now() + wait;
    while (out.size() < count) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          limit - std::chrono::steady_clock::now());
      if (left.count() <= 0) return out;
      const auto packet = next_packet(left);
      if (!packet) return out;
      DecodedFieldPacket decoded = velquor_testbed::bridge_codec::decode_field_packet(*packet);
      if (decoded.ok() && message_of(decoded) == code) out.push_back(std::move(decoded));
    }
    return out;
  }

  // True when the peer closed the TCP stream within `wait` (packets before it are discarded).
  bool closed_by_peer(std::chrono::milliseconds wait = std::chrono::seconds(5)) {
    const auto limit = std::chrono::steady_clock::now() + wait;
    while (!eof_ && std::chrono::steady_clock::now() < limit) {
      pending_.clear();
      next_packet(std::chrono::duration_cast<std::chrono::milliseconds>(
          limit - std::chrono::steady_clock::now()));
    }
    return eof_;
  }

 private:
  int native() {
    return transport_ == PeerTransport::tcp ? tcp_.native_handle() : udp_.native_handle();
  }

  boost::asio::io_context io_;
  PeerTransport transport_;
  boost::asio::ip::tcp::socket tcp_;
  boost::asio::ip::udp::socket udp_;
  Bytes pending_;
  bool eof_ = false;
};

}  // namespace velquor_test
