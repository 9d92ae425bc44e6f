#pragma once

#include <boost/asio/ip/address_v4.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "client/common/service_hooks.h"
#include "client/common/window_waits.h"
#include "client/dns/pending_dns_queries.h"
#include "client/netbase/domain_name_registry.h"
#include "client/netbase/domain_tree.h"
#include "client/netbase/udp_packet_filter.h"

class DnsCache;

// Sends one diagnostics record: its type and payload.
using DiagnosticsSend = std::function<void(const std::string& type, const std::string& payload)>;

// Clears the operating system's DNS cache so that applications ask again and their answers pass
// the packet path; logs the outcome and, when cleared, sends the "dns_cache_clear" record.
void flush_windows_dns_cache(DnsCache* cache, const DiagnosticsSend& diagnostics = {});

// The first IPv4 address of `name` from the system's resolver; nothing when it has none or the
// resolution fails. Blocks.
std::optional<boost::asio::ip::address_v4> resolve_ipv4(const std::string& name);

// Keeps track of the addresses behind the domain names that routing needs. Sniffed names (and
// "*.suffix" templates) learn their addresses from the DNS answers that pass the packet path;
// resolved names are resolved by a thread of the tracker and refreshed every 3 hours. Always owned
// by a shared pointer; one exists from a login to its logout.
class DomainNameServer : public UdpPacketFilter,
                         public DomainNameRegistry,
                         public std::enable_shared_from_this<DomainNameServer> {
 public:
  using SystemClock = std::chrono::system_clock;
  using Resolver = std::function<std::optional<boost::asio::ip::address_v4>(const std::string&)>;

  static constexpr std::chrono::hours kRefreshInterval{3};
  static constexpr std::chrono::seconds kRetryPause{3};

  struct Options {
    // Asked for when the tracker is made, to clear the system's DNS cache: it returns at once, the
    // flush runs elsewhere (DnsCacheFlushes), as the system's resolver may take seconds.
    std::function<void()> flush_dns_cache;
    // resolve_ipv4 when empty.
    Resolver resolver;
    // The clock of resolution expiry; the system clock when empty.
    std::function<SystemClock::time_point()> now;
    // The pause after a failed resolution; when empty, a wait of that long that a stop ends.
    std::function<void(std::chrono::seconds)> pause;
    // The clock of pending queries; the steady clock when empty.
    PendingDnsQueries::Now steady_now;
    // The hooks above, for the check of the one who makes the tracker.
    ServiceHooks hooks() const {
      return {{"flush_dns_cache", bool(flush_dns_cache)},
              optional_hook("resolver"),
              optional_hook("now"),
              optional_hook("pause"),
              optional_hook("steady_now")};
    }
  };

  explicit DomainNameServer(Options options = {});
  ~DomainNameServer() override;

  DomainNameServer(const DomainNameServer&) = delete;
  DomainNameServer& operator=(const DomainNameServer&) = delete;

  // The name's shared record for sniffing (the name is lower-cased); empty when refused.
  std::shared_ptr<domain_name_server::SniffedRecord> add_domain_name(
      const std::string& name) override;
  // A new record of its own for the name, resolved by the resolver thread (started on the first
  // call). After stop the record is never resolved.
  std::shared_ptr<domain_name_server::SimpleRecord> resolve_domain_name(
      const std::string& name) override;
  // Ends the resolver thread and waits for it, which may take as long as a resolution under way
  // (the join passes the guard against waiting on the window's thread, named for the caller's
  // `site`); only the first call acts.
  void stop(WaitSite site = WaitSite::here());
  // Makes the resolver look at its records again (as a new request does).
  void wake_resolver();

  // Remembers the DNS queries that leave, so that only their answers are read. Never a verdict.
  std::optional<UdpPacketVerdict> filter_outbound(const ConnectionInfo& connection,
                                                  std::span<const uint8_t> payload) override;
  // Reads the answers to those queries and adds their addresses to the matching names' records.
  // Never changes the datagram; never a verdict.
  std::optional<UdpPacketVerdict> filter_inbound(const ConnectionInfo& connection,
                                                 std::span<uint8_t> payload,
                                                 std::vector<uint8_t>& built) override;

 private:
  struct Event {
    std::mutex mutex;
    std::condition_variable condition;
    bool signalled = false;
  };

  void resolver_loop();
  void resolver_pass();
  std::shared_ptr<domain_name_server::SimpleRecord> next_due_record(
      SystemClock::time_point& deadline);
  void wait_for_wake(SystemClock::time_point deadline);
  void pause_after_failure();
  void signal_wake(bool all);
  SystemClock::time_point now() const;

  Options options_;
  PendingDnsQueries pending_;
  std::atomic<bool> stopped_{false};
  std::once_flag start_once_;
  std::optional<std::thread> resolver_thread_;
  std::mutex thread_mutex_;
  std::mutex stop_mutex_;
  std::condition_variable stop_condition_;
  std::mutex event_mutex_;
  std::shared_ptr<Event> wake_event_;
  std::mutex records_mutex_;
  std::list<std::weak_ptr<domain_name_server::SimpleRecord>> records_;
  std::mutex tree_mutex_;
  DomainTree<domain_name_server::SniffedRecord> tree_;
};
