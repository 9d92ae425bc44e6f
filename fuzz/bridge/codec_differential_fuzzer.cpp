// The library's reader against the testbed's independent codec on arbitrary bytes: both must
// frame the input alike, and every field the testbed decodes must be the first match the library
// finds. A disagreement aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <variant>

#include "libvelquor/wire/packet_buffer.h"
#include "libvelquor/wire/proxy_protocol.h"
#include "tools/testbed/bridge/bridge_codec.h"

namespace {

using namespace libvelquor;
using namespace libvelquor::proxy_protocol;
namespace tb = velquor_testbed::bridge_codec;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const BufferView view(data, size);
  const tb::ByteSpan span(data, size);
  const auto extracted = PacketBuffer::extract_packet(view);
  const tb::Frame frame = tb::next_frame(span);
  // The library's three outcomes must pair with the testbed's three states; the last branch is the
  // one that waits for more bytes. Size and format are compared only for a complete packet, the
  // one case where the library gives them.
  if (const auto* complete = std::get_if<PacketBuffer::CompletePacket>(&extracted)) {
    if (frame.state != tb::FrameState::complete || frame.size != complete->size ||
        frame.format != complete->format) {
      std::abort();
    }
  } else if (std::holds_alternative<PacketBuffer::Invalid>(extracted)) {
    if (frame.state != tb::FrameState::invalid) std::abort();
  } else if (frame.state != tb::FrameState::need_more) {
    std::abort();
  }

  const tb::DecodedFieldPacket decoded = tb::decode_field_packet(span);
  // Input the testbed cannot decode into fields is no disagreement: only what it did decode is
  // compared.
  if (decoded.ok()) {
    for (const tb::Field& field : decoded.fields) {
      const BufferView value = PacketBuffer::find_field(view, field.id);
      // With a repeated id the reference is the first match, not this turn's field: for ids 5, 7,
      // 5 the third turn compares the first value again. The id comes from the same list, so a
      // match exists.
      const tb::Field* first = decoded.find(field.id);
      if (!is_present(value) || value.size() != first->value.size() ||
          (value.size() != 0 &&
           std::memcmp(value.data(), first->value.data(), value.size()) != 0)) {
        std::abort();
      }
    }
  }

  // When the testbed answers with a pong, the library must read a ping in the input and a pong in
  // the answer.
  if (const auto pong = tb::make_pong(span)) {
    if (read_u32(find_packet_field(view, field_id::message_id)) != message_code::ping) std::abort();
    const BufferView answer(pong->data(), pong->size());
    if (read_u32(find_packet_field(answer, field_id::message_id)) != message_code::pong) {
      std::abort();
    }
  }
  return 0;
}
