#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Splits one direction of a DNS conversation over TCP into its messages: each comes as a
// two-byte length in network order and then that many bytes. The bytes of each read are fed
// as they come; whole messages leave at once, and only the part of one not yet whole is held,
// so no more than a length and the largest message (65535 bytes) are ever kept between reads.
class DnsTcpFramer {
 public:
  static constexpr std::size_t kLengthBytes = 2;
  static constexpr std::size_t kMaxMessage = 65535;

  // The whole messages that `bytes` completes, in order (a message may be empty).
  std::vector<std::vector<std::uint8_t>> feed(std::span<const std::uint8_t> bytes);
  // Bytes held of a message not yet whole (its length included).
  std::size_t held() const { return held_.size(); }

  // `message` as it goes on the stream; false when it is too long to be framed.
  static bool frame(std::span<const std::uint8_t> message, std::vector<std::uint8_t>& out);

 private:
  std::vector<std::uint8_t> held_;
};
