#include "client/dns/dns_message.h"

namespace dns {

namespace {

bool standard_header(const std::uint8_t* payload, std::size_t length, std::uint16_t port) {
  return port == kPort && payload != nullptr && length >= kHeaderLength && opcode(payload) == 0 &&
         question_count(payload) != 0;
}

char lower(std::uint8_t c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

}  // namespace

bool is_dns_query(const std::uint8_t* payload, std::size_t length, std::uint16_t port) {
  return standard_header(payload, length, port) && !is_response_flag(payload) &&
         answer_count(payload) == 0;
}

bool is_dns_response(const std::uint8_t* payload, std::size_t length, std::uint16_t port) {
  return standard_header(payload, length, port) && is_response_flag(payload);
}

bool read_question(const std::uint8_t* message, std::size_t length, Question& question) {
  question.text_length = 0;
  question.label_count = 0;
  if (message == nullptr || length <= kHeaderLength) return false;
  std::size_t offset = kHeaderLength;
  while (true) {
    if (offset >= length) return false;
    const std::uint8_t label_length = message[offset];
    ++offset;
    if (label_length == 0) break;
    // Only plain labels (up to 63 bytes); pointers and extended label types end the read.
    if ((label_length & 0xc0) != 0) return false;
    if (label_length > length - offset) return false;
    const std::size_t separator = question.label_count == 0 ? 0 : 1;
    if (question.text_length + separator + label_length + 1 > kMaxNameLength) return false;
    if (separator) question.text[question.text_length++] = '.';
    char* label = question.text.data() + question.text_length;
    for (std::size_t i = 0; i < label_length; ++i) label[i] = lower(message[offset + i]);
    question.label_storage[question.label_count++] = std::string_view(label, label_length);
    question.text_length += label_length;
    offset += label_length;
  }
  if (length - offset < 4) return false;
  question.type = read_u16(message + offset);
  question.klass = read_u16(message + offset + 2);
  question.end = offset + 4;
  return true;
}

std::optional<std::size_t> skip_name(const std::uint8_t* message, std::size_t length,
                                     std::size_t offset) {
  std::size_t consumed = 0;
  while (offset < length) {
    const std::uint8_t label_length = message[offset];
    if (label_length == 0) return offset + 1;
    if ((label_length & 0xc0) == 0xc0) {
      if (length - offset < 2) return std::nullopt;
      return offset + 2;
    }
    if ((label_length & 0xc0) != 0) return std::nullopt;
    consumed += label_length + 1u;
    if (consumed > kMaxNameLength) return std::nullopt;
    if (label_length >= length - offset) return std::nullopt;
    offset += 1u + label_length;
  }
  return std::nullopt;
}

std::optional<ResourceRecord> read_record(const std::uint8_t* message, std::size_t length,
                                          std::size_t offset) {
  const std::optional<std::size_t> fields = skip_name(message, length, offset);
  if (!fields || length - *fields < 10) return std::nullopt;
  ResourceRecord record;
  record.start = offset;
  record.type = read_u16(message + *fields);
  record.klass = read_u16(message + *fields + 2);
  record.rdlength = read_u16(message + *fields + 8);
  record.rdata = *fields + 10;
  if (record.rdlength > length - record.rdata) return std::nullopt;
  record.next = record.rdata + record.rdlength;
  return record;
}

bool records_fit(const std::uint8_t* message, std::size_t length, std::size_t offset,
                 std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<ResourceRecord> record = read_record(message, length, offset);
    if (!record) return false;
    offset = record->next;
  }
  return true;
}

}  // namespace dns
