#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <span>
#include <string_view>

// Reading DNS messages (RFC 1035, AAAA of RFC 3596) as they pass the packet path. Every read is
// checked against the message's length; nothing here allocates.
namespace dns {

inline constexpr std::size_t kHeaderLength = 12;
inline constexpr std::uint16_t kPort = 53;
inline constexpr std::uint16_t kTypeA = 1;
inline constexpr std::uint16_t kTypeCname = 5;
inline constexpr std::uint16_t kTypeAaaa = 28;
inline constexpr std::uint16_t kClassIn = 1;
// The longest name on the wire, its length bytes and the final zero included.
inline constexpr std::size_t kMaxNameLength = 255;

inline std::uint16_t read_u16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}
inline void write_u16(std::uint8_t* p, std::uint16_t value) {
  p[0] = static_cast<std::uint8_t>(value >> 8);
  p[1] = static_cast<std::uint8_t>(value);
}

// Domain names compare without regard to ASCII case; other bytes stand as they are.
inline std::string ascii_lower_case(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

inline std::uint16_t message_id(const std::uint8_t* message) { return read_u16(message); }
inline bool is_response_flag(const std::uint8_t* message) { return (message[2] & 0x80) != 0; }
inline std::uint8_t opcode(const std::uint8_t* message) { return (message[2] >> 3) & 0x0f; }
inline std::uint16_t question_count(const std::uint8_t* message) { return read_u16(message + 4); }
inline std::uint16_t answer_count(const std::uint8_t* message) { return read_u16(message + 6); }

// A standard query to `port` (host order): port 53, a whole header, QR clear, opcode 0, at least
// one question and no answer.
bool is_dns_query(const std::uint8_t* payload, std::size_t length, std::uint16_t port);
// A standard response from `port`: port 53, a whole header, QR set, opcode 0, a question.
bool is_dns_response(const std::uint8_t* payload, std::size_t length, std::uint16_t port);

// The first question of a message, its name lower-cased (names match whatever the letter case
// of the message) and split into labels that view `text`.
struct Question {
  std::array<char, kMaxNameLength> text{};
  std::size_t text_length = 0;
  std::array<std::string_view, kMaxNameLength / 2 + 1> label_storage{};
  std::size_t label_count = 0;
  std::uint16_t type = 0;
  std::uint16_t klass = 0;
  // Offset just past QCLASS: where the answer section begins.
  std::size_t end = 0;

  std::span<const std::string_view> labels() const { return {label_storage.data(), label_count}; }
  // The labels joined with ".", for logs and comparisons.
  std::string_view name() const { return {text.data(), text_length}; }

  Question() = default;
  Question(const Question&) = delete;
  Question& operator=(const Question&) = delete;
};

// Reads the question at offset 12: plain labels up to a zero length byte (a compression pointer
// is not a question name), then QTYPE and QCLASS. False when any of it lies outside the message
// or the name is longer than a name may be.
bool read_question(const std::uint8_t* message, std::size_t length, Question& question);

// One resource record: where it starts and what its fixed fields hold.
struct ResourceRecord {
  std::size_t start = 0;
  std::uint16_t type = 0;
  std::uint16_t klass = 0;
  std::uint16_t rdlength = 0;
  std::size_t rdata = 0;
  // Where the next record begins.
  std::size_t next = 0;
};

// Offset just past the name at `offset`: labels ending in a zero byte or in a 2-byte compression
// pointer (the pointer is not followed). Nothing when the name runs past the message.
std::optional<std::size_t> skip_name(const std::uint8_t* message, std::size_t length,
                                     std::size_t offset);

// The record at `offset`, its owner name of whatever form skipped; nothing when its fixed fields
// or its data run past the message.
std::optional<ResourceRecord> read_record(const std::uint8_t* message, std::size_t length,
                                          std::size_t offset);

// Checks that `count` records from `offset` all lie inside the message.
bool records_fit(const std::uint8_t* message, std::size_t length, std::size_t offset,
                 std::size_t count);

}  // namespace dns
