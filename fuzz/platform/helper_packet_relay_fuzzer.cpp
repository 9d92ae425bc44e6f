// Any bytes as one message of velquor-helper's packet relay to the program: a batch is taken only
// whole, each record it gives holds no more bytes than a record has nor than its packet, and a
// batch taken is written again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "tools/helper/protocol/helper_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace vh = velquor_helper;
  const auto batch = vh::decode_ip_packets(std::span<const std::uint8_t>(data, size));
  if (!batch) return 0;
  if (batch->records.empty() || batch->records.size() > vh::kMaxPacketsPerBatch) __builtin_trap();
  for (const vh::IpPacketRecord& record : batch->records) {
    if (record.captured == 0 || record.captured > vh::kPacketSnap ||
        record.captured > record.length || record.length > vh::kMaxPacketLength ||
        (record.family != 4 && record.family != 6)) {
      __builtin_trap();
    }
  }
  const auto again = vh::encode_ip_packets(batch->records, batch->dropped);
  if (again.size() != size || std::memcmp(again.data(), data, size) != 0) __builtin_trap();
  return 0;
}
