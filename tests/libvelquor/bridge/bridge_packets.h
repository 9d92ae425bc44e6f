/*
 * Builds field packets as byte vectors and reads fields back out of received ones. The specialised
 * builders all go through field_packet, which writes the common leading fields before a callback
 * adds the rest, so the field order is the same for each kind of packet. Message does the reverse
 * and looks a field up by its id on every call, without keeping any parsed state.
 */
#pragma once

// Field packets as a bridge sends them, built and read by tests.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "libvelquor/wire/packet_buffer.h"
#include "libvelquor/wire/packet_buffer_writer.h"
#include "libvelquor/wire/proxy_protocol.h"

namespace libvelquor::bridge_packets {

namespace pp = proxy_protocol;

// One whole packet received by a scripted bridge end.
struct Message {
  std::vector<uint8_t> bytes;
  // The view borrows the vector: it is valid only while the message lives and its bytes are not
  // changed.
  BufferView view() const { return BufferView(bytes.data(), bytes.size()); }
  uint32_t code() const {
    return pp::read_u32(pp::PacketBuffer::find_field(view(), pp::field_id::message_id));
  }
  uint64_t u64(uint32_t field) const {
    return pp::read_u64(pp::PacketBuffer::find_field(view(), field));
  }
  // Copies the field into a string, so the result may outlive the message.
  std::string text(uint32_t field) const {
    return std::string(as_string(pp::PacketBuffer::find_field(view(), field)));
  }
};

// A field packet with message ID `code`, the final-server marker and whatever `fields` adds.
inline std::vector<uint8_t> field_packet(
    uint32_t code, const std::function<void(pp::PacketBufferWriter&)>& fields = {}) {
  pp::PacketBufferWriter writer;
  writer.add_uint_field(pp::field_id::message_id, code);
  writer.add_u8_field(pp::field_id::fs_marker, pp::kFsMarker);
  // The default is an empty function, and calling that would throw std::bad_function_call.
  if (fields) fields(writer);
  return std::vector<uint8_t>(writer.data(), writer.data() + writer.size());
}

inline std::vector<uint8_t> data_packet(uint64_t number, const std::string& payload,
                                        bool confirm = true) {
  return field_packet(pp::message_code::data, [&](pp::PacketBufferWriter& writer) {
    writer.add_u64_field(pp::field_id::packet_number, number);
    writer.add_string_field(pp::field_id::payload, payload);
    // Without confirmation the field is left out altogether, not written as 0.
    if (confirm) writer.add_u8_field(pp::field_id::need_confirmation, 1);
  });
}

inline std::vector<uint8_t> u64_packet(uint32_t code, uint32_t field, uint64_t value) {
  return field_packet(code,
                      [&](pp::PacketBufferWriter& writer) { writer.add_u64_field(field, value); });
}

// For example, confirmation(5) carries the number 5 as confirmed_number, after the message ID and
// the marker.
inline std::vector<uint8_t> confirmation(uint64_t number) {
  return u64_packet(pp::message_code::confirmation, pp::field_id::confirmed_number, number);
}

}  // namespace libvelquor::bridge_packets
