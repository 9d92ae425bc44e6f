#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// DNS messages built for tests, independently of the program's reader: questions, A, AAAA and
// CNAME records with owner names as compression pointers or written out, and the faults tests
// need (counts that lie, cut messages).
namespace testdns {

using Bytes = std::vector<std::uint8_t>;

struct Record {
  // Empty: a pointer to the question name (0xC00C). Otherwise the name written out in labels.
  std::string owner;
  std::uint16_t type = 1;
  std::uint16_t klass = 1;
  std::uint32_t ttl = 300;
  Bytes rdata;
  // Overrides RDLENGTH (the data written stays `rdata`).
  std::optional<std::uint16_t> rdlength;
};

Record a(const std::string& address, const std::string& owner = {});
Record aaaa(const std::string& address, const std::string& owner = {});
Record cname(const std::string& target, const std::string& owner = {});
Record mx(const std::string& exchange, const std::string& owner = {});

struct Message {
  std::uint16_t id = 0x1234;
  bool response = true;
  std::uint8_t opcode = 0;
  std::uint8_t rcode = 0;
  // Recursion desired and available.
  bool rd = true;
  bool ra = true;
  std::string qname;
  std::uint16_t qtype = 1;
  std::uint16_t qclass = 1;
  std::vector<Record> answers;
  std::vector<Record> authority;
  std::vector<Record> additional;
  std::optional<std::uint16_t> qdcount;
  std::optional<std::uint16_t> ancount;
};

// The name in labels with its final zero byte ("" is the root).
Bytes encode_name(const std::string& name);
Bytes build(const Message& message);

// A query for `name` of `type`, and a response to it with `answers`.
Message query(const std::string& name, std::uint16_t type = 1, std::uint16_t id = 0x1234);
Message response(const std::string& name, std::vector<Record> answers, std::uint16_t type = 1,
                 std::uint16_t id = 0x1234);

// Reading back what tests check.
std::uint16_t u16(const Bytes& message, std::size_t offset);
// The addresses (text form) of the A records of the answer section, owner names of any form.
std::vector<std::string> answer_addresses(const Bytes& message);

}  // namespace testdns
