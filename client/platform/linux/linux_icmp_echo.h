#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "client/platform/icmp_echo.h"

// What a received ICMP message says about one of our echoes.
struct IcmpMessageMatch {
  IcmpEchoStatus status = IcmpEchoStatus::success;
  int icmp_type = -1;
  int icmp_code = -1;
  int reply_ttl = -1;
};

// The echo a received message is judged against.
struct IcmpEchoFilter {
  bool ipv4 = true;
  // A raw socket sees every ICMP message of the machine (and, for IPv4, the IP header);
  // a datagram socket only the answers to its own identifier.
  bool raw = false;
  uint16_t identifier = 0;
  uint16_t sequence = 0;
  // The message came from the echo's target.
  bool from_target = false;
};

// Judges one received message (`size` bytes as the socket delivered them): the answer to our
// echo, or (raw sockets) an error report quoting our request; empty for anything else, including
// truncated and malformed messages.
std::optional<IcmpMessageMatch> match_icmp_message(const uint8_t* data, std::size_t size,
                                                   const IcmpEchoFilter& filter);

// Echo requests over the kernel's ICMP sockets: unprivileged datagram sockets where the system
// allows them, raw sockets otherwise (CAP_NET_RAW).
class LinuxIcmpEcho : public IcmpEcho {
 public:
  explicit LinuxIcmpEcho(IcmpSocketKind kind = IcmpSocketKind::automatic);

  std::unique_ptr<IcmpEchoChannel> open(QAbstractSocket::NetworkLayerProtocol family,
                                        int& system_error) override;

 private:
  enum Mode : int { unknown, datagram, raw };

  const IcmpSocketKind kind_;
  std::atomic<int> mode_v4_{unknown};
  std::atomic<int> mode_v6_{unknown};
};
