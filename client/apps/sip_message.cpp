#include "client/apps/sip_message.h"

#include <array>
#include <string>

#include "client/log/log.h"

namespace {

constexpr std::string_view kTokenDelimiters = " \r\n";
constexpr std::string_view kLineSeparator = "\r\n";
constexpr std::string_view kHeaderEnd = "\r\n\r\n";

constexpr std::array<std::string_view, 14> kMethodNames = {
    "INVITE",    "ACK",    "BYE",     "CANCEL", "REGISTER", "OPTIONS", "PRACK",
    "SUBSCRIBE", "NOTIFY", "PUBLISH", "INFO",   "REFER",    "MESSAGE", "UPDATE"};

// The text from `from` up to the next space, CR or LF.
std::string_view token_at(std::string_view text, std::size_t from) {
  if (from >= text.size()) return {};
  const std::string_view rest = text.substr(from);
  return rest.substr(0, rest.find_first_of(kTokenDelimiters));
}

std::string_view strip(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kTokenDelimiters);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kTokenDelimiters);
  return text.substr(first, last - first + 1);
}

std::optional<uint16_t> read_status_code(std::string_view payload) {
  if (!payload.starts_with("SIP/")) return std::nullopt;
  const std::size_t space = payload.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const std::string_view code = token_at(payload, space + 1);
  if (code.empty()) return std::nullopt;
  uint32_t value = 0;
  for (const char c : code) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - '0');
    if (value > 65535) return std::nullopt;
  }
  return static_cast<uint16_t>(value);
}

// An Error line "Error: <text>" and no result, as the SDP readers report a shape they cannot read.
template <typename T>
std::optional<T> sdp_failure(const char* text) {
  log_error(std::string("Error: ") + text);
  return std::nullopt;
}

}  // namespace

SipMessage::SipMessage(std::string_view bytes) noexcept : payload(bytes) {
  const std::string_view first_token = payload.substr(0, payload.find_first_of(kTokenDelimiters));
  std::optional<SipMethod> candidate;
  for (std::size_t i = 0; i < kMethodNames.size(); ++i) {
    if (first_token == kMethodNames[i]) {
      candidate = static_cast<SipMethod>(i);
      break;
    }
  }
  if (candidate && !payload.empty()) {
    const std::size_t space = payload.find(' ');
    if (space != std::string_view::npos && payload.substr(space + 1).starts_with("sip:")) {
      const std::size_t next = payload.find(' ', space + 1);
      if (next != std::string_view::npos && payload.substr(next + 1).starts_with("SIP/")) {
        method = candidate;
        return;
      }
    }
  }
  status_code = read_status_code(payload);
}

std::string_view SipMessage::first_line() const {
  if (payload.size() < 2) return payload;
  return payload.substr(0, payload.find(kLineSeparator));
}

std::string_view SipMessage::header(std::string_view name) const {
  std::size_t end = payload.find(kLineSeparator);
  while (end != std::string_view::npos) {
    const std::size_t start = end + kLineSeparator.size();
    end = payload.find(kLineSeparator, start);
    const std::string_view line =
        payload.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (line.empty()) return {};  // the header block ended
    if (!line.starts_with(name)) continue;
    const std::size_t colon = line.find(':');
    if (strip(line.substr(0, colon)) != name) continue;
    return colon == std::string_view::npos ? std::string_view() : strip(line.substr(colon + 1));
  }
  return {};
}

std::string_view SipMessage::body() const {
  if (payload.size() < kHeaderEnd.size()) return {};
  const std::size_t end = payload.find(kHeaderEnd);
  if (end == std::string_view::npos) return {};
  return payload.substr(end + kHeaderEnd.size());
}

std::string_view SdpDescription::line_value(char type) const {
  std::size_t start = 0;
  while (start <= body_.size()) {
    const std::size_t end = body_.find(kLineSeparator, start);
    const std::string_view line =
        body_.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.front() == type) {
      if (line.size() == 1) throw SdpReadError("SDP line without a value");
      const std::string_view value = line.substr(2);
      const std::size_t last = value.find_last_not_of(kTokenDelimiters);
      return last == std::string_view::npos ? std::string_view() : value.substr(0, last + 1);
    }
    if (end == std::string_view::npos) break;
    start = end + kLineSeparator.size();
  }
  return {};
}

std::optional<SdpConnection> SdpDescription::connection() const {
  std::string_view value;
  try {
    value = line_value('c');
  } catch (const SdpReadError& error) {
    return sdp_failure<SdpConnection>(error.what());
  }
  if (value.empty()) return sdp_failure<SdpConnection>("No net type found");
  SdpConnection connection;
  connection.net_type = token_at(value, 0);
  const std::size_t space = value.find(' ');
  if (space == std::string_view::npos) return sdp_failure<SdpConnection>("No address type found");
  if (space + 1 >= value.size()) return sdp_failure<SdpConnection>("No connection address found");
  connection.address_type = token_at(value, space + 1);
  const std::size_t next = value.find(' ', space + 1);
  if (next == std::string_view::npos) {
    return sdp_failure<SdpConnection>("No connection address found");
  }
  connection.connection_address = token_at(value, next + 1);
  return connection;
}

std::optional<std::string_view> SdpDescription::media_port_text() const {
  std::string_view value;
  try {
    value = line_value('m');
  } catch (const SdpReadError& error) {
    return sdp_failure<std::string_view>(error.what());
  }
  if (value.empty()) return sdp_failure<std::string_view>("No media description found");
  const std::size_t space = value.find(' ');
  if (space == std::string_view::npos) return sdp_failure<std::string_view>("No port found");
  return token_at(value, space + 1);
}

uint16_t to_port(std::string_view text) {
  const auto fail = [&text]() -> uint16_t {
    throw PortConversionError("Not a port number: \"" + std::string(text) + "\"");
  };
  bool negative = false;
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return fail();
  uint32_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return fail();
    value = value * 10 + static_cast<uint32_t>(c - '0');
    if (value > 65535) return fail();
  }
  return static_cast<uint16_t>(negative ? (65536 - value) % 65536 : value);
}
