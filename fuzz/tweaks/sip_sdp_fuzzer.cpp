// Any UDP payload read as SIP and SDP, and fed to the voice-chat calls as signalling of both
// directions: every read stays inside the payload, and the only failure is a port that does not
// convert.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "client/apps/sip_message.h"
#include "client/apps/voice_chat_calls.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const SipMessage message(text);
  (void)message.first_line();
  (void)message.header("Call-ID");
  for (const std::string_view body : {message.body(), text}) {
    const SdpDescription sdp(body);
    (void)sdp.connection();
    if (const auto port = sdp.media_port_text()) {
      try {
        (void)to_port(*port);
      } catch (const PortConversionError&) {
      }
    }
  }

  // The same payload as the game's request and as the peer's answer, twice, so that an INVITE
  // the payload carries can be answered by the payload itself.
  static VoiceChatCalls calls;
  const std::span<const uint8_t> payload(data, size);
  const auto now = std::chrono::steady_clock::now();
  for (int round = 0; round < 2; ++round) {
    (void)calls.outbound(0x2d010005, VoiceChatCalls::kSipPort, payload, now);
    try {
      (void)calls.inbound(0x2d010005, VoiceChatCalls::kSipPort, payload, now);
    } catch (const PortConversionError&) {
    }
  }
  return 0;
}
