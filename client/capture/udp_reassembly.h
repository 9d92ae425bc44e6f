#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "client/netbase/connection_info.h"
#include "client/platform/packet_divert.h"

struct ParsedPacket;

// The fragments of one IPv4 datagram: source, destination, protocol and identification.
struct FragmentKey {
  std::uint32_t source = 0;  // as the header holds them
  std::uint32_t destination = 0;
  std::uint16_t identification = 0;
  std::uint8_t protocol = 0;
  friend bool operator==(const FragmentKey&, const FragmentKey&) = default;
};

struct FragmentKeyHash {
  std::size_t operator()(const FragmentKey& key) const noexcept;
};

// The key of an IPv4 packet (its header must be there).
FragmentKey fragment_key(const ParsedPacket& packet);

// The flow of each fragmented outbound datagram, learnt from its first fragment, so that its
// later fragments (which carry no ports) are classified alike. A group is forgotten once all of
// its bytes have passed (in whatever order), and at the latest after `kLifetime`.
class FragmentGroups {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kLifetime{30};
  static constexpr std::size_t kMaxGroups = 256;

  explicit FragmentGroups(std::function<Clock::time_point()> now);

  // A first fragment (its payload bytes after the IP header).
  void add(const FragmentKey& key, const ConnectionInfo& flow, std::uint32_t length);
  // The group's flow for a later fragment; null when there is none (or it timed out).
  const ConnectionInfo* find(const FragmentKey& key);
  // Counts a later fragment's bytes; true when they complete the group, which is then gone.
  bool passed(const FragmentKey& key, std::uint32_t offset, std::uint32_t length, bool more);
  void erase(const FragmentKey& key);
  std::size_t size() const { return groups_.size(); }

 private:
  struct Group {
    ConnectionInfo flow;
    Clock::time_point created;
    std::uint32_t received = 0;
    std::uint32_t total = 0;  // known once the last fragment passed
  };
  void purge(Clock::time_point now);

  std::function<Clock::time_point()> now_;
  std::unordered_map<FragmentKey, Group, FragmentKeyHash> groups_;
};

// Reassembly of fragmented UDP datagrams: the whole datagram is needed to rewrite a port and
// recompute the UDP checksum that covers it. Fragments may come in any order; a fragment that
// overlaps another (other than an exact repeat) discards the datagram, as do too many fragments
// or too many bytes. A datagram not completed within `kLifetime` is forgotten.
class UdpReassembly {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kLifetime{30};
  static constexpr std::size_t kMaxDatagrams = 64;
  static constexpr std::size_t kMaxFragments = 64;

  struct Fragment {
    std::uint16_t offset = 0;  // bytes after the IP header
    std::uint16_t length = 0;
    std::unique_ptr<DivertFrame> frame;  // a copy of the captured frame
  };

  struct Datagram {
    std::vector<Fragment> fragments;  // by offset
    // The UDP datagram put together (header and payload), once complete.
    std::vector<std::uint8_t> bytes;
    // Learnt from the first frame that brought it (the app's flow for a game's datagram).
    ConnectionInfo flow;
    std::uint32_t total_length = 0;  // known once the last fragment came; 0 before
    Clock::time_point created;
  };

  enum class Result { held, complete, discarded };

  explicit UdpReassembly(std::function<Clock::time_point()> now);

  // Takes a copy of the fragment. `complete` points at the finished datagram (valid until it is
  // erased or another fragment is added).
  Result add(const DivertFrame& frame, const ParsedPacket& packet, const ConnectionInfo& flow,
             Datagram*& complete);
  void erase(const FragmentKey& key);
  std::size_t size() const { return datagrams_.size(); }

 private:
  void purge(Clock::time_point now);
  static bool finished(Datagram& datagram);

  std::function<Clock::time_point()> now_;
  std::unordered_map<FragmentKey, Datagram, FragmentKeyHash> datagrams_;
};
