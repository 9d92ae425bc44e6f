#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <shared_mutex>
#include <string>
#include <vector>

#include "client/apps/app.h"
#include "client/apps/voice_chat_calls.h"
#include "client/netbase/ip_prefix_set.h"

// The game whose destination server the user may pin: the game's "forceregion" rules are its
// destination servers, and while one is pinned the game's UDP traffic to the address ranges of
// all the others is dropped. The choice is stored as the app properties "use_specific_ds" and
// "specific_ds_alias"; at load the stored choice is pinned again. While a server is pinned, the
// game's voice-chat calls (SIP to port 6250 and the media endpoints their answers name) pass the
// capture untouched: neither blocked nor proxied.
class Overwatch : public App {
 public:
  using VoiceChatSession = ::VoiceChatSession;

  struct DestinationServer {
    std::string name;
    std::string alias;
  };

  Overwatch(const AppDescriptor& descriptor, std::shared_ptr<const DatacenterTable> datacenters,
            std::optional<AppRules> rules, AppEnvironment& environment, QObject* parent = nullptr);

  // The "forceregion" rules in rule order.
  std::vector<DestinationServer> destination_servers() const;
  bool uses_specific_ds() const { return use_specific_ds_.load(); }
  QString specific_ds_alias() const;

  // Pins the destination server at `index` among the "forceregion" rules. False, with an Error
  // line, when there is none there or it has no alias; nothing changes then.
  bool select_destination_server(uint64_t index);
  // Lifts the pin; the alias stays so that the last choice can still be shown.
  void reset_destination_server();

  bool must_drop_outbound(const boost::asio::ip::address& address, uint8_t protocol) const override;
  void reset() override;

  // The capture thread's questions about the game's UDP datagrams (IPv4 only, while a server is
  // pinned): voice-chat signalling and media get Pass, anything else no verdict.
  std::optional<UdpPacketVerdict> filter_outbound(const ConnectionInfo& connection,
                                                  std::span<const uint8_t> payload) override;
  std::optional<UdpPacketVerdict> filter_inbound(const ConnectionInfo& connection,
                                                 std::span<uint8_t> payload,
                                                 std::vector<uint8_t>& built) override;
  // The calls in progress; the capture thread's alone.
  const VoiceChatCalls& voice_chat_calls() const { return calls_; }

  static constexpr const char* kUseSpecificDsProperty = "use_specific_ds";
  static constexpr const char* kSpecificDsAliasProperty = "specific_ds_alias";

 private:
  void swap_blocked(IpPrefixSet& replacement);
  // The union of the ranges of every "forceregion" rule but the one at `index`.
  IpPrefixSet ranges_of_others(uint64_t index) const;
  // A stored choice came back: blocks the other servers again once both its parts are known.
  void restore_stored_choice();

  std::atomic<bool> use_specific_ds_{false};
  mutable std::shared_mutex alias_lock_;
  QString specific_ds_alias_;
  mutable std::shared_mutex blocked_lock_;
  IpPrefixSet blocked_prefixes_;
  VoiceChatCalls calls_;
};

// The same game under its later app ids.
class Overwatch2 : public Overwatch {
 public:
  using Overwatch::Overwatch;
};
