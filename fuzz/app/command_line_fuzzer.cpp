// Any bytes as the program's command line: the arguments after the program's name, separated by
// NUL bytes, as the system hands them over. The parser either fails with its one error
// ("Failed to parse command-line arguments: ...") or keeps only values that the parts reading
// them take as they are: sound addresses and ports, bridge ids, a credentials IV of 16 bytes,
// IPv4 resolvers, TAP:WIRE pairs, a demo game server of the simulated platform, and "--" names
// of the options it did not know.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/asio/ip/address_v4.hpp>

#include "client/app/command_line.h"
#include "client/common/command_line_options.h"

namespace {

namespace opt = command_line_option;

// As many arguments as a command line of the program holds at most in practice, and more.
constexpr std::size_t kMaxArguments = 64;

[[noreturn]] void broken(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "command line: %s %s\n", what, detail.c_str());
  std::abort();
}

bool is_ipv4(const std::string& text) {
  boost::system::error_code error;
  boost::asio::ip::make_address_v4(text, error);
  return !error;
}

void check_kept_values(const CommandLineInterface& options) {
  const std::pair<const char*, const std::string*> addresses[] = {
      {opt::ws, &options.ws},
      {opt::eventservice, &options.eventservice},
      {opt::portalapi, &options.portalapi},
      {opt::speedtest, &options.speedtest},
      {opt::monitoring_cloud, &options.monitoring_cloud},
      {opt::gateway_probe, &options.gateway_probe}};
  for (const auto& [option, value] : addresses) {
    if (has_command_line_option(option) && host_port_problem(*value)) broken(option, *value);
  }
  if (has_command_line_option(opt::bs_to_use) && bridge_ids_problem(options.bs_to_use)) {
    broken("bs-to-use", options.bs_to_use);
  }
  if (has_command_line_option(opt::platform_layer) && options.platform_layer != "system" &&
      options.platform_layer != "sim") {
    broken("platform-layer", options.platform_layer);
  }
  if (has_command_line_option(opt::bridge_iv) &&
      (!options.bridge_credentials_iv || options.bridge_iv.size() != 32)) {
    broken("bridge-iv", options.bridge_iv);
  }
  for (const std::string& port : options.packet_divert) {
    const auto colon = port.find(':');
    if (colon == 0 || colon == std::string::npos || colon + 1 == port.size()) {
      broken("packet-divert", port);
    }
  }
  if (has_command_line_option(opt::dns_resolvers)) {
    if (options.dns_resolvers.empty()) broken("dns-resolvers", "empty");
    for (const std::string& resolver : options.dns_resolvers) {
      if (!is_ipv4(resolver)) broken("dns-resolvers", resolver);
    }
  }
  if (has_command_line_option(opt::connectivity_probe)) {
    const auto& probe = options.connectivity_probe;
    if (probe.empty() || probe.size() > 2) broken("connectivity-probe", "count");
    for (const std::string& address : probe) {
      if (!is_ipv4(address)) broken("connectivity-probe", address);
    }
    if (!options.connectivity_probe_port.empty() &&
        host_port_problem("localhost:" + options.connectivity_probe_port)) {
      broken("connectivity-probe port", options.connectivity_probe_port);
    }
  }
  if (has_command_line_option(opt::sim_demo_game)) {
    const auto& server = options.sim_demo_game_server;
    if (!server || server->udp_port == 0 || server->tcp_port == 0 || !is_ipv4(server->address) ||
        !boost::asio::ip::make_address_v4(server->reached_at).is_loopback() ||
        options.platform_layer != "sim") {
      broken("sim-demo-game", options.sim_demo_game);
    }
  }
  for (const std::string& unknown : options.unknown_options()) {
    if (unknown.size() < 3 || unknown.compare(0, 2, "--") != 0 ||
        unknown.find('=') != std::string::npos) {
      broken("unknown option", unknown);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> arguments{"Velquor"};
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start <= input.size() && arguments.size() <= kMaxArguments) {
    std::size_t end = input.find('\0', start);
    if (end == std::string_view::npos) end = input.size();
    arguments.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  try {
    const CommandLineInterface options(static_cast<int>(arguments.size()), argv.data(), false);
    check_kept_values(options);
  } catch (const std::runtime_error& error) {
    const std::string_view text = error.what();
    if (text.rfind("Failed to parse command-line arguments: ", 0) != 0) {
      broken("unexpected error", std::string(text));
    }
  }
  return 0;
}
