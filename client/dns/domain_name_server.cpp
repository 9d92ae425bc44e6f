#include "client/dns/domain_name_server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address_v6.hpp>
#include <boost/asio/ip/udp.hpp>

#include <algorithm>
#include <cstring>
#include <exception>

#include "client/common/job_waits.h"
#include "client/dns/dns_message.h"
#include "client/log/log.h"
#include "client/platform/dns_cache.h"

namespace {

using Addresses4 = domain_name_server::BoundedAddressSet<boost::asio::ip::address_v4,
                                                         domain_name_server::Ipv4KeyHash>;
using Addresses6 = domain_name_server::BoundedAddressSet<boost::asio::ip::address_v6,
                                                         domain_name_server::Ipv6KeyHash>;

// Releases the shared records a packet-path call collected, keeping the list's storage.
struct ClearOnExit {
  std::vector<std::shared_ptr<domain_name_server::SniffedRecord>>& list;
  ~ClearOnExit() { list.clear(); }
};

}  // namespace

void flush_windows_dns_cache(DnsCache* cache, const DiagnosticsSend& diagnostics) {
  try {
    if (!cache) {
      log_warning("This system has no DNS cache the program can flush");
      return;
    }
    const DnsCache::FlushResult result = cache->flush();
    switch (result.outcome) {
      case DnsCache::Outcome::not_available:
        log_warning("This system has no DNS cache the program can flush");
        return;
      case DnsCache::Outcome::cleared:
        log_debug("The system's DNS cache cleared");
        if (diagnostics) diagnostics("dns_cache_clear", "");
        return;
      case DnsCache::Outcome::failed:
        log_error("Cannot flush the system's DNS cache (error " + std::to_string(result.error) +
                  ")" + (result.detail.empty() ? std::string() : ": " + result.detail));
        return;
    }
  } catch (const std::exception& error) {
    log_error(std::string("Cannot flush the system's DNS cache: ") + error.what());
  }
}

std::optional<boost::asio::ip::address_v4> resolve_ipv4(const std::string& name) {
  try {
    boost::asio::io_context context;
    boost::asio::ip::udp::resolver resolver(context);
    const auto results = resolver.resolve(boost::asio::ip::udp::v4(), name, "");
    if (results.empty()) return std::nullopt;
    const boost::asio::ip::address address = results.begin()->endpoint().address();
    if (!address.is_v4()) return std::nullopt;
    return address.to_v4();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

DomainNameServer::DomainNameServer(Options options)
    : options_(std::move(options)),
      pending_(options_.steady_now ? options_.steady_now
                                   : PendingDnsQueries::Now(&std::chrono::steady_clock::now)),
      wake_event_(std::make_shared<Event>()) {
  if (!options_.resolver) options_.resolver = &resolve_ipv4;
  if (options_.flush_dns_cache) options_.flush_dns_cache();
}

DomainNameServer::~DomainNameServer() {
  // A thread started after a stop, or never stopped: it has ended (it held this object), but
  // may still be joinable; the last holder may be that thread itself.
  if (resolver_thread_ && resolver_thread_->joinable()) {
    if (resolver_thread_->get_id() == std::this_thread::get_id()) {
      resolver_thread_->detach();
    } else {
      resolver_thread_->join();
    }
  }
}

DomainNameServer::SystemClock::time_point DomainNameServer::now() const {
  return options_.now ? options_.now() : SystemClock::now();
}

std::shared_ptr<domain_name_server::SniffedRecord> DomainNameServer::add_domain_name(
    const std::string& name) {
  const std::string lowered = dns::ascii_lower_case(name);
  std::lock_guard lock(tree_mutex_);
  return tree_.register_domain_name(lowered);
}

std::shared_ptr<domain_name_server::SimpleRecord> DomainNameServer::resolve_domain_name(
    const std::string& name) {
  auto record = std::make_shared<domain_name_server::SimpleRecord>(name);
  if (stopped_.load()) return record;
  std::call_once(start_once_, [this] {
    std::lock_guard lock(thread_mutex_);
    if (stopped_.load()) return;
    resolver_thread_.emplace([self = shared_from_this()] { self->resolver_loop(); });
  });
  {
    std::lock_guard lock(records_mutex_);
    records_.push_back(record);
  }
  signal_wake(false);
  return record;
}

void DomainNameServer::wake_resolver() { signal_wake(false); }

void DomainNameServer::signal_wake(bool all) {
  std::lock_guard lock(event_mutex_);
  {
    std::lock_guard event_lock(wake_event_->mutex);
    wake_event_->signalled = true;
  }
  if (all) {
    wake_event_->condition.notify_all();
  } else {
    wake_event_->condition.notify_one();
  }
}

void DomainNameServer::stop(WaitSite site) {
  // A caller may hold no reference of its own, the resolver thread the last one: this keeps the
  // object alive until the stop is done, so that the thread's release at its end cannot destroy
  // it while the stop still uses it. The last reference then ends here, on the caller's thread.
  const std::shared_ptr<DomainNameServer> keep = weak_from_this().lock();
  if (stopped_.exchange(true)) return;
  try {
    { std::lock_guard lock(stop_mutex_); }
    stop_condition_.notify_all();
    signal_wake(true);
    std::optional<std::thread> thread;
    {
      std::lock_guard lock(thread_mutex_);
      thread.swap(resolver_thread_);
    }
    if (thread && thread->joinable()) {
      if (thread->get_id() == std::this_thread::get_id()) {
        thread->detach();
      } else {
        join_thread(*thread, site);
      }
    }
  } catch (const std::exception& error) {
    log_error(std::string("Cannot stop DNS-resolver: ") + error.what());
  }
}

void DomainNameServer::resolver_loop() {
  log_debug("DNS-resolver started");
  while (!stopped_.load()) {
    try {
      resolver_pass();
    } catch (const std::exception& error) {
      log_error(std::string("DNS resolver: ") + error.what());
    }
  }
  log_debug("DNS-resolver finished");
}

std::shared_ptr<domain_name_server::SimpleRecord> DomainNameServer::next_due_record(
    SystemClock::time_point& deadline) {
  std::size_t count = 0;
  {
    std::lock_guard lock(records_mutex_);
    count = records_.size();
  }
  deadline = SystemClock::time_point::max();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<domain_name_server::SimpleRecord> record;
    {
      std::lock_guard lock(records_mutex_);
      if (records_.empty()) break;
      record = records_.front().lock();
      if (!record) {
        records_.pop_front();
        continue;
      }
      records_.splice(records_.end(), records_, records_.begin());
    }
    std::lock_guard lock(record->mutex);
    if (!record->resolved || record->resolved->expires < now()) return record;
    deadline = std::min(deadline, record->resolved->expires);
  }
  return nullptr;
}

void DomainNameServer::resolver_pass() {
  SystemClock::time_point deadline;
  const std::shared_ptr<domain_name_server::SimpleRecord> record = next_due_record(deadline);
  if (!record) {
    wait_for_wake(deadline);
    return;
  }
  const std::optional<boost::asio::ip::address_v4> address = options_.resolver(record->name);
  if (!address) {
    pause_after_failure();
    return;
  }
  const SystemClock::time_point resolved_at = now();
  {
    std::lock_guard lock(record->mutex);
    record->resolved = domain_name_server::SimpleRecord::Resolved{
        *address,
        resolved_at + std::chrono::duration_cast<SystemClock::duration>(kRefreshInterval)};
  }
  if (log_exists()) log_debug("[DNS] Resolved: " + record->name + " -> " + address->to_string());
}

void DomainNameServer::wait_for_wake(SystemClock::time_point deadline) {
  std::shared_ptr<Event> event;
  {
    std::lock_guard lock(event_mutex_);
    event = wake_event_;
  }
  {
    std::unique_lock lock(event->mutex);
    while (!event->signalled) {
      if (deadline == SystemClock::time_point::max()) {
        event->condition.wait(lock);
        continue;
      }
      const SystemClock::time_point current = now();
      if (current > deadline) break;
      // Waits in steps, so that an injected clock that moves on is seen too.
      const auto remaining = std::clamp<SystemClock::duration>(
          deadline - current, std::chrono::milliseconds(1), std::chrono::minutes(10));
      event->condition.wait_for(lock, remaining);
    }
  }
  std::lock_guard lock(event_mutex_);
  wake_event_ = std::make_shared<Event>();
}

void DomainNameServer::pause_after_failure() {
  if (options_.pause) {
    options_.pause(kRetryPause);
    return;
  }
  std::unique_lock lock(stop_mutex_);
  stop_condition_.wait_for(lock, kRetryPause, [this] { return stopped_.load(); });
}

std::optional<UdpPacketVerdict> DomainNameServer::filter_outbound(
    const ConnectionInfo& connection, std::span<const uint8_t> payload) {
  if (!dns::is_dns_query(payload.data(), payload.size(), connection.dst_port)) {
    return std::nullopt;
  }
  dns::Question question;
  if (!dns::read_question(payload.data(), payload.size(), question)) return std::nullopt;
  pending_.add(connection.dst_address, connection.src_port, dns::message_id(payload.data()),
               question);
  return std::nullopt;
}

std::optional<UdpPacketVerdict> DomainNameServer::filter_inbound(const ConnectionInfo& connection,
                                                                 std::span<uint8_t> payload,
                                                                 std::vector<uint8_t>&) {
  // The flow runs from the local application: its destination sent this datagram. Only the
  // answer to a query seen leaving, with its one question, is read; the records are read in
  // turn up to the first that does not fit, and what was read before it stays.
  if (connection.dst_port != dns::kPort) return std::nullopt;
  const std::uint8_t* message = payload.data();
  const std::size_t length = payload.size();
  if (length <= dns::kHeaderLength || !dns::is_response_flag(message) ||
      dns::opcode(message) != 0 || dns::question_count(message) != 1) {
    return std::nullopt;
  }
  const std::uint16_t answers = dns::answer_count(message);
  if (answers == 0) return std::nullopt;
  dns::Question question;
  if (!dns::read_question(message, length, question)) return std::nullopt;
  if (!pending_.take(connection.dst_address, connection.src_port, dns::message_id(message),
                     question)) {
    return std::nullopt;
  }

  // A record that takes no more addresses says so once; the ones it holds stay.
  const auto refused = [&question](domain_name_server::SniffedRecord& record) {
    if (record.full_reported.exchange(true)) return;
    log_warning_format(make_log_format("[DNS] No more addresses are kept for %1%: %2% are known") %
                       std::string(question.name()) % Addresses4::kCapacity);
  };
  thread_local std::vector<std::shared_ptr<domain_name_server::SniffedRecord>> matches;
  const ClearOnExit clear{matches};
  bool looked_up = false;
  std::size_t offset = question.end;
  for (std::uint16_t i = 0; i < answers; ++i) {
    const std::optional<dns::ResourceRecord> record = dns::read_record(message, length, offset);
    if (!record) break;
    offset = record->next;
    if (record->klass != dns::kClassIn) continue;
    const bool v4 = record->type == dns::kTypeA && record->rdlength == 4;
    const bool v6 = record->type == dns::kTypeAaaa && record->rdlength == 16;
    if (!v4 && !v6) continue;
    if (!looked_up) {
      looked_up = true;
      std::lock_guard lock(tree_mutex_);
      tree_.find_into(question.labels(), matches);
    }
    if (matches.empty()) return std::nullopt;
    const std::uint8_t* rdata = message + record->rdata;
    if (v4) {
      boost::asio::ip::address_v4::bytes_type bytes;
      std::memcpy(bytes.data(), rdata, bytes.size());
      const boost::asio::ip::address_v4 address(bytes);
      if (log_exists()) {
        log_debug("[DNS] Sniffed IPv4: " + std::string(question.name()) + " -> " +
                  address.to_string());
      }
      for (const auto& match : matches) {
        std::unique_lock lock(match->ipv4_lock);
        if (match->ipv4.insert(address) == Addresses4::Insert::refused) refused(*match);
      }
    } else {
      boost::asio::ip::address_v6::bytes_type bytes;
      std::memcpy(bytes.data(), rdata, bytes.size());
      const boost::asio::ip::address_v6 address(bytes);
      if (log_exists()) {
        log_debug("[DNS] Sniffed IPv6: " + std::string(question.name()) + " -> " +
                  address.to_string());
      }
      for (const auto& match : matches) {
        std::unique_lock lock(match->ipv6_lock);
        if (match->ipv6.insert(address) == Addresses6::Insert::refused) refused(*match);
      }
    }
  }
  return std::nullopt;
}
