// The testbed codec's field packet writer and in-place reader against its field-list encoder and
// copying decoder: one set of rules, whichever form a caller uses.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/testbed/bridge/bridge_codec.h"

namespace {

namespace wc = velquor_testbed::bridge_codec;

wc::Bytes writer_hex(std::string_view text) {
  wc::Bytes out;
  for (std::size_t at = 0; at + 1 < text.size(); at += 3) {
    out.push_back(static_cast<uint8_t>(std::stoul(std::string(text.substr(at, 2)), nullptr, 16)));
  }
  return out;
}

TEST(FieldPacketWriter, WritesWhatTheFieldListEncoderWrites) {
  const wc::Bytes long_value(300, 0xAB);
  struct WriterCase {
    const char* name;
    uint32_t id;
    uint64_t number;
    wc::Bytes value;  // written as bytes when not empty, else `number` as a number
  };
  const WriterCase cases[] = {
      {"zero is an empty value", 1, 0, {}},
      {"one byte", 1, 1, {}},
      {"eight bytes", 34, 0xFFFFFFFFFFFFFFFFull, {}},
      {"two-byte ID", 0x1234, 7, {}},
      {"largest ID", 0xFFFFFF, 1, {}},
      {"two-byte length", 35, 0, long_value},
  };
  for (const WriterCase& item : cases) {
    SCOPED_TRACE(item.name);
    wc::FieldPacketWriter writer(8);
    const wc::Field field = item.value.empty() ? wc::uint_field(item.id, item.number)
                                               : wc::bytes_field(item.id, item.value);
    if (item.value.empty()) {
      writer.uint(item.id, item.number);
    } else {
      writer.bytes(item.id, item.value);
    }
    EXPECT_EQ(writer.finish(), wc::encode_field_packet({field}));
  }
  // A ping as the pingers send it, and the writer is ready for the next packet once finished.
  wc::FieldPacketWriter writer;
  EXPECT_EQ(writer.uint(1, 1).finish(), writer_hex("01 04 00 00 05 01 01 01"));
  EXPECT_EQ(writer.finish(), writer_hex("01 00 00 00"));
}

// A writer given a kept buffer drops what the buffer held, writes into its room without a new
// allocation, and a finished writer starts its next packet afresh.
TEST(FieldPacketWriter, WritesIntoAKeptBuffer) {
  wc::Bytes kept = writer_hex("09 09 09 09 09 09");
  kept.reserve(256);
  const uint8_t* room = kept.data();
  wc::FieldPacketWriter writer(std::move(kept), 16);
  const wc::Bytes first = writer.uint(1, 1).finish();
  EXPECT_EQ(first, writer_hex("01 04 00 00 05 01 01 01"));
  EXPECT_EQ(first.data(), room);
  EXPECT_EQ(writer.uint(1, 2).finish(), writer_hex("01 04 00 00 05 01 01 02"));
  EXPECT_EQ(writer.finish(), writer_hex("01 00 00 00"));
}

TEST(FieldPacketWriter, RefusesWhatDoesNotFitIn24Bits) {
  wc::FieldPacketWriter writer;
  EXPECT_THROW(writer.uint(0x1000000, 1), std::invalid_argument);
  const wc::Bytes too_long(0x1000000, 0);
  EXPECT_THROW(writer.bytes(1, too_long), std::invalid_argument);
  EXPECT_THROW(wc::encode_field_packet({wc::Field{1, too_long}}), std::invalid_argument);
}

TEST(FieldPacketView, FindsFieldsBeyondTheNotedOnes) {
  std::vector<wc::Field> fields;
  for (uint32_t id = 1; id <= 12; ++id) fields.push_back(wc::uint_field(id, id * 100));
  fields.push_back(wc::uint_field(12, 1));  // a second field 12: the first one counts
  wc::Bytes packet = wc::encode_field_packet(fields);
  packet.push_back(0xEE);  // behind the field area: not part of the packet
  const auto view = wc::FieldPacketView::parse(packet);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->bytes().size(), packet.size() - 1);
  for (uint32_t id = 1; id <= 12; ++id) EXPECT_EQ(view->number(id), id * 100) << id;
  EXPECT_FALSE(view->find(13));
  EXPECT_EQ(view->number(13), 0u);
  EXPECT_EQ(view->number(12, 1), 1200u & 0xFF);
}

TEST(FieldPacketView, MalformedPacketsSayWhy) {
  struct ViewCase {
    const char* packet;
    const char* error;
  };
  const ViewCase cases[] = {
      {"01 00 00", "shorter than a header"},
      {"02 00 00 09 00 00 00 00", "not a field packet"},
      {"01 05 00 00 05 01 01", "field area runs past the packet"},
      {"01 02 00 00 0A 01", "field header runs past the field area"},
      {"01 04 00 00 05 01 02 07", "field value runs past the field area"},
  };
  for (const ViewCase& item : cases) {
    SCOPED_TRACE(item.packet);
    const wc::Bytes packet = writer_hex(item.packet);
    std::string error;
    EXPECT_FALSE(wc::FieldPacketView::parse(packet, &error));
    EXPECT_EQ(error, item.error);
    EXPECT_EQ(wc::decode_field_packet(packet).error, item.error);
  }
}

// The copying decoder and the in-place reader accept the same packets and read the same values.
TEST(FieldPacketView, AgreesWithTheDecoderOnDamagedPackets) {
  std::mt19937 random(7);
  const wc::Bytes gid(16, 0x42);
  const wc::Bytes base = wc::FieldPacketWriter(64)
                             .uint(1, 9)
                             .uint(2, 2)
                             .bytes(3, gid)
                             .uint(34, 77)
                             .bytes(35, wc::Bytes(20, 'x'))
                             .finish();
  for (int round = 0; round < 2000; ++round) {
    wc::Bytes packet = base;
    packet[random() % packet.size()] = static_cast<uint8_t>(random());
    if (random() % 3 == 0) packet.resize(random() % (packet.size() + 1));
    const wc::DecodedFieldPacket decoded = wc::decode_field_packet(packet);
    const auto view = wc::FieldPacketView::parse(packet);
    ASSERT_EQ(decoded.ok(), view.has_value()) << round;
    if (!view) continue;
    for (const wc::Field& field : decoded.fields) {
      const auto value = view->find(field.id);
      ASSERT_TRUE(value) << round;
      EXPECT_EQ(wc::Bytes(value->begin(), value->end()), decoded.find(field.id)->value);
    }
  }
}

}  // namespace
