// The SIP and SDP reader over tables of messages.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/apps/sip_message.h"
#include "tests/client/support/log_capture.h"

namespace {

TEST(SipMessage, StartLines) {
  struct Case {
    const char* payload;
    std::optional<SipMethod> method;
    std::optional<uint16_t> status;
  };
  const Case cases[] = {
      {"INVITE sip:bob@example.com SIP/2.0\r\n\r\n", SipMethod::Invite, {}},
      {"BYE sip:b SIP/2.0", SipMethod::Bye, {}},
      {"UPDATE sip:b SIP/2.0\r\nCall-ID: x\r\n", SipMethod::Update, {}},
      {"INVITE sips:bob@example.com SIP/2.0\r\n", {}, {}},  // secure scheme: not read
      {"invite sip:bob@example.com SIP/2.0\r\n", {}, {}},   // methods are case-sensitive
      {"INVITE sip:bob@example.com\r\n", {}, {}},           // no version
      {"INVITE sip:bob@example.com HTTP/1.1\r\n", {}, {}},
      {"FETCH sip:bob SIP/2.0\r\n", {}, {}},
      {"SIP/2.0 200 OK\r\n", {}, 200},
      {"SIP/2.0 486 Busy Here\r\n", {}, 486},
      {"SIP/2.0 100\r\n", {}, 100},
      {"SIP/2.0 65535 X", {}, 65535},
      {"SIP/2.0 65536 X", {}, {}},
      {"SIP/2.0 99999999999999999999 X", {}, {}},
      {"SIP/2.0 2O0 OK\r\n", {}, {}},  // a letter in the code
      {"SIP/2.0 +200 OK\r\n", {}, {}},
      {"SIP/2.0  200 OK\r\n", {}, {}},  // empty code
      {"SIP/2.0\r\n", {}, {}},
      {"", {}, {}},
      {"\x17\xfe\xfd\x00", {}, {}},
  };
  for (const Case& c : cases) {
    const SipMessage message(c.payload);
    EXPECT_EQ(message.method, c.method) << c.payload;
    EXPECT_EQ(message.status_code, c.status) << c.payload;
    EXPECT_FALSE(message.is_request() && message.is_response());
  }
}

TEST(SipMessage, FirstLineHeaderAndBody) {
  struct Case {
    const char* payload;
    const char* first_line;
    const char* call_id;
    const char* body;
  };
  const Case cases[] = {
      {"SIP/2.0 200 OK\r\nVia: x\r\nCall-ID: abc@h\r\n\r\nv=0\r\n", "SIP/2.0 200 OK", "abc@h",
       "v=0\r\n"},
      // Space before the colon, and around the value.
      {"SIP/2.0 200 OK\r\nCall-ID :  abc \r\n\r\n", "SIP/2.0 200 OK", "abc", ""},
      // Another case and the compact form are not the header.
      {"SIP/2.0 200 OK\r\ncall-id: a\r\ni: b\r\n\r\n", "SIP/2.0 200 OK", "", ""},
      // A longer name that starts like it is not the header.
      {"SIP/2.0 200 OK\r\nCall-IDX: a\r\nCall-ID: b\r\n\r\n", "SIP/2.0 200 OK", "b", ""},
      // After the header block it is body.
      {"SIP/2.0 200 OK\r\nVia: x\r\n\r\nCall-ID: a\r\n", "SIP/2.0 200 OK", "", "Call-ID: a\r\n"},
      {"SIP/2.0 200 OK\r\n\r\nCall-ID: a", "SIP/2.0 200 OK", "", "Call-ID: a"},
      // Folded over two lines: only the first line is the value.
      {"SIP/2.0 200 OK\r\nCall-ID: a\r\n b\r\n\r\n", "SIP/2.0 200 OK", "a", ""},
      // Without a colon the value is empty; the last line is read without its CR LF.
      {"SIP/2.0 200 OK\r\nCall-ID", "SIP/2.0 200 OK", "", ""},
      {"SIP/2.0 200 OK\r\nCall-ID: last", "SIP/2.0 200 OK", "last", ""},
      // A tab is not stripped.
      {"SIP/2.0 200 OK\r\nCall-ID:\tt\r\n", "SIP/2.0 200 OK", "\tt", ""},
      {"SIP/2.0 200 OK", "SIP/2.0 200 OK", "", ""},
      {"S", "S", "", ""},
      {"\r\n\r\n", "", "", ""},
  };
  for (const Case& c : cases) {
    const SipMessage message(c.payload);
    EXPECT_EQ(message.first_line(), c.first_line) << c.payload;
    EXPECT_EQ(message.header("Call-ID"), c.call_id) << c.payload;
    EXPECT_EQ(message.body(), c.body) << c.payload;
  }
}

TEST(SdpDescription, ConnectionAndMediaPort) {
  struct Case {
    const char* body;
    std::optional<std::string> connection;  // "net|type|address"
    std::optional<std::string> port;
    const char* error;  // logged at Error, "" for none
  };
  const Case cases[] = {
      {"v=0\r\nc=IN IP4 203.0.113.5\r\nm=audio 49170 RTP/AVP 0\r\n", "IN|IP4|203.0.113.5", "49170",
       ""},
      // Session-level and media-level "c" lines: the first counts.
      {"c=IN IP4 1.1.1.1\r\nm=audio 5000 RTP/AVP 0\r\nc=IN IP4 2.2.2.2\r\n", "IN|IP4|1.1.1.1",
       "5000", ""},
      // Several media lines: the first counts.
      {"c=IN IP4 1.1.1.1\r\nm=audio 5000 RTP/AVP 0\r\nm=video 6000 RTP/AVP 0\r\n", "IN|IP4|1.1.1.1",
       "5000", ""},
      {"c=IN IP6 ::1\r\nm=audio 7 RTP/AVP\r\n", "IN|IP6|::1", "7", ""},
      {"c=IN IP4 1.1.1.1   \r\nm=audio 49170/2 RTP/AVP 0", "IN|IP4|1.1.1.1", "49170/2", ""},
      {"", {}, {}, "Error: No net type found"},
      {"v=0\r\n", {}, {}, "Error: No net type found"},
      {"c=\r\n", {}, {}, "Error: No net type found"},
      {"c=IN\r\nm=audio\r\n", {}, {}, "Error: No address type found"},
      {"c=IN \r\n", {}, {}, "Error: No address type found"},  // trailing space is cut
      {"c=IN IP4\r\n", {}, {}, "Error: No connection address found"},
      {"c\r\nm\r\n", {}, {}, "Error: SDP line without a value"},
      {"m=audio\r\n", {}, {}, "Error: No port found"},
  };
  for (const Case& c : cases) {
    ScopedCapturedLog log;
    const SdpDescription sdp(c.body);
    const auto connection = sdp.connection();
    const auto port = sdp.media_port_text();
    ASSERT_EQ(connection.has_value(), c.connection.has_value()) << c.body;
    if (connection) {
      EXPECT_EQ(std::string(connection->net_type) + "|" + std::string(connection->address_type) +
                    "|" + std::string(connection->connection_address),
                *c.connection)
          << c.body;
    }
    ASSERT_EQ(port.has_value(), c.port.has_value()) << c.body;
    if (port) {
      EXPECT_EQ(*port, *c.port) << c.body;
    }
    if (*c.error) {
      EXPECT_TRUE(log.writer->contains(LogLevel::Error, c.error)) << c.body;
    }
  }
}

TEST(SdpDescription, LineValues) {
  const SdpDescription sdp("v=0\r\no=\r\nsx  lead\r\nm=audio 1 \r\n");
  EXPECT_EQ(sdp.line_value('v'), "0");
  EXPECT_EQ(sdp.line_value('o'), "");        // two bytes: empty
  EXPECT_EQ(sdp.line_value('s'), "  lead");  // the second byte is not checked; leading spaces stay
  EXPECT_EQ(sdp.line_value('m'), "audio 1");
  EXPECT_EQ(sdp.line_value('z'), "");
  EXPECT_THROW(SdpDescription("a=1\r\nz").line_value('z'), SdpReadError);
}

TEST(ToPort, Conversions) {
  struct Case {
    const char* text;
    std::optional<uint16_t> port;
  };
  const Case cases[] = {
      {"0", 0},    {"6250", 6250}, {"65535", 65535},
      {"+80", 80}, {"-1", 65535},  {"-0", 0},
      {"007", 7},  {"65536", {}},  {"", {}},
      {"+", {}},   {"-", {}},      {"12a", {}},
      {" 12", {}}, {"12 ", {}},    {"49170/2", {}},
      {"--1", {}}, {"1e3", {}},    {"99999999999999999999", {}},
  };
  for (const Case& c : cases) {
    if (c.port) {
      EXPECT_EQ(to_port(c.text), *c.port) << c.text;
    } else {
      EXPECT_THROW(to_port(c.text), PortConversionError) << c.text;
    }
  }
}

}  // namespace
