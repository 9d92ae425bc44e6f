#include "client/dns/dns_redirector.h"

#include <boost/asio/ip/address_v4.hpp>

#include <cstring>
#include <new>

#include "client/apps/app.h"
#include "client/dns/dns_message.h"
#include "client/log/log.h"

namespace {

std::string dotted(std::uint32_t network_order) {
  boost::asio::ip::address_v4::bytes_type bytes;
  std::memcpy(bytes.data(), &network_order, 4);
  return boost::asio::ip::address_v4(bytes).to_string();
}

std::string dotted(const std::uint8_t* bytes) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes, 4);
  return dotted(value);
}

// The header and question of `message` with the counts and response code of a new answer.
void copy_question(const std::uint8_t* message, const dns::Question& question, std::uint8_t rcode,
                   std::uint16_t answers, std::vector<std::uint8_t>& built) {
  built.assign(message, message + question.end);
  built[3] = static_cast<std::uint8_t>((built[3] & 0xf0) | rcode);
  dns::write_u16(built.data() + 6, answers);
  dns::write_u16(built.data() + 8, 0);
  dns::write_u16(built.data() + 10, 0);
}

// Copies of answers being changed, one per thread: the flow-filter driver delivers on several.
thread_local std::vector<std::uint8_t> copy_buffer;

}  // namespace

DnsRedirector::DnsRedirector() : root_(std::make_unique<DomainTree<Redirection>>()) {}

DnsRedirector::~DnsRedirector() = default;

void DnsRedirector::clear() { root_ = std::make_unique<DomainTree<Redirection>>(); }

void DnsRedirector::add_redirections(App* app, const std::vector<DnsRedirection>& list) {
  if (!app) return;
  for (const DnsRedirection& entry : list) {
    const std::shared_ptr<Redirection> record =
        root_->register_domain_name(dns::ascii_lower_case(entry.domain_name));
    if (!record) continue;
    record->app = app;
    record->address = entry.ipv4;
  }
}

std::optional<UdpPacketVerdict> DnsRedirector::rewrite_dns_response(
    std::uint8_t* message, std::size_t length, std::vector<std::uint8_t>& built,
    std::uint8_t** copy_out) {
  if (!message || length <= dns::kHeaderLength || !dns::is_response_flag(message) ||
      dns::opcode(message) != 0 || dns::question_count(message) != 1) {
    return std::nullopt;
  }
  dns::Question question;
  if (!dns::read_question(message, length, question)) return std::nullopt;

  thread_local std::vector<std::shared_ptr<Redirection>> matches;
  root_->find_into(question.labels(), matches);
  std::shared_ptr<Redirection> rule;
  for (const auto& match : matches) {
    if (match->app && match->app->is_enabled()) {
      rule = match;
      break;
    }
  }
  matches.clear();
  if (!rule) return std::nullopt;
  const std::uint32_t address = rule->address;

  if (question.type == dns::kTypeAaaa) {
    copy_question(message, question, 3, 0, built);
    if (log_exists()) {
      log_debug("Create fake DNS-answer \"No such name\" for IPv6 for \"" +
                std::string(question.name()) + "\"");
    }
    return UdpPacketVerdict::Replaced;
  }

  const auto fake_answer = [&]() -> std::optional<UdpPacketVerdict> {
    // Only an A question is answered with a made-up A record.
    if (question.type != dns::kTypeA) return std::nullopt;
    copy_question(message, question, 0, 1, built);
    const std::uint8_t record[16] = {0xc0,
                                     0x0c,
                                     0,
                                     dns::kTypeA,
                                     0,
                                     dns::kClassIn,
                                     static_cast<std::uint8_t>(kFakeTtl >> 24),
                                     static_cast<std::uint8_t>(kFakeTtl >> 16),
                                     static_cast<std::uint8_t>(kFakeTtl >> 8),
                                     static_cast<std::uint8_t>(kFakeTtl),
                                     0,
                                     4};
    built.insert(built.end(), record, record + 12);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&address);
    built.insert(built.end(), bytes, bytes + 4);
    if (log_exists()) {
      log_debug_format(
          make_log_format("Created fake DNS-answer instead of non-existing: %1% -> %2%") %
          std::string(question.name()) % dotted(address));
    }
    return UdpPacketVerdict::Replaced;
  };

  const std::uint16_t answers = dns::answer_count(message);
  if (answers == 0) return fake_answer();
  // The whole answer section is checked before anything is changed.
  if (!dns::records_fit(message, length, question.end, answers)) return std::nullopt;

  std::uint8_t* target = message;
  bool replaced = false;
  bool cname = false;
  std::size_t offset = question.end;
  for (std::uint16_t i = 0; i < answers; ++i) {
    const std::optional<dns::ResourceRecord> record = dns::read_record(message, length, offset);
    if (!record) return std::nullopt;
    offset = record->next;
    if (record->klass != dns::kClassIn) continue;
    if (record->type == dns::kTypeCname) {
      cname = true;
      continue;
    }
    if (record->type != dns::kTypeA || record->rdlength != 4) continue;
    if (!replaced && copy_out) {
      try {
        if (copy_buffer.size() < length) copy_buffer.resize(length);
      } catch (const std::bad_alloc&) {
        log_error("Cannot allocate mutable buffer of incoming UDP packet");
        return std::nullopt;
      }
      std::memcpy(copy_buffer.data(), message, length);
      target = copy_buffer.data();
      *copy_out = target;
    }
    if (log_exists()) {
      log_debug_format(make_log_format("Overwrite address in DNS-answer for %1%: %2% -> %3%") %
                       std::string(question.name()) % dotted(message + record->rdata) %
                       dotted(address));
    }
    std::memcpy(target + record->rdata, &address, 4);
    replaced = true;
  }
  if (replaced) return UdpPacketVerdict::Modified;
  if (cname) return fake_answer();
  return std::nullopt;
}
