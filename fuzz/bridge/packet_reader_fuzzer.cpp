// Bridge packet reader on arbitrary bytes: the input is cut into packets as a TCP stream would be,
// every field of each field packet is looked up (by id and through the one-pass field table,
// which must agree), typed packets are read as error messages, and the
// first packet is also taken as a UDP datagram. Any view outside the input aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "libvelquor/base/buffer.h"
#include "libvelquor/base/error.h"
#include "libvelquor/wire/packet_buffer.h"
#include "libvelquor/wire/proxy_protocol.h"

namespace {

using namespace libvelquor;
using namespace libvelquor::proxy_protocol;

void check_inside(BufferView part, BufferView whole) {
  if (!is_present(part)) return;
  if (part.data() < whole.data() || part.data() + part.size() > whole.data() + whole.size())
    std::abort();
}

void read_packet(BufferView packet, const PacketBuffer::CompletePacket& complete) {
  if (complete.format == kFieldPacketFormat) {
    static const uint32_t kIds[] = {0,  1,  2,  3,  10, 12, 14, 21,      26,
                                    30, 34, 35, 43, 50, 51, 57, 0xFFFFFF};
    uint64_t sum = 0;
    const PacketFields fields = PacketFields::parse(packet);
    for (const uint32_t id : kIds) {
      const BufferView value = PacketBuffer::find_field(packet, id);
      check_inside(value, packet);
      // The one-pass field table must agree with the lookup by id.
      const BufferView same = fields.get(id);
      if (is_present(same) != is_present(value) || same.data() != value.data() ||
          same.size() != value.size()) {
        std::abort();
      }
      sum += read_u64(value) + read_u32(value) + read_u16(value);
    }
    if (sum == 0x5A5A5A5A5A5A5A5Aull) std::abort();  // keeps the reads alive
    return;
  }
  // A complete typed packet always has a readable header; its payload may be malformed.
  const auto read = PacketBuffer::read_typed_packet(packet);
  if (has_error(read)) std::abort();
  const auto& typed = std::get<PacketBuffer::TypedPacket>(read);
  check_inside(typed.payload, packet);
  if (typed.type == message_code::error) {
    const Error error = for_each_error_text(typed.payload, [&](std::string_view text) {
      check_inside(byte_view(text.data(), text.size()), typed.payload);
    });
    if (error && error.code() == Error::kTextOnlyCode) std::abort();  // every fault has its code
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // UDP: one datagram, bytes after the first packet ignored.
  const BufferView datagram(data, size);
  const auto first = PacketBuffer::extract_packet(datagram);
  if (const auto* complete = std::get_if<PacketBuffer::CompletePacket>(&first)) {
    if (complete->size > size || complete->remaining != size - complete->size) std::abort();
    read_packet(BufferView(data, complete->size), *complete);
  }

  // TCP: the input arrives in two reads, packets are consumed from the front.
  Buffer receive(64);
  const std::size_t split = size == 0 ? 0 : data[0] % (size + 1);
  for (const BufferView chunk : {BufferView(data, split), BufferView(data + split, size - split)}) {
    receive.append(chunk.data(), chunk.size());
    for (;;) {
      const BufferView pending(receive.data(), receive.size());
      const auto result = PacketBuffer::extract_packet(pending);
      const auto* complete = std::get_if<PacketBuffer::CompletePacket>(&result);
      if (complete == nullptr) break;
      if (complete->size == 0 || complete->size > pending.size()) std::abort();
      read_packet(BufferView(pending.data(), complete->size), *complete);
      if (PacketBuffer::erase_front(receive, complete->size)) std::abort();
    }
    if (std::holds_alternative<PacketBuffer::Invalid>(
            PacketBuffer::extract_packet(BufferView(receive.data(), receive.size())))) {
      break;  // a bridge socket would be given up here
    }
  }
  return 0;
}
