#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/apps/app_rules.h"
#include "client/capture/udp_packet_filter.h"

class App;

// Rewrites DNS answers for the DNS-redirection rules of the games, in its least form: it keeps
// the rules it is given and changes no answer.
class DnsRedirector {
 public:
  void clear() { rules_ = 0; }
  void add_redirections(App* app, const std::vector<DnsRedirection>& list) {
    if (app) rules_ += list.size();
  }
  // `message` is changed in place unless `copy_out` is given; a new answer goes into `built`.
  std::optional<UdpPacketVerdict> rewrite_dns_response(std::uint8_t* message, std::size_t length,
                                                       std::vector<std::uint8_t>& built,
                                                       std::uint8_t** copy_out) {
    (void)message;
    (void)length;
    (void)built;
    (void)copy_out;
    return std::nullopt;
  }
  std::size_t rule_count() const { return rules_; }

 private:
  std::size_t rules_ = 0;
};
