#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/capture/proxy_conn_owner.h"
#include "client/netbase/connection_info.h"
#include "client/platform/socket_tables.h"

// Finds the process that owns a flow from the system's socket tables, and keeps each answer
// for a short while (1 s for TCP, 3 s for UDP) so that a packet stream does not read the tables
// for every packet. Each instance serves one owner; its calls are serialized.
class ProxyConnOwnerCache {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;

  // Entries beyond this are pruned: first those too old to be used, then all.
  static constexpr std::size_t kMaxCachedFlows = 4096;
  static constexpr std::size_t kMaxRememberedNames = 1024;

  explicit ProxyConnOwnerCache(std::shared_ptr<SocketTables> tables, Now now = &Clock::now);

  // The owner of the flow's local end; empty when no process owns it.
  std::shared_ptr<ProxyConnOwner> find_owner(const ConnectionInfo& flow);

  // The executable name of a process from the system's process list; empty when not found.
  static std::string get_module_name(SocketTables& tables, std::uint32_t pid);

  std::size_t cached_flows() const;

 private:
  struct KeyHash {
    std::size_t operator()(const ConnectionInfo& flow) const noexcept {
      return static_cast<std::size_t>(flow.src_port) << 16 | flow.dst_port;
    }
  };
  struct KeyEqual {
    bool operator()(const ConnectionInfo& a, const ConnectionInfo& b) const noexcept {
      return a.protocol == b.protocol && a.src_port == b.src_port && a.dst_port == b.dst_port &&
             a.dst_address == b.dst_address && a.src_address == b.src_address;
    }
  };
  // A name as first read for a process; the start time tells a reused pid from its earlier
  // process.
  struct RememberedName {
    std::optional<std::uint64_t> start_time;
    std::string name;
  };

  std::shared_ptr<ProxyConnOwner> lookup_owner(const ConnectionInfo& flow);
  bool fresh(const ConnectionInfo& flow, const ProxyConnOwner& owner, Clock::time_point now) const;
  void prune(Clock::time_point now);
  void remember_name(std::uint32_t pid, const std::string& name);

  std::shared_ptr<SocketTables> tables_;
  Now now_;
  std::uint32_t own_process_id_;
  std::unordered_map<ConnectionInfo, std::shared_ptr<ProxyConnOwner>, KeyHash, KeyEqual> owners_;
  std::vector<SocketRow> rows_;
  std::unordered_map<std::uint32_t, RememberedName> module_names_;
  mutable std::mutex mutex_;
};
