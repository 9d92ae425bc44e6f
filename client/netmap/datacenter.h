#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "libvelquor/api/startup_options.h"
#include "libvelquor/network_map/ids.h"

// The program's record of one datacenter of the service: its IPv4 ranges, the final servers it
// hosts and where its game servers can be pinged. Shared by pointer; immutable once published,
// except the final-server table, which the service's remote pings replace whole (copy on write)
// while other threads may read it.
struct Datacenter {
  struct Range {
    uint32_t mask = 0;    // host order
    uint32_t subnet = 0;  // host order
  };
  struct FinalServerOffset {
    libvelquor::FinalServerID final_server;
    int32_t latency_offset = 0;  // ms; 1000 stands for a missing value

    friend bool operator==(const FinalServerOffset&, const FinalServerOffset&) = default;
  };

  using FinalServerTable = std::vector<FinalServerOffset>;

  static constexpr int32_t kMissingLatency = 1000;

  Datacenter();
  Datacenter(const Datacenter&) = delete;
  Datacenter& operator=(const Datacenter&) = delete;

  // The final servers with their remote pings, sorted by final server: the table published last,
  // never null. A reader keeps the table it took, whole, however often it is replaced. Any thread.
  std::shared_ptr<const FinalServerTable> final_servers() const;
  // Publishes `table` in place of the current one unless it equals it; true when it replaced it.
  // One writer at a time (the routing library's I/O thread).
  bool replace_final_servers(FinalServerTable table);
  // The remote ping to `final_server` in the current table; none when the table lacks it or holds
  // the missing value for it.
  std::optional<int32_t> latency_to(libvelquor::FinalServerID final_server) const;

  // The ping target is set and its method can run: ICMP always, TCP with a port, UDP with a port
  // and a payload.
  bool is_pingable() const;
  // Whether the host-order IPv4 address lies in one of the ranges.
  bool owns_ipv4(uint32_t host_order) const;

  libvelquor::DatacenterID id;
  uint32_t lowest_address = 0xFFFFFFFFu;  // host order; smallest subnet
  uint32_t highest_address = 0;           // host order; largest last address
  std::vector<Range> ranges;
  uint32_t city_id = 0;
  std::string alias;
  std::vector<int32_t> sorted_bridge_ids;
  uint32_t ping_address = 0;   // network order; 0 when none
  uint32_t ping_protocol = 0;  // 1 ICMP, 2 TCP, 3 UDP
  uint16_t ping_port = 0;
  std::vector<uint8_t> payload;

 private:
  std::atomic<std::shared_ptr<const FinalServerTable>> final_servers_;
};

using DatacenterTable = std::unordered_map<libvelquor::DatacenterID, std::shared_ptr<Datacenter>>;

// Makes the record of `source` and stores it under its id, replacing an earlier one.
void insert_datacenter(DatacenterTable& table, const VELQUOR_DATACENTER& source);
// The record of `id` in `table`; null when there is none.
std::shared_ptr<Datacenter> find_datacenter(const DatacenterTable& table,
                                            libvelquor::DatacenterID id);
