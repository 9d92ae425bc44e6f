/*
 * Keeps the record of one relayed flow: facts read once from the creation arguments and the bridge
 * pool, and figures that grow while traffic passes. Construction needs a non-null pool and is
 * followed by set_endpoints; from then on samples are added and readers compute averages on
 * demand. Each rate window, the source endpoint and the RTT figures have their own mutex, so
 * reading one does not hold up writing another. An atomic counter shared by the process follows
 * construction and destruction.
 */
#include "client/proxy/connection.h"

#include <cmath>
#include <cstdlib>
#include <variant>

#include "client/host/client_base.h"
#include "client/log/log.h"
#include "libvelquor/api/api.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/network_map/final_server.h"

namespace {

std::atomic<std::uint64_t> connections_total{0};

std::uint32_t community_server_of(const libvelquor::CreateConnectionArgs& args) {
  // A target of another kind yields a null pointer here, and so id 0.
  if (const auto* id = std::get_if<libvelquor::CommunityServerID>(&args.target)) {
    return id->value();
  }
  return 0;
}

std::int32_t fs_selection_mode_of(const libvelquor::CreateConnectionArgs& args) {
  // The cases are positions in the variant, not the returned codes: index 2 gives 4 and index 3
  // gives 3. Reordering the variant's alternatives would still compile but change the reported
  // mode.
  switch (args.final_server.index()) {
    case 1:  // static final server
      return 1;
    case 2:  // within a region
      return 4;
    case 3:  // within a continent
      return 3;
    default:
      return 2;
  }
}

libvelquor::FinalServerID fs_of(const libvelquor::BridgePool& pool) {
  const auto fs = pool.get_fs();
  // A pool without a final server gives id 0 instead of a null dereference.
  return fs ? fs->id : libvelquor::FinalServerID(0);
}

}  // namespace

QString uuid_text(const std::array<std::uint8_t, 16>& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  QString text;
  text.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text.append(QLatin1Char('-'));
    // High four bits first, so byte 0xaf becomes "af"; 32 digits and 4 hyphens fill the reserved
    // 36 characters.
    text.append(QLatin1Char(kDigits[bytes[i] >> 4]));
    text.append(QLatin1Char(kDigits[bytes[i] & 0x0f]));
  }
  return text;
}

boost::asio::ip::address unmap_ipv4(const boost::asio::ip::address& address) {
  // The check has to come first, because the v4_mapped conversion throws for an address that is
  // not mapped.
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
  }
  return address;
}

// --- RateWindow -----------------------------------------------------------------------------

std::int64_t RateWindow::now_seconds() {
  // The steady clock does not jump when the system time is set, so bucket ages stay true. The
  // value serves for differences only, not as a time of day.
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
             .count() /
         1000000000;
}

void RateWindow::add(std::uint32_t bytes) { add_at(bytes, now_seconds()); }

void RateWindow::add_at(std::uint32_t bytes, std::int64_t second) {
  std::lock_guard lock(mutex_);
  // A new second takes over the next slot of the ring and drops its old total. Seconds without
  // traffic take no slot, so neighbouring buckets may lie many seconds apart.
  if (buckets_[current_].second != second) {
    current_ = (current_ + 1) % buckets_.size();
    buckets_[current_] = {second, 0};
  }
  buckets_[current_].bytes += bytes;
}

std::uint32_t RateWindow::last_5s() const { return last_5s_at(now_seconds()); }

std::uint32_t RateWindow::last_5s_at(std::int64_t second) const {
  std::lock_guard lock(mutex_);
  // 64 bits wide because five 32-bit totals can exceed 32 bits; after the division by 5 the result
  // fits again.
  std::uint64_t sum = 0;
  for (const auto& bucket : buckets_) {
    // Age 0 is the second still filling and is left out. Stale buckets need no clearing, since
    // their age disqualifies them. At second 10, with 5000 bytes in second 8 and 2500 in second 9,
    // the rate is 7500 / 5 = 1500; the divisor stays 5 however few buckets count.
    const std::int64_t age = second - bucket.second;
    if (age >= 1 && age <= 5) sum += bucket.bytes;
  }
  return static_cast<std::uint32_t>(sum / 5);
}

// --- HighRttDetector ------------------------------------------------------------------------

bool HighRttDetector::add_sample(std::int32_t rtt) {
  if (!started_) {
    started_ = true;
    return false;
  }
  return window_.add(rtt);
}

// --- Connection -----------------------------------------------------------------------------

Connection::Connection(const libvelquor::CreateConnectionArgs& args,
                       std::shared_ptr<libvelquor::BridgePool> pool, App* app_,
                       std::shared_ptr<ProxyConnOwner> owner_, bool is_ipv6_, bool is_launcher_,
                       std::optional<std::uint64_t> report_lifetime_, bool uses_multi_internet_)
    : app(app_),
      id(pool->get_id()),
      bridge_pool(pool),
      uuid(uuid_text(pool->get_session_gid())),
      protocol(args.protocol),
      owner(std::move(owner_)),
      is_ipv6(is_ipv6_),
      is_launcher(is_launcher_),
      report_lifetime(report_lifetime_),
      fs_id(fs_of(*pool)),
      community_server_id(community_server_of(args)),
      fs_selection_mode(fs_selection_mode_of(args)),
      uses_multi_internet(uses_multi_internet_) {
  // fetch_add returns the count before the addition, so 1 is added to include this connection.
  const auto total = connections_total.fetch_add(1) + 1;
  if (log_exists()) log_debug("Constructed Connection (total: " + std::to_string(total) + ")");
}

Connection::~Connection() {
  const auto total = connections_total.fetch_sub(1) - 1;
  if (log_exists()) log_debug("Destructed Connection (total: " + std::to_string(total) + ")");
}

std::uint64_t Connection::total() { return connections_total.load(); }

void Connection::set_endpoints(const ConnectionInfo& info) {
  set_source(info.src_address, info.src_port);
  // Unlike the source, the destination fields are written without a lock, so this must be done
  // before other threads read them.
  destination = info.dst_address;
  destination_v4 = info.dst_mapped_v4;
  // A mapped destination supplies the IPv4 form itself, overriding the one in `info`;
  // `destination` keeps its mapped form. Otherwise the given value stands, with an unspecified or
  // IPv6 one turned into the unspecified IPv4 address.
  if (destination.is_v6() && destination.to_v6().is_v4_mapped()) {
    destination_v4 = unmap_ipv4(destination);
  } else if (destination_v4.is_unspecified() || !destination_v4.is_v4()) {
    destination_v4 = boost::asio::ip::address_v4();
  }
  destination_port = info.dst_port;
}

SourceEndpoint Connection::source() const {
  std::lock_guard lock(source_mutex_);
  return source_;
}

void Connection::set_source(const boost::asio::ip::address& address, std::uint16_t port) {
  // Address and port change under one lock, so source() cannot return the address of one socket
  // with the port of another.
  std::lock_guard lock(source_mutex_);
  source_ = {address, port};
}

void Connection::add_rtt_sample(std::int32_t rtt) {
  std::lock_guard lock(mutex_);
  jitter_.add(rtt);
  last_rtt_ = rtt;
  rtt_totals_.min = std::min(rtt_totals_.min, rtt);
  rtt_totals_.max = std::max(rtt_totals_.max, rtt);
  ++rtt_totals_.count;
  // Added as unsigned, because overflow of a signed sum would be undefined behaviour.
  rtt_totals_.sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(rtt_totals_.sum) +
                                              static_cast<std::uint32_t>(rtt));
}

// The latest RTT sample; empty until the first one arrives.
std::optional<std::int32_t> Connection::locked_value() const {
  std::lock_guard lock(mutex_);
  return last_rtt_;
}

RttSummary Connection::rtt_summary() const {
  std::lock_guard lock(mutex_);
  RttSummary summary;
  // Without samples the totals still hold their extreme starting values, which must not reach the
  // summary.
  if (rtt_totals_.count > 0) {
    summary.min = rtt_totals_.min;
    summary.max = rtt_totals_.max;
    // The fraction is cut off: samples 10 and 11 average to 10.
    summary.average = static_cast<std::int32_t>(static_cast<double>(rtt_totals_.sum) /
                                                static_cast<double>(rtt_totals_.count));
  }
  summary.jitter = static_cast<std::int32_t>(jitter_.value());
  if (last_rtt_) summary.last = *last_rtt_;
  summary.measured = rtt_totals_.count > 0;
  return summary;
}

bool Connection::rtt_stats(std::int32_t& min, std::int32_t& max, std::int32_t& mean) const {
  std::lock_guard lock(mutex_);
  // On false the three outputs are left as the caller set them.
  if (rtt_totals_.count == 0) return false;
  min = rtt_totals_.min;
  max = rtt_totals_.max;
  mean = static_cast<std::int32_t>(static_cast<double>(rtt_totals_.sum) /
                                   static_cast<double>(rtt_totals_.count));
  return true;
}

QString Connection::geolocation_text(ClientBase& client_base) const {
  const auto address = unmap_ipv4(destination);
  if (!address.is_v4()) return {};
  // The host hands the answer over only when the call ran: one that runs after this caller
  // stopped waiting (the host began to stop) writes into nothing of this frame.
  auto api = client_base.api;
  const auto v4 = address.to_v4();
  const auto outcome = client_base.ask([api, v4] { return api->get_ip_geolocation(v4); });
  // Empty means the call gave no answer; an answer that holds something other than a Geolocation
  // ends in the empty text below.
  if (!outcome) return {};
  if (const auto* geo = std::get_if<libvelquor::Geolocation>(&*outcome)) {
    return QStringLiteral("%1 %2").arg(QString::fromStdString(geo->country_code),
                                       QString::fromStdString(geo->city));
  }
  return {};
}
