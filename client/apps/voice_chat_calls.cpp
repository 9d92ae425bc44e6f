#include "client/apps/voice_chat_calls.h"

#include <boost/asio/ip/address_v4.hpp>

#include <string_view>

#include "client/apps/sip_message.h"
#include "client/log/log.h"

namespace {

std::string dotted(uint32_t address) { return boost::asio::ip::address_v4(address).to_string(); }

std::string_view as_text(std::span<const uint8_t> payload) {
  return {reinterpret_cast<const char*>(payload.data()), payload.size()};
}

}  // namespace

bool VoiceChatCalls::expired(const VoiceChatSession& session, Clock::time_point now) {
  // An established call ends by its signalling alone: a call may be silent for long (muted, or
  // sending no media while nobody speaks), and its media must still pass when it resumes.
  if (session.state == VoiceChatSession::State::Established) return false;
  return now - session.last_seen > kSignallingTimeout;
}

bool VoiceChatCalls::media_datagram(const char* direction, uint32_t remote, uint16_t port,
                                    Clock::time_point now) {
  if (sessions_.empty() || !is_rtp_endpoint(remote, port, now)) return false;
  // Per media datagram: nothing is formatted while there is no log.
  if (log_exists()) {
    log_debug_format(
        make_log_format("[Overwatch] %1% UDP-packet to %2%:%3% belongs to RTP-session") %
        direction % dotted(remote) % port);
  }
  return true;
}

std::optional<std::string> VoiceChatCalls::call_id_of(const SipMessage& message) {
  const std::string_view call_id = message.header("Call-ID");
  if (call_id.empty()) {
    log_warning("[Overwatch] No Call-ID found in the SIP-message");
    return std::nullopt;
  }
  return std::string(call_id);
}

const VoiceChatSession* VoiceChatCalls::find(const std::string& call_id) const {
  const auto it = sessions_.find(call_id);
  return it == sessions_.end() ? nullptr : &it->second;
}

bool VoiceChatCalls::is_rtp_endpoint(uint32_t address, uint16_t port, Clock::time_point now) {
  for (auto& [call_id, session] : sessions_) {
    if (session.rtp_address == address && session.rtp_port == port && !expired(session, now)) {
      session.last_seen = now;
      return true;
    }
  }
  return false;
}

void VoiceChatCalls::make_room(Clock::time_point now) {
  std::erase_if(sessions_, [now](const auto& entry) { return expired(entry.second, now); });
  while (sessions_.size() >= kMaxSessions) {
    auto oldest = sessions_.begin();
    for (auto it = sessions_.begin(); it != sessions_.end(); ++it) {
      if (it->second.last_seen < oldest->second.last_seen) oldest = it;
    }
    log_notice_format(
        make_log_format("[Overwatch] [Call #%1%] Closed to make room for a new call") %
        oldest->first);
    sessions_.erase(oldest);
  }
}

VoiceChatCalls::Verdict VoiceChatCalls::outbound(uint32_t remote, uint16_t remote_port,
                                                 std::span<const uint8_t> payload,
                                                 Clock::time_point now) {
  if (media_datagram("Outbound", remote, remote_port, now)) return UdpPacketVerdict::Pass;
  if (remote_port != kSipPort) return std::nullopt;
  const SipMessage message(as_text(payload));
  if (!message.is_request() && !message.is_response()) return std::nullopt;
  log_debug(std::string("[Overwatch] Outbound SIP-message: ") + std::string(message.first_line()));
  if (message.is_response()) {
    log_debug("[Overwatch] Not a SIP-request, ignore");
    return UdpPacketVerdict::Pass;
  }
  const std::optional<std::string> found_call_id = call_id_of(message);
  if (!found_call_id) return UdpPacketVerdict::Pass;
  const std::string& call_id = *found_call_id;
  if (*message.method == SipMethod::Invite) {
    auto it = sessions_.find(call_id);
    if (it != sessions_.end() && expired(it->second, now)) {
      sessions_.erase(it);
      it = sessions_.end();
    }
    if (it == sessions_.end()) {
      make_room(now);
      it = sessions_.try_emplace(call_id).first;
    }
    VoiceChatSession& session = it->second;
    if (session.state == VoiceChatSession::State::New) {
      log_debug_format(
          make_log_format("[Overwatch] [Call #%1%] INVITE: Connection setup initiated") % call_id);
      session.state = VoiceChatSession::State::InviteSent;
      session.sip_address = remote;
      session.sip_port = remote_port;
      session.last_seen = now;
    } else {
      log_notice_format(make_log_format("[Overwatch] [Call #%1%] INVITE: Duplicate, ignore") %
                        call_id);
      session.last_seen = now;
    }
  } else if (*message.method == SipMethod::Bye) {
    const auto it = sessions_.find(call_id);
    if (it == sessions_.end()) {
      log_notice_format(
          make_log_format("[Overwatch] [Call #%1%] BYE: No associated session found") % call_id);
    } else {
      it->second.state = VoiceChatSession::State::ByeSent;
      it->second.last_seen = now;
      log_debug_format(
          make_log_format("[Overwatch] [Call #%1%] BYE: connection terminate initiated") % call_id);
    }
  }
  return UdpPacketVerdict::Pass;
}

VoiceChatCalls::Verdict VoiceChatCalls::inbound(uint32_t remote, uint16_t remote_port,
                                                std::span<const uint8_t> payload,
                                                Clock::time_point now) {
  if (media_datagram("Inbound", remote, remote_port, now)) return UdpPacketVerdict::Pass;
  const SipMessage message(as_text(payload));
  if (!message.is_request() && !message.is_response()) return std::nullopt;
  log_debug(std::string("[Overwatch] Inbound SIP-message: ") + std::string(message.first_line()));
  if (message.is_request()) {
    log_debug("[Overwatch] Not a SIP-response, ignore");
    return UdpPacketVerdict::Pass;
  }
  const std::optional<std::string> found_call_id = call_id_of(message);
  if (!found_call_id) return UdpPacketVerdict::Pass;
  const std::string& call_id = *found_call_id;
  const auto it = sessions_.find(call_id);
  // A response from anyone but the call's own peer, or for a call that has expired, moves no
  // call on: a stray answer must not open a media endpoint.
  if (it == sessions_.end() || expired(it->second, now) || it->second.sip_address != remote ||
      it->second.sip_port != remote_port) {
    log_notice_format(make_log_format("[Overwatch] [Call #%1%] No associated voice chat session "
                                      "found for inbound message") %
                      call_id);
    return std::nullopt;
  }
  VoiceChatSession& session = it->second;
  const uint16_t code = *message.status_code;
  if (code == 200) {
    if (session.state == VoiceChatSession::State::InviteSent) {
      log_debug_format(
          make_log_format("[Overwatch] [Call #%1%] 200 OK: INVITE is accepted by the remote peer") %
          call_id);
      session.state = VoiceChatSession::State::Established;
      session.last_seen = now;
      register_rtp_session(session, message.body());
    } else if (session.state == VoiceChatSession::State::ByeSent) {
      log_debug_format(
          make_log_format("[Overwatch] [Call #%1%] 200 OK: BYE is accepted by the remote peer") %
          call_id);
      sessions_.erase(it);
    }
  } else if (code == 403) {
    log_debug_format(
        make_log_format("[Overwatch] [Call #%1%] Ignore error 403 (access token already used)") %
        call_id);
  } else if (code >= 400 && code <= 699) {
    log_notice_format(
        make_log_format("[Overwatch] [Call #%1%] Close due to bad response code (%2%)") % call_id %
        code);
    sessions_.erase(it);
  }
  return UdpPacketVerdict::Pass;
}

void VoiceChatCalls::register_rtp_session(VoiceChatSession& session, std::string_view body) {
  const SdpDescription sdp(body);
  const std::optional<SdpConnection> connection = sdp.connection();
  if (!connection) return;
  if (connection->net_type != "IN") {
    log_error(std::string("[Overwatch] Unsupported network type: ") +
              std::string(connection->net_type));
    return;
  }
  if (connection->address_type != "IP4") {
    log_error(std::string("[Overwatch] Unsupported address type: ") +
              std::string(connection->address_type));
    return;
  }
  boost::system::error_code error;
  const auto address =
      boost::asio::ip::make_address_v4(std::string(connection->connection_address), error);
  session.rtp_address = error ? 0u : address.to_uint();
  const std::optional<std::string_view> port_text = sdp.media_port_text();
  if (!port_text) return;
  session.rtp_port = to_port(*port_text);
  log_debug_format(make_log_format("[Overwatch] Registered RTP-session with %1%:%2%") %
                   dotted(*session.rtp_address) % *session.rtp_port);
}
