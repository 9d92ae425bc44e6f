#include "libvelquor/network_map/remote_pings.h"

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>
#include <exception>
#include <string_view>
#include <type_traits>
#include <vector>

#include "libvelquor/base/log.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"
#include "libvelquor/webservice/proto/protobuf_wire.h"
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

// One entry of a table's list: the source `id` and the two lists of targets and pings, paired by
// position. A bad source id leaves the entry out, a bad target id only its pair.
template <typename Table, typename TargetIds, typename Pings>
void fill_entry(Table& table, uint32_t id, const TargetIds& ids, const Pings& pings,
                const TableMessages& messages) {
  using SourceID = typename Table::Outer::key_type;
  using TargetID = typename Table::Inner::key_type;
  try {
    const SourceID source = to_id<SourceID>(id);
    auto& inner = table.map.try_emplace(source).first->second;
    const auto id_count = static_cast<std::size_t>(ids.size());
    if (inner.capacity() < id_count) inner.reserve(id_count);
    // The two lists are sent with equal lengths; a target without a ping is not read.
    const std::size_t pairs = std::min(id_count, static_cast<std::size_t>(pings.size()));
    for (std::size_t i = 0; i < pairs; ++i) {
      try {
        inner.insert_or_assign(to_id<TargetID>(ids[static_cast<int>(i)]),
                               to_ping(pings[static_cast<int>(i)]));
      } catch (const std::exception& e) {
        log_error_fmt(fmt::runtime(messages.pair), source, e.what());
      }
    }
  } catch (const std::exception& e) {
    log_error_fmt(fmt::runtime(messages.entry), e.what());
  }
}

// `Entry` is a FromBridge/FromFinal (to_bridges__*) or FromDataCenter/FromIpGroup (to_finals__*).
template <typename Table, typename Entries, typename TargetIds, typename PingsOf>
void fill_table(Table& table, const Entries& entries, TargetIds target_ids, PingsOf pings_of,
                TableMessages messages) {
  if (table.map.capacity() < static_cast<std::size_t>(entries.size())) {
    table.map.reserve(static_cast<std::size_t>(entries.size()));
  }
  for (const auto& entry : entries) {
    fill_entry(table, entry.id(), target_ids(entry), pings_of(entry), messages);
  }
}

// The same from the bytes of a RemotePings3 message that the generated parser accepts: the
// entries of list `field`, in message order, each read as the parser reads it (every field 2 and
// 3 collected, packed or not; the last field 1 is the id).
template <typename Table>
void fill_table_from_bytes(Table& table, std::string_view bytes, uint32_t field,
                           TableMessages messages) {
  std::size_t entries = 0;
  {
    ProtobufFieldWalk walk(bytes);
    ProtobufField entry;
    while (walk.next(entry)) {
      if (entry.number == field && entry.wire_type == PROTOBUF_WIRE_LENGTH_DELIMITED) ++entries;
    }
  }
  if (table.map.capacity() < entries) table.map.reserve(entries);
  std::vector<uint32_t> ids;
  std::vector<uint32_t> pings;
  ProtobufFieldWalk walk(bytes);
  ProtobufField entry;
  while (walk.next(entry)) {
    if (entry.number != field || entry.wire_type != PROTOBUF_WIRE_LENGTH_DELIMITED) continue;
    uint32_t id = 0;
    ids.clear();
    pings.clear();
    ProtobufFieldWalk fields(entry.payload, entry.length);
    ProtobufField part;
    while (fields.next(part)) {
      if (part.number == 1 && part.wire_type == PROTOBUF_WIRE_VARINT) id = part.uint32();
      if (part.number == 2) append_varints<uint32_t>(part, ids);
      if (part.number == 3) append_varints<uint32_t>(part, pings);
    }
    fill_entry(table, id, ids, pings, messages);
  }
}

constexpr TableMessages kBridgeToBridge = {"Cannot parse ping from bridge #{} to bridge: {}",
                                           "Cannot parse ping from bridge to bridge: {}"};
constexpr TableMessages kFinalToBridge = {"Cannot parse ping from FS #{} to bridge: {}",
                                          "Cannot parse ping from FS to bridge: {}"};
constexpr TableMessages kDatacenterToFinal = {"Cannot parse ping from Datacenter #{} to FS: {}",
                                              "Cannot parse ping from Datacenter to FS: {}"};
constexpr TableMessages kIpGroupToFinal = {"Cannot parse ping from IpGroup #{} to FS: {}",
                                           "Cannot parse ping from IpGroup to FS: {}"};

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
             kBridgeToBridge);
  fill_table(m_final_to_bridge, message.from_finals(), to_bridge_ids, to_bridge_pings,
             kFinalToBridge);
  fill_table(m_datacenter_to_final, message.from_datacenters(), to_final_ids, to_final_pings,
             kDatacenterToFinal);
  fill_table(m_ip_group_to_final, message.from_ip_groups(), to_final_ids, to_final_pings,
             kIpGroupToFinal);

  ip_group_borrow.release();
  datacenter_borrow.release();
  final_borrow.release();
  bridge_borrow.release();
}

RemotePings::RemotePings(std::string_view remote_pings3) {
  BorrowCell::Mutable bridge_borrow = m_bridge_to_bridge.cell.borrow_mut();
  BorrowCell::Mutable final_borrow = m_final_to_bridge.cell.borrow_mut();
  BorrowCell::Mutable datacenter_borrow = m_datacenter_to_final.cell.borrow_mut();
  BorrowCell::Mutable ip_group_borrow = m_ip_group_to_final.cell.borrow_mut();

  fill_table_from_bytes(m_bridge_to_bridge, remote_pings3, 1, kBridgeToBridge);
  fill_table_from_bytes(m_final_to_bridge, remote_pings3, 2, kFinalToBridge);
  fill_table_from_bytes(m_datacenter_to_final, remote_pings3, 3, kDatacenterToFinal);
  fill_table_from_bytes(m_ip_group_to_final, remote_pings3, 4, kIpGroupToFinal);

  ip_group_borrow.release();
  datacenter_borrow.release();
  final_borrow.release();
  bridge_borrow.release();
}

}  // namespace libvelquor
