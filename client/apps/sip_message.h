#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

// A small read-only reader of SIP messages and SDP bodies carried in UDP payloads: it tells a
// request from a response, finds a header value and the body, and takes the connection data and
// the media port out of an SDP body. It works on views of the payload and never changes it.
// Header names are compared byte for byte; lines end with CR LF.

enum class SipMethod : uint8_t {
  Invite,
  Ack,
  Bye,
  Cancel,
  Register,
  Options,
  Prack,
  Subscribe,
  Notify,
  Publish,
  Info,
  Refer,
  Message,
  Update,
};

class SipMessage {
 public:
  // Reads the start line; never fails. A payload that fits no start-line shape is not SIP.
  explicit SipMessage(std::string_view payload) noexcept;

  bool is_request() const { return method.has_value(); }
  bool is_response() const { return status_code.has_value(); }

  // The payload up to its first CR LF (the whole payload when there is none).
  std::string_view first_line() const;
  // The value of the first header line of the block whose name is `name`; empty when absent.
  std::string_view header(std::string_view name) const;
  // Everything after the first empty line; empty when there is none.
  std::string_view body() const;

  std::string_view payload;
  std::optional<SipMethod> method;
  std::optional<uint16_t> status_code;
};

// The three parts of an SDP connection line ("c=IN IP4 203.0.113.5").
struct SdpConnection {
  std::string_view net_type;
  std::string_view address_type;
  std::string_view connection_address;
};

// A line of an SDP body that holds only its type character.
class SdpReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SdpDescription {
 public:
  explicit SdpDescription(std::string_view body) : body_(body) {}

  // The value of the first line of type `type`, without trailing spaces and line ends; empty when
  // there is none. Throws SdpReadError for a line of a single byte.
  std::string_view line_value(char type) const;
  // The first "c" line's parts; absent (with an Error line logged) when they cannot be read.
  std::optional<SdpConnection> connection() const;
  // The port field of the first "m" line; absent (with an Error line logged) when missing.
  std::optional<std::string_view> media_port_text() const;

 private:
  std::string_view body_;
};

// A text that is not a 16-bit unsigned decimal number.
class PortConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads an unsigned 16-bit decimal number: an optional sign ('-' negates modulo 65536), then
// digits only. Throws PortConversionError otherwise and for values above 65535.
uint16_t to_port(std::string_view text);
