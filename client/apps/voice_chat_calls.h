#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "client/log/countable.h"
#include "client/netbase/udp_packet_filter.h"

class SipMessage;

// One voice-chat call of the game as its SIP signalling shows it: its state, the SIP peer the
// call was set up with, and the media endpoint the peer's answer named.
struct VoiceChatSession : Countable<VoiceChatSession> {
  enum class State : uint8_t { New, InviteSent, Established, ByeSent };

  State state = State::New;
  // The remote end the INVITE went to; only its answers move the call on.
  uint32_t sip_address = 0;
  uint16_t sip_port = 0;
  std::optional<uint32_t> rtp_address;  // host byte order
  std::optional<uint16_t> rtp_port;
  std::chrono::steady_clock::time_point last_seen;
};

// The game's voice-chat calls, keyed by SIP Call-ID: SIP requests the game sends to port 6250
// open and close calls, the peer's responses accept or end them, and the SDP of an accepted
// INVITE names the media endpoint whose datagrams then pass untouched. Belongs to the capture
// thread alone: no lock.
//
// The table is bounded (kMaxSessions; a new call pushes out the longest idle one). A call that
// waits for an answer (to its INVITE or its BYE) expires after kSignallingTimeout; an established
// one lasts until its signalling ends it, however long its media is silent.
class VoiceChatCalls {
 public:
  using Clock = std::chrono::steady_clock;
  using Verdict = std::optional<UdpPacketVerdict>;

  static constexpr uint16_t kSipPort = 6250;
  static constexpr std::size_t kMaxSessions = 32;
  static constexpr std::chrono::seconds kSignallingTimeout{32};

  // A datagram the game sends to `remote` (IPv4, host byte order).
  Verdict outbound(uint32_t remote, uint16_t remote_port, std::span<const uint8_t> payload,
                   Clock::time_point now);
  // A datagram that arrives for the game from `remote`. Throws PortConversionError when an
  // accepted call's SDP names a media port that is not a number.
  Verdict inbound(uint32_t remote, uint16_t remote_port, std::span<const uint8_t> payload,
                  Clock::time_point now);

  // Whether a live call has this media endpoint; refreshes that call.
  bool is_rtp_endpoint(uint32_t address, uint16_t port, Clock::time_point now);

  std::size_t size() const { return sessions_.size(); }
  const VoiceChatSession* find(const std::string& call_id) const;

 private:
  static bool expired(const VoiceChatSession& session, Clock::time_point now);
  // A datagram of a live call's media (logged with `direction`, "Outbound" or "Inbound").
  bool media_datagram(const char* direction, uint32_t remote, uint16_t port, Clock::time_point now);
  // The message's Call-ID; none, with a Warning, when it carries none.
  static std::optional<std::string> call_id_of(const SipMessage& message);
  // Room for one more call: expired calls go, then the longest idle one while the table is full.
  void make_room(Clock::time_point now);
  void register_rtp_session(VoiceChatSession& session, std::string_view body);

  std::unordered_map<std::string, VoiceChatSession> sessions_;
};
