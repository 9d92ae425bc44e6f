#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libvelquor/api/update_response.h"
#include "libvelquor/base/error_codes.h"

namespace {

struct Received {
  int calls = 0;
  std::string version;
  std::string url;
};

void on_update(const char* version, const char* url, VELQUOR_USER_DATA user_data) {
  auto* received = static_cast<Received*>(user_data.pointer);
  ++received->calls;
  received->version = version;
  received->url = url;
}

int parse(const std::string& bytes, Received& received) {
  VELQUOR_USER_DATA user_data;
  user_data.pointer = &received;
  return velquor_parse_update_response(bytes.data(), bytes.size(), on_update, user_data);
}

std::string bytes(std::initializer_list<int> values) {
  std::string result;
  for (const int value : values) result.push_back(static_cast<char>(value));
  return result;
}

TEST(ParseUpdateResponse, EmptyInputGivesTwoEmptyTexts) {
  Received received;
  EXPECT_EQ(velquor_parse_update_response(nullptr, 0, on_update, {&received}), 0);
  EXPECT_EQ(received.calls, 1);
  EXPECT_EQ(received.version, "");
  EXPECT_EQ(received.url, "");
}

TEST(ParseUpdateResponse, ReadsVersionAndUrl) {
  Received received;
  const std::string input = bytes({0x0A, 3}) + "1.2" + bytes({0x12, 5}) + "https";
  EXPECT_EQ(parse(input, received), 0);
  EXPECT_EQ(received.calls, 1);
  EXPECT_EQ(received.version, "1.2");
  EXPECT_EQ(received.url, "https");
}

TEST(ParseUpdateResponse, LastOccurrenceWinsAndOrderDoesNotMatter) {
  Received received;
  const std::string input =
      bytes({0x12, 1}) + "u" + bytes({0x0A, 1}) + "a" + bytes({0x0A, 1}) + "b";
  EXPECT_EQ(parse(input, received), 0);
  EXPECT_EQ(received.version, "b");
  EXPECT_EQ(received.url, "u");
}

TEST(ParseUpdateResponse, UnknownFieldsOfEveryWireTypeAreSkipped) {
  struct Case {
    const char* name;
    std::string field;
  };
  const Case cases[] = {
      {"varint", bytes({0x18, 0x96, 0x01})},
      {"fixed64", bytes({0x19, 1, 2, 3, 4, 5, 6, 7, 8})},
      {"length-delimited", bytes({0x1A, 2, 'z', 'z'})},
      {"fixed32", bytes({0x1D, 1, 2, 3, 4})},
      {"version as varint", bytes({0x08, 0x05})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Received received;
    EXPECT_EQ(parse(c.field + bytes({0x0A, 1}) + "v", received), 0);
    EXPECT_EQ(received.calls, 1);
    EXPECT_EQ(received.version, "v");
  }
}

TEST(ParseUpdateResponse, MalformedInputReturnsTheReaderCodeWithoutCallback) {
  struct Case {
    const char* name;
    std::string input;
    int code;
  };
  const Case cases[] = {
      {"field 1 without length", bytes({0x0A}), VELQUOR_E_UNEXPECTED_END},
      {"tag cut off", bytes({0x80}), VELQUOR_E_UNEXPECTED_END},
      {"length past the end", bytes({0x0A, 5, 'a'}), VELQUOR_E_BAD_ARRAY_LENGTH},
      {"negative length", bytes({0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), VELQUOR_E_BAD_ARRAY_LENGTH},
      {"fixed32 cut off", bytes({0x1D, 1, 2}), VELQUOR_E_UNEXPECTED_END},
      {"varint value cut off", bytes({0x18, 0x80}), VELQUOR_E_UNEXPECTED_END},
      {"start group", bytes({0x1B}), VELQUOR_E_NOT_SUPPORTED},
      {"end group", bytes({0x1C}), VELQUOR_E_NOT_SUPPORTED},
      {"wire type 6", bytes({0x1E}), VELQUOR_E_BAD_WIRE_TYPE},
      {"wire type 7", bytes({0x0A, 1, 'v', 0x1F}), VELQUOR_E_BAD_WIRE_TYPE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Received received;
    EXPECT_EQ(parse(c.input, received), c.code);
    EXPECT_EQ(received.calls, 0);
  }
}

TEST(ParseUpdateResponse, GeneratedEncodingIsUnderstood) {
  // Bytes as the service's protobuf library writes them: version "10.0.3", url with query.
  const std::string url = "https://example.invalid/download?channel=stable";
  const std::string input =
      bytes({0x0A, 6}) + "10.0.3" + bytes({0x12, static_cast<int>(url.size())}) + url;
  Received received;
  EXPECT_EQ(parse(input, received), 0);
  EXPECT_EQ(received.version, "10.0.3");
  EXPECT_EQ(received.url, url);
}

TEST(ParseUpdateResponse, MissingCallbackOrDataIsRefused) {
  Received received;
  EXPECT_EQ(velquor_parse_update_response("", 0, nullptr, {&received}),
            VELQUOR_E_CALLBACK_NOT_DEFINED);
  EXPECT_EQ(velquor_parse_update_response(nullptr, 4, on_update, {&received}),
            VELQUOR_E_NULL_POINTER);
  EXPECT_EQ(received.calls, 0);
}

}  // namespace
