#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/apps/app_rules.h"
#include "client/netbase/domain_tree.h"
#include "client/netbase/udp_packet_filter.h"

class App;

// The DNS redirection rules of every game in one tree of names and "*.suffix" templates. While a
// rule's game is enabled, DNS answers for a matching name are rewritten on the packet path so that
// the name resolves to the rule's IPv4 address. Filled before the first answer arrives and only
// read afterwards; rewriting takes no lock.
class DnsRedirector {
 public:
  // One rule: its game and its address (network order). A template has one record; the game
  // registered last owns it.
  struct Redirection {
    App* app = nullptr;
    std::uint32_t address = 0;
  };

  static constexpr std::uint32_t kFakeTtl = 900;

  DnsRedirector();
  ~DnsRedirector();

  // Forgets every rule.
  void clear();
  // Adds the game's rules in order; a refused template is skipped (its refusal is logged).
  void add_redirections(App* app, const std::vector<DnsRedirection>& list);

  // Rewrites a DNS response for the first matching rule of an enabled game:
  // - an AAAA question: a "name error" answer cut after the question goes into `built`
  //   (Replaced);
  // - A answers: their addresses become the rule's (Modified), in `message` itself, or, with
  //   `copy_out`, in a copy this thread keeps until its next call, to which `*copy_out` points;
  // - an A question answered without A records (none at all, or CNAMEs only): one fake A
  //   answer (TTL 900 s) goes into `built` (Replaced).
  // Nothing (and nothing written) for a message that is not a whole well-formed response, a name
  // no enabled rule matches, or a question of another type without A answers.
  std::optional<UdpPacketVerdict> rewrite_dns_response(std::uint8_t* message, std::size_t length,
                                                       std::vector<std::uint8_t>& built,
                                                       std::uint8_t** copy_out);

 private:
  std::unique_ptr<DomainTree<Redirection>> root_;
};
