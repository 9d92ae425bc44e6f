#include "libvelquor/network_map/remote_pings.h"

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>
#include <exception>
#include <type_traits>

#include "libvelquor/base/log.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {
namespace pb = Velquor_WebService_Protocol_L2;

namespace {

// Bridge and final-server ids are signed: a value above 2147483647 fails the range test with
// "bad numeric conversion: positive overflow". Datacenter and IP-group ids keep all 32 bits.
template <typename ID>
ID to_id(uint32_t value) {
  using Int = typename ID::value_type;
  if constexpr (std::is_signed_v<Int>) {
    return ID(boost::numeric_cast<Int>(value));
  } else {
    return ID(value);
  }
}

Ping to_ping(uint32_t value) noexcept {
  return value > static_cast<uint32_t>(kMaxPing) ? kMaxPing : static_cast<Ping>(value);
}

struct TableMessages {
  const char* pair;   // source id, exception text
  const char* entry;  // exception text
};

// `Entry` is a FromBridge/FromFinal (to_bridges__*) or FromDataCenter/FromIpGroup (to_finals__*).
template <typename Table, typename Entries, typename TargetIds, typename PingsOf>
void fill_table(Table& table, const Entries& entries, TargetIds target_ids, PingsOf pings_of,
                TableMessages messages) {
  using SourceID = typename Table::Outer::key_type;
  using TargetID = typename Table::Inner::key_type;

  if (table.map.capacity() < static_cast<std::size_t>(entries.size())) {
    table.map.reserve(static_cast<std::size_t>(entries.size()));
  }
  for (const auto& entry : entries) {
    try {
      const SourceID source = to_id<SourceID>(entry.id());
      auto& inner = table.map.try_emplace(source).first->second;
      const auto& ids = target_ids(entry);
      const auto& pings = pings_of(entry);
      if (inner.capacity() < static_cast<std::size_t>(ids.size())) {
        inner.reserve(static_cast<std::size_t>(ids.size()));
      }
      // The two lists are sent with equal lengths; a target without a ping is not read.
      const int pairs = std::min(ids.size(), pings.size());
      for (int i = 0; i < pairs; ++i) {
        try {
          inner.insert_or_assign(to_id<TargetID>(ids.Get(i)), to_ping(pings.Get(i)));
        } catch (const std::exception& e) {
          log_error_fmt(fmt::runtime(messages.pair), source, e.what());
        }
      }
    } catch (const std::exception& e) {
      log_error_fmt(fmt::runtime(messages.entry), e.what());
    }
  }
}

}  // namespace

RemotePings::RemotePings() = default;
RemotePings::~RemotePings() = default;

RemotePings::RemotePings(const pb::RemotePings3& message) {
  BorrowCell::Mutable bridge_borrow = m_bridge_to_bridge.cell.borrow_mut();
  BorrowCell::Mutable final_borrow = m_final_to_bridge.cell.borrow_mut();
  BorrowCell::Mutable datacenter_borrow = m_datacenter_to_final.cell.borrow_mut();
  BorrowCell::Mutable ip_group_borrow = m_ip_group_to_final.cell.borrow_mut();

  const auto to_bridge_ids = [](const auto& entry) -> const auto& {
    return entry.to_bridges__bridge_id();
  };
  const auto to_bridge_pings = [](const auto& entry) -> const auto& {
    return entry.to_bridges__ping();
  };
  const auto to_final_ids = [](const auto& entry) -> const auto& {
    return entry.to_finals__final_id();
  };
  const auto to_final_pings = [](const auto& entry) -> const auto& {
    return entry.to_finals__ping();
  };

  fill_table(m_bridge_to_bridge, message.from_bridges(), to_bridge_ids, to_bridge_pings,
             {"Cannot parse ping from bridge #{} to bridge: {}",
              "Cannot parse ping from bridge to bridge: {}"});
  fill_table(
      m_final_to_bridge, message.from_finals(), to_bridge_ids, to_bridge_pings,
      {"Cannot parse ping from FS #{} to bridge: {}", "Cannot parse ping from FS to bridge: {}"});
  fill_table(m_datacenter_to_final, message.from_datacenters(), to_final_ids, to_final_pings,
             {"Cannot parse ping from Datacenter #{} to FS: {}",
              "Cannot parse ping from Datacenter to FS: {}"});
  fill_table(
      m_ip_group_to_final, message.from_ip_groups(), to_final_ids, to_final_pings,
      {"Cannot parse ping from IpGroup #{} to FS: {}", "Cannot parse ping from IpGroup to FS: {}"});

  ip_group_borrow.release();
  datacenter_borrow.release();
  final_borrow.release();
  bridge_borrow.release();
}

}  // namespace libvelquor
