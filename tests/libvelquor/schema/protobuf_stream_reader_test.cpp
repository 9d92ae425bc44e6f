#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"
#include "libvelquor/webservice/proto/protobuf_stream_writer.h"

namespace libvelquor {
namespace {

std::string bytes(std::initializer_list<int> values) {
  std::string result;
  for (const int value : values) result.push_back(static_cast<char>(value));
  return result;
}

// Records every call; answers are configurable per wire type.
struct Recorder {
  std::vector<std::pair<uint32_t, uint64_t>> varints;
  std::vector<std::pair<uint32_t, std::string>> payloads;
  std::vector<std::pair<uint32_t, int32_t>> packed_int32;
  std::vector<std::pair<uint32_t, uint32_t>> packed_uint32;
  int varint_answer = 0;
  int length_delimited_answer = 0;
  int packed_answer = 0;
};

int record_varint(ProtobufStreamReader* reader, uint32_t field, const uint8_t** cursor,
                  const uint8_t* end) {
  Recorder* r = reader->user<Recorder>();
  if (r->varint_answer != 0) return r->varint_answer;
  uint64_t value = 0;
  if (const int code = read_varint(cursor, end, &value)) return code;
  r->varints.emplace_back(field, value);
  return 0;
}

int record_length_delimited(ProtobufStreamReader* reader, uint32_t field, const uint8_t* payload,
                            uint32_t length) {
  Recorder* r = reader->user<Recorder>();
  r->payloads.emplace_back(field, std::string(reinterpret_cast<const char*>(payload), length));
  return r->length_delimited_answer;
}

int record_packed_int32(ProtobufStreamReader* reader, uint32_t field, int32_t value) {
  Recorder* r = reader->user<Recorder>();
  r->packed_int32.emplace_back(field, value);
  return r->packed_answer;
}

int record_packed_uint32(ProtobufStreamReader* reader, uint32_t field, uint32_t value) {
  Recorder* r = reader->user<Recorder>();
  r->packed_uint32.emplace_back(field, value);
  return r->packed_answer;
}

ProtobufStreamReader full_reader(Recorder& recorder) {
  ProtobufStreamReader reader;
  reader.user_data = &recorder;
  reader.on_varint = record_varint;
  reader.on_length_delimited = record_length_delimited;
  reader.on_packed_int32 = record_packed_int32;
  reader.on_packed_uint32 = record_packed_uint32;
  return reader;
}

int parse(ProtobufStreamReader& reader, const std::string& input) {
  return reader.parse(input.data(), input.size());
}

TEST(ProtobufStreamReader, EmptyBufferCallsNothing) {
  Recorder recorder;
  ProtobufStreamReader reader = full_reader(recorder);
  EXPECT_EQ(reader.parse(static_cast<const uint8_t*>(nullptr), 0), 0);
  EXPECT_TRUE(recorder.varints.empty() && recorder.payloads.empty());
}

TEST(ProtobufStreamReader, HandsEachFieldToItsHandlerInOrder) {
  Recorder recorder;
  ProtobufStreamReader reader = full_reader(recorder);
  // field 1 varint 150, field 2 "hi", field 3 fixed32, field 4 fixed64, field 0 varint 1,
  // field 300 (two-byte tag) varint 5.
  const std::string input =
      bytes({0x08, 0x96, 0x01, 0x12, 2, 'h', 'i', 0x1D, 1,    2,    3,    4,    0x21,
             1,    2,    3,    4,    5, 6,   7,   8,    0x00, 0x01, 0xE0, 0x12, 0x05});
  ASSERT_EQ(parse(reader, input), 0);
  EXPECT_EQ(recorder.varints,
            (std::vector<std::pair<uint32_t, uint64_t>>{{1, 150}, {0, 1}, {300, 5}}));
  EXPECT_EQ(recorder.payloads, (std::vector<std::pair<uint32_t, std::string>>{{2, "hi"}}));
}

TEST(ProtobufStreamReader, ErrorCodesOfMalformedInput) {
  struct Case {
    const char* name;
    std::string input;
    int code;
  };
  const Case cases[] = {
      {"tag cut off", bytes({0x88}), VELQUOR_E_UNEXPECTED_END},
      {"varint value cut off", bytes({0x08, 0xFF, 0xFF}), VELQUOR_E_UNEXPECTED_END},
      {"varint value missing", bytes({0x08}), VELQUOR_E_UNEXPECTED_END},
      {"fixed32 cut off", bytes({0x0D, 1, 2, 3}), VELQUOR_E_UNEXPECTED_END},
      {"fixed64 cut off", bytes({0x09, 1, 2, 3, 4, 5, 6, 7}), VELQUOR_E_UNEXPECTED_END},
      {"length cut off", bytes({0x0A, 0x80}), VELQUOR_E_UNEXPECTED_END},
      {"length past the end", bytes({0x0A, 3, 'a', 'b'}), VELQUOR_E_BAD_ARRAY_LENGTH},
      {"length with bit 31 set", bytes({0x0A, 0x80, 0x80, 0x80, 0x80, 0x08}),
       VELQUOR_E_BAD_ARRAY_LENGTH},
      {"start group", bytes({0x0B}), VELQUOR_E_NOT_SUPPORTED},
      {"end group", bytes({0x0C}), VELQUOR_E_NOT_SUPPORTED},
      {"wire type 6", bytes({0x0E}), VELQUOR_E_BAD_WIRE_TYPE},
      {"wire type 7", bytes({0x0F}), VELQUOR_E_BAD_WIRE_TYPE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder recorder;
    ProtobufStreamReader reader = full_reader(recorder);
    EXPECT_EQ(parse(reader, c.input), c.code);
    ProtobufStreamReader bare;  // the same without handlers (every field skipped)
    EXPECT_EQ(parse(bare, c.input), c.code);
  }
}

TEST(ProtobufStreamReader, EmptyOrSkippingHandlersSkipEveryWireType) {
  const std::string input = bytes({0x08, 0xFF, 0xFF, 0x01, 0x12, 2, 'h', 'i', 0x1D, 1, 2,    3,
                                   4,    0x21, 1,    2,    3,    4, 5,   6,   7,    8, 0x28, 0x07});
  ProtobufStreamReader bare;
  EXPECT_EQ(parse(bare, input), 0);

  Recorder recorder;
  recorder.varint_answer = VELQUOR_E_SKIP_FIELD;
  recorder.length_delimited_answer = VELQUOR_E_SKIP_FIELD;
  ProtobufStreamReader skipping = full_reader(recorder);
  EXPECT_EQ(parse(skipping, input), 0);
  EXPECT_EQ(recorder.payloads.size(), 1u);  // offered, then skipped by the reader
}

TEST(ProtobufStreamReader, HandlerErrorEndsTheWalk) {
  Recorder recorder;
  recorder.length_delimited_answer = VELQUOR_E_BAD_IP_MASK_LENGTH;
  ProtobufStreamReader reader = full_reader(recorder);
  EXPECT_EQ(parse(reader, bytes({0x12, 0, 0x12, 0, 0x08, 1})), VELQUOR_E_BAD_IP_MASK_LENGTH);
  EXPECT_EQ(recorder.payloads.size(), 1u);
  EXPECT_TRUE(recorder.varints.empty());

  Recorder varint_recorder;
  varint_recorder.varint_answer = VELQUOR_E_INVALID_REMOTE_DATA;
  ProtobufStreamReader varint_reader = full_reader(varint_recorder);
  EXPECT_EQ(parse(varint_reader, bytes({0x08, 1})), VELQUOR_E_INVALID_REMOTE_DATA);
}

TEST(ProtobufStreamReader, PackedUint32ElementsArriveInOrder) {
  Recorder recorder;
  recorder.length_delimited_answer = VELQUOR_E_PACKED_UINT32;
  ProtobufStreamReader reader = full_reader(recorder);
  // field 4: 1, 300, 4294967295; then field 5 empty packed list.
  const std::string input =
      bytes({0x22, 8, 0x01, 0xAC, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x2A, 0x00});
  ASSERT_EQ(parse(reader, input), 0);
  EXPECT_EQ(recorder.packed_uint32,
            (std::vector<std::pair<uint32_t, uint32_t>>{{4, 1}, {4, 300}, {4, 4294967295u}}));
}

TEST(ProtobufStreamReader, PackedInt32KeepsTenByteNegatives) {
  Recorder recorder;
  recorder.length_delimited_answer = VELQUOR_E_PACKED_INT32;
  ProtobufStreamReader reader = full_reader(recorder);
  const std::string input =
      bytes({0x0A, 11, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x07});
  ASSERT_EQ(parse(reader, input), 0);
  EXPECT_EQ(recorder.packed_int32, (std::vector<std::pair<uint32_t, int32_t>>{{1, -1}, {1, 7}}));
}

TEST(ProtobufStreamReader, PackedElementCutOffByItsPayload) {
  Recorder recorder;
  recorder.length_delimited_answer = VELQUOR_E_PACKED_UINT32;
  ProtobufStreamReader reader = full_reader(recorder);
  // The payload ends inside the second element although the buffer goes on.
  EXPECT_EQ(parse(reader, bytes({0x0A, 2, 0x01, 0x80, 0x01})), VELQUOR_E_UNEXPECTED_END);
  EXPECT_EQ(recorder.packed_uint32.size(), 1u);
}

TEST(ProtobufStreamReader, PackedHandlerErrorEndsTheWalk) {
  Recorder recorder;
  recorder.length_delimited_answer = VELQUOR_E_PACKED_INT32;
  recorder.packed_answer = VELQUOR_E_BAD_ENUM_VALUE;
  ProtobufStreamReader reader = full_reader(recorder);
  EXPECT_EQ(parse(reader, bytes({0x0A, 2, 0x01, 0x02})), VELQUOR_E_BAD_ENUM_VALUE);
  EXPECT_EQ(recorder.packed_int32.size(), 1u);
}

TEST(ProtobufStreamReader, PackedWithoutItsHandlerFailsBeforeAnyElement) {
  for (const int answer : {VELQUOR_E_PACKED_UINT32, VELQUOR_E_PACKED_INT32}) {
    Recorder recorder;
    recorder.length_delimited_answer = answer;
    ProtobufStreamReader reader = full_reader(recorder);
    reader.on_packed_uint32 = nullptr;
    reader.on_packed_int32 = nullptr;
    EXPECT_EQ(parse(reader, bytes({0x0A, 1, 0x01})), VELQUOR_E_CALLBACK_NOT_DEFINED);
    // An empty list is refused the same way: the handler is required before reading.
    EXPECT_EQ(parse(reader, bytes({0x0A, 0})), VELQUOR_E_CALLBACK_NOT_DEFINED);
  }
}

struct Nested {
  uint32_t outer_id = 0;
  std::string inner_name;
  int32_t inner_value = 0;
};

int nested_inner_length_delimited(ProtobufStreamReader* reader, uint32_t field,
                                  const uint8_t* payload, uint32_t length) {
  if (field != 1) return VELQUOR_E_SKIP_FIELD;
  return assign_bytes(&reader->user<Nested>()->inner_name, payload, length);
}

int nested_inner_varint(ProtobufStreamReader* reader, uint32_t field, const uint8_t** cursor,
                        const uint8_t* end) {
  if (field != 2) return VELQUOR_E_SKIP_FIELD;
  return read_varint(cursor, end, &reader->user<Nested>()->inner_value);
}

int nested_outer_length_delimited(ProtobufStreamReader* reader, uint32_t field,
                                  const uint8_t* payload, uint32_t length) {
  if (field != 2) return VELQUOR_E_SKIP_FIELD;
  ProtobufStreamReader inner;
  inner.user_data = reader->user_data;
  inner.on_length_delimited = nested_inner_length_delimited;
  inner.on_varint = nested_inner_varint;
  return inner.parse(payload, length);
}

int nested_outer_varint(ProtobufStreamReader* reader, uint32_t field, const uint8_t** cursor,
                        const uint8_t* end) {
  if (field != 1) return VELQUOR_E_SKIP_FIELD;
  return read_varint(cursor, end, &reader->user<Nested>()->outer_id);
}

TEST(ProtobufStreamReader, NestedMessageIsReadByASecondReader) {
  Nested nested;
  ProtobufStreamReader reader;
  reader.user_data = &nested;
  reader.on_varint = nested_outer_varint;
  reader.on_length_delimited = nested_outer_length_delimited;
  // outer {1: 9, 2: {1: "ab", 2: -2 (ten bytes), 3: 5}, 3: 4}
  const std::string inner = bytes({0x0A, 2, 'a', 'b', 0x10, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                   0xFF, 0xFF, 0xFF, 0x01, 0x18, 0x05});
  const std::string input =
      bytes({0x08, 9, 0x12, static_cast<int>(inner.size())}) + inner + bytes({0x18, 4});
  ASSERT_EQ(parse(reader, input), 0);
  EXPECT_EQ(nested.outer_id, 9u);
  EXPECT_EQ(nested.inner_name, "ab");
  EXPECT_EQ(nested.inner_value, -2);

  // An error inside the nested payload becomes the outer result.
  const std::string broken = bytes({0x12, 2, 0x0A, 5});
  EXPECT_EQ(parse(reader, broken), VELQUOR_E_BAD_ARRAY_LENGTH);
}

TEST(ProtobufVarint, TypedReadsKeepTheirWidth) {
  const std::string ten_byte_minus_one =
      bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
  const auto* begin = reinterpret_cast<const uint8_t*>(ten_byte_minus_one.data());
  const auto* end = begin + ten_byte_minus_one.size();

  const uint8_t* cursor = begin;
  int32_t as_int32 = 0;
  ASSERT_EQ(read_varint(&cursor, end, &as_int32), 0);
  EXPECT_EQ(as_int32, -1);
  EXPECT_EQ(cursor, end);

  cursor = begin;
  uint64_t as_uint64 = 0;
  ASSERT_EQ(read_varint(&cursor, end, &as_uint64), 0);
  EXPECT_EQ(as_uint64, UINT64_MAX);

  cursor = begin;
  std::optional<uint32_t> optional;
  ASSERT_EQ(read_varint(&cursor, end, &optional), 0);
  EXPECT_EQ(optional, 0xFFFFFFFFu);

  const std::string two = bytes({0x02});
  cursor = reinterpret_cast<const uint8_t*>(two.data());
  bool flag = false;
  ASSERT_EQ(read_bool_varint(&cursor, cursor + 1, &flag), 0);
  EXPECT_TRUE(flag);

  // A cut-off varint leaves the cursor where it was; an optional is still marked present.
  const std::string cut = bytes({0x80, 0x80});
  cursor = reinterpret_cast<const uint8_t*>(cut.data());
  std::optional<int32_t> cut_value;
  EXPECT_EQ(read_varint(&cursor, cursor + 2, &cut_value), VELQUOR_E_UNEXPECTED_END);
  EXPECT_EQ(cursor, reinterpret_cast<const uint8_t*>(cut.data()));
  EXPECT_TRUE(cut_value.has_value());
}

TEST(ProtobufWriter, VarintsAndStringField) {
  std::string out;
  EXPECT_EQ(append_varint32(out, 0), 0);
  EXPECT_EQ(append_varint32(out, 300), 0);
  EXPECT_EQ(append_varint64(out, UINT64_MAX), 0);
  EXPECT_EQ(out,
            bytes({0x00, 0xAC, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));

  std::string field;
  EXPECT_EQ(append_string_field1(field, ""), 0);
  EXPECT_TRUE(field.empty());
  EXPECT_EQ(append_string_field1(field, "tok"), 0);
  EXPECT_EQ(field, bytes({0x0A, 3}) + "tok");
}

TEST(ProtobufWriter, ServerEventRequest) {
  struct Case {
    const char* name;
    ServerEventRequestFields fields;
    std::string expected;
  };
  const Case cases[] = {
      {"token only", {"abc", std::nullopt}, bytes({0x0A, 3}) + "abc"},
      {"empty token with timestamp", {"", 1700000000}, bytes({0x10, 0x80, 0xE2, 0xCF, 0xAA, 0x06})},
      {"both", {"t", 1}, bytes({0x0A, 1, 't', 0x10, 0x01})},
      {"negative timestamp",
       {"", -1},
       bytes({0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out = "old";
    EXPECT_EQ(serialize_server_event_request(&c.fields, out), 0);
    EXPECT_EQ(out, c.expected);
  }
  std::string untouched = "old";
  EXPECT_EQ(serialize_server_event_request(nullptr, untouched), VELQUOR_E_NULL_POINTER);
  EXPECT_EQ(untouched, "old");
}

}  // namespace
}  // namespace libvelquor
