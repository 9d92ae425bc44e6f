/*
 * Decides which IP layer and which transport pings use, from process-wide atomics: the user's
 * value wins over the remote one, and the default applies when both are unset. The transport has
 * one more step, which puts a fallback in place of a remote ICMP value when the process cannot
 * send ICMP echoes. Each call loads the values anew, so a caller that needs one consistent choice
 * must call `effective` once and pass the result on.
 */
#include "libvelquor/network_map/ping_protocols.h"

#include "libvelquor/base/log.h"
#include "libvelquor/platform/icmp_echo.h"

namespace libvelquor {

namespace {

// One line when pings leave ICMP for what the rule allows besides it, and one when they return.
std::atomic<bool> g_on_fallback{false};

const char* upper_text(UpperPingProtocols::Code code) {
  switch (code) {
    case UpperPingProtocols::tcp:
      return "TCP";
    case UpperPingProtocols::udp:
      return "UDP";
    case UpperPingProtocols::tcp_and_udp:
      return "TCP and UDP";
    default:
      return "ICMP";
  }
}

}  // namespace

std::atomic<LowerPingProtocols::Code> LowerPingProtocols::m_user_protocols{
    LowerPingProtocols::not_set};
std::atomic<LowerPingProtocols::Code> LowerPingProtocols::m_remote_protocols{
    LowerPingProtocols::not_set};
std::atomic<UpperPingProtocols::Code> UpperPingProtocols::m_user_protocols{
    UpperPingProtocols::not_set};
std::atomic<UpperPingProtocols::Code> UpperPingProtocols::m_remote_protocols{
    UpperPingProtocols::not_set};
std::atomic<UpperPingProtocols::Code> UpperPingProtocols::m_remote_fallback_protocols{
    UpperPingProtocols::not_set};

LowerPingProtocols::Code LowerPingProtocols::effective() noexcept {
  if (const Code user = m_user_protocols.load(); user != not_set) {
    return user;
  }
  if (const Code remote = m_remote_protocols.load(); remote != not_set) {
    return remote;
  }
  return default_protocols;
}

UpperPingProtocols::Effective UpperPingProtocols::effective() noexcept {
  if (const Code user = m_user_protocols.load(); user != not_set) {
    return Effective{user};
  }
  if (const Code remote = m_remote_protocols.load(); remote != not_set) {
    // Only a remote ICMP value can be replaced: a user value of ICMP has already returned above
    // and stands even where echoes cannot be sent. Remote `icmp` with fallback `tcp` gives TCP
    // without ICMP echo and ICMP with it.
    if (remote == icmp) {
      const Code fallback = m_remote_fallback_protocols.load();
      if (fallback != not_set && fallback != icmp && !icmp_echo_available()) {
        // `exchange` returns the previous flag, so of several threads only the one that flips it
        // logs, and later calls do not repeat the warning.
        if (!g_on_fallback.exchange(true)) {
          log_warning_fmt(
              "[PingProtocols] This process may not send ICMP echoes: bridges are pinged with {} "
              "as the ping rule allows",
              upper_text(fallback));
        }
        return Effective{fallback};
      }
      if (g_on_fallback.exchange(false)) {
        log_warning_line(
            "[PingProtocols] ICMP echo is permitted again: bridges are pinged with it");
      }
    }
    return Effective{remote};
  }
  return Effective{default_protocols};
}

}  // namespace libvelquor
