#pragma once

#include <atomic>
#include <cstdint>

#include "libvelquor/export.h"

namespace libvelquor {

// Process-wide choice of the IP layer used by pings. The program writes both values; the library
// reads them at the start of every ping session, bridge pinger and route search.
struct VELQUOR_API LowerPingProtocols {
  enum Code : uint32_t {
    not_set = 0,
    ipv4_only = 1,
    ipv4_and_ipv6 = 2,
  };
  static constexpr Code default_protocols = ipv4_and_ipv6;

  static std::atomic<Code> m_user_protocols;
  static std::atomic<Code> m_remote_protocols;

  // The user value when set, else the remote value when set, else the default.
  static Code effective() noexcept;
};

// Process-wide choice of the transport used by pings.
struct VELQUOR_API UpperPingProtocols {
  enum Code : uint32_t {
    not_set = 0,
    icmp = 1,
    tcp = 2,
    udp = 3,
    tcp_and_udp = 4,
  };
  static constexpr Code default_protocols = icmp;

  // An effective transport value: never `not_set`.
  struct Effective {
    Code code = default_protocols;

    bool uses_icmp() const noexcept { return code == icmp; }
    bool uses_tcp() const noexcept { return code == tcp || code == tcp_and_udp; }
    bool uses_udp() const noexcept { return code == udp || code == tcp_and_udp; }
    friend bool operator==(Effective, Effective) = default;
  };

  static std::atomic<Code> m_user_protocols;
  static std::atomic<Code> m_remote_protocols;
  // What the service's rule allows where ICMP echo cannot be sent (tcp, udp or tcp_and_udp; not
  // set: nothing else): a rule may allow ICMP together with the others, and a system may not let
  // the process send ICMP echoes at all.
  static std::atomic<Code> m_remote_fallback_protocols;

  // The user value when set; else the remote value when set, or its fallback while the remote
  // value is ICMP and this process cannot send ICMP echoes; else the default.
  static Effective effective() noexcept;
};

}  // namespace libvelquor
