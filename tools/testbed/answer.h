#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velquor_testbed {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// One HTTP request as it arrived on one port.
struct Exchange {
  uint16_t port = 0;
  // Sequence number of the TLS connection that carried the request, counted per testbed.
  uint64_t connection = 0;
  // The client's address as this side saw it, in text form (IPv4-mapped IPv6 given as IPv4).
  std::string peer_address;
  std::string method;
  std::string target;
  // The request line and header block as they came, up to and including the empty line.
  std::string head;
  // The header fields in their order on the wire.
  HeaderList headers;
  std::string body;
};

// What the server writes back, including the faults it was asked to inject.
struct Answer {
  enum class Framing {
    kLength,      // Content-Length
    kChunked,     // Transfer-Encoding: chunked
    kUntilClose,  // neither; the end of the connection ends the body
    kNoBody,      // neither, and no body (204-style)
  };

  int status = 200;
  HeaderList headers;
  std::string body;
  Framing framing = Framing::kLength;
  // Content-Length to declare instead of the body's size.
  std::optional<uint64_t> declared_length;
  // Answer with "Connection: close" and close afterwards.
  bool close_after = false;
  // Close the connection without writing anything.
  bool drop = false;
  // Write the header and half the body, then close.
  bool close_mid_body = false;
  // Bytes of an extra header field, to exceed a client's header limit.
  size_t padding_header_bytes = 0;
  std::chrono::milliseconds delay{0};
  // Write the bytes in blocks of 64 KiB with this pause between them (0: at once).
  std::chrono::milliseconds pace{0};
};

// An answer with `body` and its Content-Type: text/plain, application/json, or (status 200)
// application/octet-stream.
Answer typed_answer(int status, std::string body, const char* content_type);
// The value of `key` in a query string ("a=1&b=2"), as it stands (not decoded); empty when absent.
std::string query_value(const std::string& query, const std::string& key);

inline Answer text_answer(int status, std::string body) {
  return typed_answer(status, std::move(body), "text/plain");
}
inline Answer json_answer(int status, std::string body) {
  return typed_answer(status, std::move(body), "application/json");
}
inline Answer binary_answer(std::string body) {
  return typed_answer(200, std::move(body), "application/octet-stream");
}

// The bytes of an answer on the wire; with `close_mid_body` only the part to send.
std::string serialize_answer(const Answer& answer);

}  // namespace velquor_testbed
