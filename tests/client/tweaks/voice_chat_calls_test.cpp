// The voice-chat calls of the pinned game: SIP signalling opens, moves and closes calls, the
// peer's answer names the media endpoint that then passes.
#include <gtest/gtest.h>

#include <boost/asio/ip/address_v4.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "client/apps/sip_message.h"
#include "client/apps/voice_chat_calls.h"
#include "tests/client/support/log_capture.h"

namespace {

using namespace std::chrono_literals;
using State = VoiceChatSession::State;
using Verdict = std::optional<UdpPacketVerdict>;
constexpr Verdict kPass = UdpPacketVerdict::Pass;
constexpr Verdict kNone = std::nullopt;

uint32_t ip(const char* text) { return boost::asio::ip::make_address_v4(text).to_uint(); }

const uint32_t kPeer = ip("5.6.7.8");
constexpr uint16_t kSip = 6250;
const uint32_t kMedia = ip("9.9.9.9");

std::vector<uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string request(const std::string& method, const std::string& call_id) {
  return method +
         " sip:voice@example.com SIP/2.0\r\nVia: SIP/2.0/UDP 10.0.0.2\r\nCall-ID: " + call_id +
         "\r\nCSeq: 1 " + method + "\r\n\r\n";
}

std::string response(int code, const std::string& call_id, const std::string& body = {}) {
  return "SIP/2.0 " + std::to_string(code) + " Reason\r\nCall-ID: " + call_id +
         "\r\nContent-Type: application/sdp\r\n\r\n" + body;
}

std::string sdp(const std::string& address, const std::string& port,
                const std::string& address_type = "IP4") {
  return "v=0\r\nc=IN " + address_type + " " + address + "\r\nm=audio " + port + " RTP/AVP 0\r\n";
}

class VoiceChatCallsTest : public ::testing::Test {
 protected:
  Verdict out(const std::string& text, uint32_t remote = kPeer, uint16_t port = kSip) {
    const auto payload = bytes(text);
    return calls.outbound(remote, port, payload, now);
  }
  Verdict in(const std::string& text, uint32_t remote = kPeer, uint16_t port = kSip) {
    const auto payload = bytes(text);
    return calls.inbound(remote, port, payload, now);
  }
  // A call whose INVITE was answered with media at kMedia:port.
  void established(const std::string& call_id, const std::string& port = "4000") {
    ASSERT_EQ(out(request("INVITE", call_id)), kPass);
    ASSERT_EQ(in(response(200, call_id, sdp("9.9.9.9", port))), kPass);
    ASSERT_EQ(calls.find(call_id)->state, State::Established);
  }
  std::optional<State> state(const std::string& call_id) {
    const VoiceChatSession* session = calls.find(call_id);
    return session ? std::optional<State>(session->state) : std::nullopt;
  }
  bool media(uint16_t port = 4000) { return calls.is_rtp_endpoint(kMedia, port, now); }

  ScopedCapturedLog log;
  VoiceChatCalls calls;
  std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
};

TEST_F(VoiceChatCallsTest, ACallFromInviteToBye) {
  EXPECT_EQ(out(request("INVITE", "c1")), kPass);
  EXPECT_EQ(state("c1"), State::InviteSent);
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[Overwatch] [Call #c1] INVITE: Connection setup initiated"));
  EXPECT_EQ(in(response(180, "c1")), kPass);  // provisional: unchanged
  EXPECT_EQ(state("c1"), State::InviteSent);
  EXPECT_EQ(in(response(200, "c1", sdp("9.9.9.9", "4000"))), kPass);
  EXPECT_EQ(state("c1"), State::Established);
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[Overwatch] Registered RTP-session with 9.9.9.9:4000"));

  // Media both ways passes, from any datagram.
  const auto rtp = bytes("\x80\x00 rtp");
  EXPECT_EQ(calls.outbound(kMedia, 4000, rtp, now), kPass);
  EXPECT_EQ(calls.inbound(kMedia, 4000, rtp, now), kPass);
  EXPECT_EQ(calls.outbound(kMedia, 4001, rtp, now), kNone);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Debug, "[Overwatch] Outbound UDP-packet to 9.9.9.9:4000 belongs to RTP-session"));

  // A re-INVITE keeps the learned endpoint.
  EXPECT_EQ(out(request("INVITE", "c1")), kPass);
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Notice, "[Overwatch] [Call #c1] INVITE: Duplicate, ignore"));
  EXPECT_EQ(in(response(200, "c1", sdp("8.8.8.8", "1"))), kPass);
  EXPECT_TRUE(media());

  // While the BYE is pending the media still passes; after its 200 OK it does not.
  EXPECT_EQ(out(request("BYE", "c1")), kPass);
  EXPECT_EQ(state("c1"), State::ByeSent);
  EXPECT_TRUE(media());
  EXPECT_EQ(in(response(200, "c1")), kPass);
  EXPECT_EQ(state("c1"), std::nullopt);
  EXPECT_FALSE(media());
  EXPECT_EQ(calls.outbound(kMedia, 4000, rtp, now), kNone);
}

TEST_F(VoiceChatCallsTest, ResponseCodes) {
  struct Case {
    int code;
    bool ends_call;
  };
  const Case cases[] = {{100, false}, {183, false}, {202, false}, {302, false},
                        {403, false}, {404, true},  {486, true},  {487, true},
                        {500, true},  {603, true},  {699, true},  {700, false}};
  for (const Case& c : cases) {
    const std::string id = "call-" + std::to_string(c.code);
    ASSERT_EQ(out(request("INVITE", id)), kPass);
    EXPECT_EQ(in(response(c.code, id)), kPass) << c.code;
    EXPECT_EQ(state(id).has_value(), !c.ends_call) << c.code;
  }
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Debug,
      "[Overwatch] [Call #call-403] Ignore error 403 (access token already used)"));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Notice, "[Overwatch] [Call #call-486] Close due to bad response code (486)"));
}

TEST_F(VoiceChatCallsTest, WhatIsNotSignallingOfACall) {
  const auto game = bytes("\x01\x02game state");
  // Non-SIP to the SIP port, and SIP to another port, get no verdict.
  EXPECT_EQ(calls.outbound(kPeer, kSip, game, now), kNone);
  EXPECT_EQ(out(request("INVITE", "x"), kPeer, 5060), kNone);
  EXPECT_EQ(calls.size(), 0u);
  // Outbound responses and requests without a Call-ID pass without a call.
  EXPECT_EQ(out(response(200, "x")), kPass);
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[Overwatch] Not a SIP-request, ignore"));
  EXPECT_EQ(out("INVITE sip:a SIP/2.0\r\nVia: x\r\n\r\n"), kPass);
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Warning, "[Overwatch] No Call-ID found in the SIP-message"));
  EXPECT_EQ(calls.size(), 0u);
  // A BYE for no call.
  EXPECT_EQ(out(request("BYE", "nobody")), kPass);
  EXPECT_TRUE(log.writer->contains(LogLevel::Notice,
                                   "[Overwatch] [Call #nobody] BYE: No associated session found"));
  // Inbound: requests pass untouched, unknown calls get no verdict, non-SIP none.
  established("c");
  EXPECT_EQ(in(request("NOTIFY", "c")), kPass);
  EXPECT_EQ(in(request("BYE", "c")), kPass);
  EXPECT_EQ(state("c"), State::Established);
  EXPECT_EQ(in(response(200, "other")), kNone);
  EXPECT_EQ(calls.inbound(kPeer, kSip, game, now), kNone);
  // An answer from another port of the peer is not the call's.
  EXPECT_EQ(in(response(200, "c"), kPeer, 5060), kNone);
}

TEST_F(VoiceChatCallsTest, AnswersThatNameNoUsableEndpoint) {
  struct Case {
    const char* name;
    std::string body;
    std::optional<uint16_t> port;
    bool has_address;
    const char* error;
  };
  const Case cases[] = {
      {"no body", "", {}, false, "Error: No net type found"},
      {"c without m", "v=0\r\nc=IN IP4 9.9.9.9\r\n", {}, true, "Error: No media description found"},
      {"IPv6", sdp("::1", "4000", "IP6"), {}, false, "[Overwatch] Unsupported address type: IP6"},
      {"other net",
       "c=ATM IP4 9.9.9.9\r\nm=audio 1 RTP\r\n",
       {},
       false,
       "[Overwatch] Unsupported network type: ATM"},
  };
  for (const Case& c : cases) {
    const std::string id = std::string("call ") + c.name;
    ASSERT_EQ(out(request("INVITE", id)), kPass);
    EXPECT_EQ(in(response(200, id, c.body)), kPass) << c.name;
    const VoiceChatSession* session = calls.find(id);
    ASSERT_TRUE(session) << c.name;
    EXPECT_EQ(session->state, State::Established) << c.name;
    EXPECT_EQ(session->rtp_address.has_value(), c.has_address) << c.name;
    EXPECT_FALSE(session->rtp_port) << c.name;
    EXPECT_TRUE(log.writer->contains(LogLevel::Error, c.error)) << c.name;
  }
  EXPECT_FALSE(media());

  // A port with a count after a slash fails the conversion; the call keeps its address only.
  ASSERT_EQ(out(request("INVITE", "slash")), kPass);
  EXPECT_THROW(in(response(200, "slash", sdp("9.9.9.9", "4000/2"))), PortConversionError);
  EXPECT_EQ(state("slash"), State::Established);
  EXPECT_EQ(calls.find("slash")->rtp_address, kMedia);
  EXPECT_FALSE(calls.find("slash")->rtp_port);
  EXPECT_FALSE(media());
}

TEST_F(VoiceChatCallsTest, TwoCallsWithOneMediaEndpoint) {
  established("a");
  established("b");
  EXPECT_EQ(out(request("BYE", "a")), kPass);
  EXPECT_EQ(in(response(200, "a")), kPass);
  EXPECT_TRUE(media());  // b still holds it
  EXPECT_EQ(in(response(603, "b")), kPass);
  EXPECT_FALSE(media());
}

// The peer an INVITE went to is the only one whose answers move that call: a datagram from
// elsewhere that carries the call's id opens nothing.
TEST_F(VoiceChatCallsTest, OnlyTheCallsOwnPeerOpensItsMedia) {
  ASSERT_EQ(out(request("INVITE", "c")), kPass);
  EXPECT_EQ(in(response(200, "c", sdp("9.9.9.9", "4000")), ip("66.6.6.6"), kSip), kNone);
  EXPECT_EQ(state("c"), State::InviteSent);
  EXPECT_FALSE(media());
  EXPECT_EQ(in(response(486, "c"), ip("66.6.6.6"), kSip), kNone);
  EXPECT_EQ(state("c"), State::InviteSent);
  EXPECT_EQ(in(response(200, "c", sdp("9.9.9.9", "4000"))), kPass);
  EXPECT_TRUE(media());
  // Another call's answer cannot move this call's endpoint either.
  ASSERT_EQ(out(request("INVITE", "d"), ip("5.5.5.5")), kPass);
  EXPECT_EQ(in(response(200, "d", sdp("7.7.7.7", "1"))), kNone);
  EXPECT_TRUE(media());
  EXPECT_FALSE(calls.is_rtp_endpoint(ip("7.7.7.7"), 1, now));
}

TEST_F(VoiceChatCallsTest, CallsWaitingForAnAnswerExpireAndEstablishedOnesLast) {
  // Unanswered: gone after the signalling time-out, and its late answer opens nothing.
  ASSERT_EQ(out(request("INVITE", "late")), kPass);
  now += VoiceChatCalls::kSignallingTimeout + 1s;
  EXPECT_EQ(in(response(200, "late", sdp("9.9.9.9", "4000"))), kNone);
  EXPECT_FALSE(media());

  // Established: lives through any silence of its media, until its signalling ends it.
  established("talk");
  for (const std::chrono::seconds silence : {60s, 121s, 1800s, 10800s}) {
    now += silence;
    EXPECT_TRUE(media()) << silence.count();
  }
  EXPECT_EQ(out(request("INVITE", "talk")), kPass);  // a re-INVITE keeps the call as it is
  EXPECT_EQ(state("talk"), State::Established);
  EXPECT_EQ(out(request("BYE", "talk")), kPass);
  now += 10s;
  EXPECT_TRUE(media()) << "the BYE waits for its answer";
  // A BYE never answered: the call is over after the signalling time-out.
  now += VoiceChatCalls::kSignallingTimeout + 1s;
  EXPECT_FALSE(media());
  // A new INVITE with the ended call's id starts afresh.
  EXPECT_EQ(out(request("INVITE", "talk")), kPass);
  EXPECT_EQ(state("talk"), State::InviteSent);
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[Overwatch] [Call #talk] INVITE: Connection setup initiated"));
}

TEST_F(VoiceChatCallsTest, TheTableIsBounded) {
  for (std::size_t i = 0; i < VoiceChatCalls::kMaxSessions; ++i) {
    ASSERT_EQ(out(request("INVITE", "c" + std::to_string(i))), kPass);
    now += 1ms;
  }
  EXPECT_EQ(calls.size(), VoiceChatCalls::kMaxSessions);
  // The longest idle call makes room for a new one.
  established("newest");
  EXPECT_EQ(calls.size(), VoiceChatCalls::kMaxSessions);
  EXPECT_EQ(state("c0"), std::nullopt);
  EXPECT_EQ(state("c1"), State::InviteSent);
  EXPECT_TRUE(log.writer->contains(LogLevel::Notice,
                                   "[Overwatch] [Call #c0] Closed to make room for a new call"));
  // Expired calls go first.
  now += VoiceChatCalls::kSignallingTimeout + 1s;
  EXPECT_TRUE(media());
  established("after");
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(VoiceChatCallsTest, SessionsAreCounted) {
  established("counted");
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "Constructed VoiceChatSession #"), 1u);
  EXPECT_EQ(out(request("BYE", "counted")), kPass);
  EXPECT_EQ(in(response(200, "counted")), kPass);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "Destructed VoiceChatSession #"), 1u);
}

}  // namespace
