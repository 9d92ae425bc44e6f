/*
 * Builds DNS messages byte by byte, high byte first, and reads a few fields back out of finished
 * ones. The record makers fill in the type and data of a Record, query() and response() gather
 * name, type and records in a Message, and build() writes that out as header, one question and
 * three record sections. Counts and lengths come from the content unless the caller overrides
 * them, so a header may disagree with the bytes behind it. On the reading side answer_addresses()
 * walks the answers with skip() and u16().
 */
#include "tests/support/dns_messages.h"

#include <arpa/inet.h>

#include <stdexcept>

namespace testdns {

namespace {

void put16(Bytes& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value));
}

void put32(Bytes& out, std::uint32_t value) {
  put16(out, static_cast<std::uint16_t>(value >> 16));
  put16(out, static_cast<std::uint16_t>(value));
}

void put_record(Bytes& out, const Record& record) {
  if (record.owner.empty()) {
    // The two top bits mark a pointer and the rest is the offset 12, the size of the header. It
    // holds because build() writes the question name right behind the header.
    put16(out, 0xc00c);
  } else {
    const Bytes name = encode_name(record.owner);
    out.insert(out.end(), name.begin(), name.end());
  }
  put16(out, record.type);
  put16(out, record.klass);
  put32(out, record.ttl);
  put16(out, record.rdlength.value_or(static_cast<std::uint16_t>(record.rdata.size())));
  out.insert(out.end(), record.rdata.begin(), record.rdata.end());
}

// Returns the offset just past a name without following pointers: a pointer takes two bytes and
// ends the name. The bytes 3 w w w 0 at offset 12 give 17.
std::size_t skip(const Bytes& m, std::size_t offset) {
  while (offset < m.size()) {
    const std::uint8_t length = m[offset];
    if (length == 0) return offset + 1;
    if ((length & 0xc0) == 0xc0) return offset + 2;
    offset += 1u + length;
  }
  throw std::runtime_error("name runs past the message");
}

}  // namespace

// "a.bc" becomes 1 a 2 b c 0, and a final dot changes nothing. Lengths go out unchecked, so labels
// must stay within 63 bytes: skip() takes a byte with both top bits set for a pointer.
Bytes encode_name(const std::string& name) {
  Bytes out;
  std::size_t start = 0;
  while (start < name.size()) {
    std::size_t dot = name.find('.', start);
    if (dot == std::string::npos) dot = name.size();
    out.push_back(static_cast<std::uint8_t>(dot - start));
    out.insert(out.end(), name.begin() + static_cast<std::ptrdiff_t>(start),
               name.begin() + static_cast<std::ptrdiff_t>(dot));
    start = dot + 1;
  }
  out.push_back(0);
  return out;
}

Record a(const std::string& address, const std::string& owner) {
  Record record;
  record.owner = owner;
  record.type = 1;
  record.rdata.resize(4);
  // inet_pton writes the address in network order straight into the buffer, which must have its
  // four bytes by then. Malformed text gives 0 and so the exception.
  if (inet_pton(AF_INET, address.c_str(), record.rdata.data()) != 1) {
    throw std::invalid_argument(address);
  }
  return record;
}

Record aaaa(const std::string& address, const std::string& owner) {
  Record record;
  record.owner = owner;
  record.type = 28;
  record.rdata.resize(16);
  if (inet_pton(AF_INET6, address.c_str(), record.rdata.data()) != 1) {
    throw std::invalid_argument(address);
  }
  return record;
}

Record cname(const std::string& target, const std::string& owner) {
  Record record;
  record.owner = owner;
  record.type = 5;
  record.rdata = encode_name(target);
  return record;
}

Record mx(const std::string& exchange, const std::string& owner) {
  Record record;
  record.owner = owner;
  record.type = 15;
  // The preference comes before the exchange name in MX data.
  put16(record.rdata, 10);
  const Bytes name = encode_name(exchange);
  record.rdata.insert(record.rdata.end(), name.begin(), name.end());
  return record;
}

Bytes build(const Message& message) {
  Bytes out;
  put16(out, message.id);
  // QR is the top bit, the opcode takes bits 3 to 6 and RD is bit 0. A default response gives 0x81
  // here and 0x80 in the next byte; with rcode 3 that one is 0x83.
  out.push_back(static_cast<std::uint8_t>((message.response ? 0x80 : 0) |
                                          ((message.opcode & 0x0f) << 3) | (message.rd ? 1 : 0)));
  out.push_back(static_cast<std::uint8_t>((message.ra ? 0x80 : 0) | (message.rcode & 0x0f)));
  // An override changes just the number in the header: one question and all of `answers` are
  // written whatever it says.
  put16(out, message.qdcount.value_or(1));
  put16(out, message.ancount.value_or(static_cast<std::uint16_t>(message.answers.size())));
  put16(out, static_cast<std::uint16_t>(message.authority.size()));
  put16(out, static_cast<std::uint16_t>(message.additional.size()));
  const Bytes name = encode_name(message.qname);
  out.insert(out.end(), name.begin(), name.end());
  put16(out, message.qtype);
  put16(out, message.qclass);
  for (const Record& record : message.answers) put_record(out, record);
  for (const Record& record : message.authority) put_record(out, record);
  for (const Record& record : message.additional) put_record(out, record);
  return out;
}

Message query(const std::string& name, std::uint16_t type, std::uint16_t id) {
  Message message;
  message.id = id;
  message.response = false;
  message.ra = false;
  message.qname = name;
  message.qtype = type;
  return message;
}

Message response(const std::string& name, std::vector<Record> answers, std::uint16_t type,
                 std::uint16_t id) {
  Message message;
  message.id = id;
  message.qname = name;
  message.qtype = type;
  message.answers = std::move(answers);
  return message;
}

std::uint16_t u16(const Bytes& message, std::size_t offset) {
  // at() throws std::out_of_range when the message is cut before either byte.
  return static_cast<std::uint16_t>((message.at(offset) << 8) | message.at(offset + 1));
}

std::vector<std::string> answer_addresses(const Bytes& m) {
  std::vector<std::string> out;
  // The four bytes after the question name are its type and class. This expects one question, as
  // build() writes it.
  std::size_t offset = skip(m, 12) + 4;
  const std::uint16_t count = u16(m, 6);
  for (std::uint16_t i = 0; i < count; ++i) {
    offset = skip(m, offset);
    const std::uint16_t type = u16(m, offset);
    // Behind the owner name come type (2 bytes), class (2) and TTL (4), which puts the length at 8
    // and the data at 10.
    const std::uint16_t length = u16(m, offset + 8);
    const std::size_t rdata = offset + 10;
    if (type == 1 && length == 4) {
      char text[INET_ADDRSTRLEN] = {};
      inet_ntop(AF_INET, m.data() + rdata, text, sizeof text);
      out.emplace_back(text);
    }
    // The step follows the record's own length, so records of other types are passed over.
    offset = rdata + length;
  }
  return out;
}

}  // namespace testdns
