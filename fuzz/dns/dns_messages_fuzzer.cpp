// Any datagram as a DNS answer, through the tracker's sniffer (after a query with the same header
// and question left) and through the redirection rules, in place and into a copy: nothing
// crashes, nothing reads past the message, and with a copy the message itself stays unchanged.
#include <boost/asio/ip/address.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "client/apps/app.h"
#include "client/dns/dns_redirector.h"
#include "client/dns/domain_name_server.h"
#include "tests/client/dns/dns_test_games.h"

namespace {

struct World {
  World() {
    DomainNameServer::Options options;
    options.resolver = [](const std::string&) { return std::nullopt; };
    tracker = std::make_shared<DomainNameServer>(options);
    for (const char* name : {"a", "www.example.com", "*.example.com", "*.b.c", "x.y.z"}) {
      tracker->add_domain_name(name);
    }
    app = games.add(1, true);
    redirector.add_redirections(
        app, {{"*.example.com", 0x0100000a}, {"a", 0x0200000a}, {"x.y.z", 0x0300000a}});
  }

  Games games;
  App* app = nullptr;
  std::shared_ptr<DomainNameServer> tracker;
  DnsRedirector redirector;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;

  const ConnectionInfo flow(17, 50000, 53, boost::asio::ip::make_address("192.168.1.10"),
                            boost::asio::ip::make_address("203.0.113.53"));
  // The query this answer would answer: same bytes as a question without answers.
  std::vector<std::uint8_t> query(data, data + size);
  if (query.size() >= 12) {
    query[2] &= 0x7f;
    query[6] = 0;
    query[7] = 0;
  }
  world.tracker->filter_outbound(flow, query);

  // Copies of exactly the input's size, so that a read past the end is caught.
  std::vector<std::uint8_t> message(data, data + size);
  std::vector<std::uint8_t> built;
  world.tracker->filter_inbound(flow, message, built);

  std::vector<std::uint8_t> in_place(data, data + size);
  world.redirector.rewrite_dns_response(in_place.data(), in_place.size(), built, nullptr);

  std::vector<std::uint8_t> kept(data, data + size);
  std::uint8_t* copy = nullptr;
  built.clear();
  world.redirector.rewrite_dns_response(kept.data(), kept.size(), built, &copy);
  if (size != 0 && std::memcmp(kept.data(), data, size) != 0) std::abort();
  return 0;
}
