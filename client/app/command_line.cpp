#include "client/app/command_line.h"

#include <algorithm>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/program_options/errors.hpp>
#include <boost/program_options/parsers.hpp>
#include <boost/program_options/value_semantic.hpp>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "client/platform/packet_divert.h"

namespace po = boost::program_options;
namespace opt = command_line_option;

namespace {

std::invalid_argument invalid(const std::string& option, const std::string& value,
                              const std::string& use) {
  return std::invalid_argument("the argument ('" + value + "') for option '--" + option +
                               "' is invalid: " + use);
}

bool all_digits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A host name or IPv4 address: dot-separated labels of letters, digits and inner hyphens.
bool valid_host(const std::string& host) {
  if (host.empty() || host.size() > 253) return false;
  std::size_t start = 0;
  while (start <= host.size()) {
    std::size_t end = host.find('.', start);
    if (end == std::string::npos) end = host.size();
    const std::string label = host.substr(start, end - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
      return false;
    }
    for (const char c : label) {
      const bool ok =
          (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
      if (!ok) return false;
    }
    start = end + 1;
  }
  return true;
}

// Boost writes an option error's message by replacing each placeholder of its template
// ("%canonical_option%") until none is left, so that an option or a token the user typed with a
// placeholder in it ("--b=%canonical_option%", an ambiguous abbreviation) is put in again and
// again, for ever. The user's text is given with each '%' written "%25" first, which holds no
// placeholder.
struct OptionErrorText : po::error_with_option_name {
  static void defuse_placeholders(po::error_with_option_name& error) {
    for (auto& [name, value] : error.*(&OptionErrorText::m_substitutions)) {
      for (std::size_t at = value.find('%'); at != std::string::npos;
           at = value.find('%', at + 3)) {
        value.replace(at, 1, "%25");
      }
    }
  }
};

// The items of a comma-separated list, empty ones dropped.
std::vector<std::string> split_list(const std::string& text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) items.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

bool is_ipv4(const std::string& text) {
  boost::system::error_code error;
  boost::asio::ip::make_address_v4(text, error);
  return !error;
}

}  // namespace

std::optional<std::string> host_port_problem(const std::string& text) {
  const std::size_t colon = text.find(':');
  const std::string host = text.substr(0, colon);
  if (!valid_host(host)) return "use a host name or an IPv4 address, with an optional :port";
  if (colon == std::string::npos) return std::nullopt;
  const std::string port = text.substr(colon + 1);
  if (!all_digits(port) || port.size() > 5 || std::stoi(port) < 1 || std::stoi(port) > 65535) {
    return "the port must be a number from 1 to 65535";
  }
  return std::nullopt;
}

std::optional<std::string> bridge_ids_problem(const std::string& text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string id = text.substr(start, end - start);
    if (!all_digits(id) || id.size() > 10 || std::stoll(id) < 1 || std::stoll(id) > 2147483647) {
      return "use bridge server ids (numbers from 1 to 2147483647) separated by commas";
    }
    start = end + 1;
  }
  return std::nullopt;
}

void check_packet_divert_devices(const CommandLineInterface& options,
                                 const std::function<bool(const std::string&)>& device_exists) {
  for (const std::string& port : options.packet_divert) {
    const auto colon = port.find(':');
    const std::pair<std::string, bool> sides[] = {{port.substr(0, colon), true},
                                                  {port.substr(colon + 1), false}};
    for (const auto& [device, tap_side] : sides) {
      if (!device_exists(device)) {
        throw std::runtime_error("Failed to parse command-line arguments: " +
                                 std::string(invalid(opt::packet_divert, port,
                                                     missing_divert_device_hint(device, tap_side))
                                                 .what()));
      }
    }
  }
}

CommandLineInterface::CommandLineInterface(int argc, const char* const* argv, bool may_end_process)
    : options_("Allowed options") {
  try {
    // clang-format off
    options_.add_options()
      (opt::help, "Produce help message and exit")
      (opt::version, "Print version and exit")
      (opt::logging, "Enable logging")
      (opt::print_memory_usage, "Print process memory usage into log (when log is enabled)")
      (opt::minimized, "Minimize to system tray on startup")
      (opt::skip_update, "Skip checking for update")
      (opt::bs_to_use, po::value<std::string>(&bs_to_use),
       "Use only bridge servers with specified IDs: ID_1[,ID_2[,ID_3[...]]]]")
      (opt::use_server_git_branch, po::value<std::string>(&use_server_git_branch),
       "Use only proxy server(s) of the specified branch(es), e.g. \"feature-a,fix-b\"")
      (opt::add_server_git_branch, po::value<std::string>(&add_server_git_branch),
       "Use all untagged servers (i.e. production) and the proxy server(s) of the specified "
       "branch(es), e.g. \"feature-a,fix-b\"")
      (opt::dont_ignore_19216800,
       "By default a game's traffic to the address range '192.168.0.0/16' (a local network) "
       "is not routed. This option routes it as any other. Useful for profiling in a local "
       "network.")
      (opt::dev, "Enable developer mode")
      (opt::ws, po::value<std::string>(&ws),
       "Override default addresses of WebService to specified IP or hostname with port 443")
      (opt::eventservice, po::value<std::string>(&eventservice),
       "Override default address of EventService: IPv4[:port]")
      (opt::portalapi, po::value<std::string>(&portalapi),
       "Override default address of the portal API with the specified IP/host[:port]")
      (opt::web_portal, po::value<std::string>(&web_portal),
       "Override default address of the web portal (client area, affiliate pages) with the "
       "specified host[:port]")
      (opt::web_site, po::value<std::string>(&web_site),
       "Override default address of the web site with the specified host[:port]")
      (opt::verify_proxy_rule, po::value<std::string>(&verify_proxy_rule),
       "Verify proxy rule file.")
      (opt::verify_proxy_rules_from_ws, "Verify proxy rules received from WS.")
      (opt::log_to_console, "Log all messages to console.")
      (opt::proxify_tools, po::value<std::string>(&proxify_tools),
       "Enable additional applications to proxify. Specify the final server name to use")
      (opt::diagnostics, po::value<std::string>(&diagnostics)->implicit_value("", ""),
       "Enable diagnostics sending, with optional server address")
      (opt::enable_ping_monitoring, "Enable ping monitoring.")
      (opt::debug_banners, "Enable banners debug.")
      (opt::debug_report, "Enable connections report debug.")
      (opt::enable_shortcuts, "Enable keyboard shortcuts for resize and language switching.")
      (opt::no_nlm, "Disable NLM connectivity detection, relying only on the fallback probes.")
      (opt::debug_overlay, "Always show the game overlay and enable debugging.")
      (opt::platform_layer, po::value<std::string>(&platform_layer),
       "Run on the operating system (\"system\", the default) or on the simulated platform "
       "layer (\"sim\"), which changes nothing on this machine")
      (opt::packet_divert, po::value<std::vector<std::string>>(&packet_divert)->composing(),
       "An adapter of the packet-filter driver on the system side: TAP:WIRE, the TAP device "
       "that holds the host's addresses and the interface it is wired to (repeatable). Both "
       "must exist: make the TAP device first (ip tuntap add dev TAP mode tap); WIRE is an "
       "interface without addresses, such as one end of a veth pair. Opening them takes "
       "CAP_NET_ADMIN and CAP_NET_RAW")
      (opt::bridge_iv, po::value<std::string>(&bridge_iv),
       "The credentials IV that the deployment's bridges share: 32 hexadecimal digits")
      (opt::sim_demo_game, po::value<std::string>(&sim_demo_game),
       "On the simulated platform layer: a demo game (\"demoarena\") plays on the simulated "
       "host against the game server at IPv4:UDP_PORT:TCP_PORT, through the simulated "
       "flow-filter driver")
      (opt::speedtest, po::value<std::string>(&speedtest),
       "Override the speed test's service (its configuration and server lists) with "
       "host[:port], spoken in plain HTTP; its servers may then be private addresses")
      (opt::dns_resolvers, po::value<std::string>()->notifier([this](const std::string& text) {
         dns_resolvers = split_list(text);
       }),
       "Override the public DNS resolvers that the DNS optimizer ranks, the DNS test compares "
       "and the real-time monitoring pings as the Internet: IPv4[,IPv4...], taken in turn")
      (opt::monitoring_cloud, po::value<std::string>(&monitoring_cloud),
       "Override the real-time monitoring's cloud endpoint (whichever region is chosen) with "
       "a host name or IPv4 address[:port], the port its TCP pings connect to (443 unless "
       "given)")
      (opt::gateway_probe, po::value<std::string>(&gateway_probe),
       "Override the host the real-time monitoring's gateway search connects to with a host "
       "name or IPv4 address[:port] (443 unless given); a host of this machine is reached "
       "through loopback")
      (opt::connectivity_probe,
       po::value<std::string>()->notifier([this](const std::string& text) {
         connectivity_probe = split_list(text);
       }),
       "Override the public addresses the connectivity probe connects to and that tell which "
       "routes lead to the internet: IPv4[,IPv4][:port] (port 443 without one; IPv6 probes "
       "then go to ::1)");
    // clang-format on

    auto parsed = po::command_line_parser(argc, argv).options(options_).allow_unregistered().run();
    // Filled aside and swapped in whole, so a failed parse leaves no half-stored options behind.
    po::variables_map values;
    po::store(parsed, values);
    po::notify(values);
    if (values.count(opt::platform_layer) && platform_layer != "system" &&
        platform_layer != "sim") {
      throw std::invalid_argument("the argument ('" + platform_layer +
                                  "') for option '--platform-layer' is invalid: use system or sim");
    }
    for (const std::string& port : packet_divert) {
      const auto colon = port.find(':');
      if (colon == 0 || colon == std::string::npos || colon + 1 == port.size()) {
        throw std::invalid_argument("the argument ('" + port +
                                    "') for option '--packet-divert' is invalid: use TAP:WIRE");
      }
    }
    // The addresses and ids that later parts take apart would otherwise become other values
    // (a port of 99999 wraps to 34463) or fail late and quietly.
    const std::pair<const char*, const std::string*> addresses[] = {
        {opt::ws, &ws},
        {opt::eventservice, &eventservice},
        {opt::portalapi, &portalapi},
        {opt::speedtest, &speedtest},
        {opt::monitoring_cloud, &monitoring_cloud},
        {opt::gateway_probe, &gateway_probe}};
    for (const auto& [option, value] : addresses) {
      if (!values.count(option)) continue;
      if (const auto problem = host_port_problem(*value)) throw invalid(option, *value, *problem);
    }
    if (values.count(opt::bs_to_use)) {
      if (const auto problem = bridge_ids_problem(bs_to_use)) {
        throw invalid(opt::bs_to_use, bs_to_use, *problem);
      }
    }
    if (values.count(opt::bridge_iv)) {
      bridge_credentials_iv = parse_bridge_credentials_iv(bridge_iv);
      if (!bridge_credentials_iv) {
        throw std::invalid_argument("the argument ('" + bridge_iv +
                                    "') for option '--bridge-iv' is invalid: use 32 hex digits");
      }
    }
    if (values.count(opt::dns_resolvers) &&
        (dns_resolvers.empty() ||
         !std::all_of(dns_resolvers.begin(), dns_resolvers.end(), is_ipv4))) {
      throw invalid(opt::dns_resolvers, values[opt::dns_resolvers].as<std::string>(),
                    "use IPv4[,IPv4...]");
    }
    if (values.count(opt::connectivity_probe)) {
      // The port, when given, follows the last address.
      if (!connectivity_probe.empty()) {
        std::string& last = connectivity_probe.back();
        const auto colon = last.find(':');
        if (colon != std::string::npos) {
          connectivity_probe_port = last.substr(colon + 1);
          last.resize(colon);
        }
      }
      const bool sound =
          !connectivity_probe.empty() && connectivity_probe.size() <= 2 &&
          std::all_of(connectivity_probe.begin(), connectivity_probe.end(), is_ipv4) &&
          (connectivity_probe_port.empty() ||
           !host_port_problem("localhost:" + connectivity_probe_port));
      if (!sound) {
        throw invalid(opt::connectivity_probe, values[opt::connectivity_probe].as<std::string>(),
                      "use IPv4[,IPv4][:port]");
      }
    }
    if (values.count(opt::sim_demo_game)) {
      sim_demo_game_server = parse_demo_game_server(sim_demo_game);
      if (!sim_demo_game_server) {
        throw invalid(opt::sim_demo_game, sim_demo_game,
                      "use IPv4[=LOOPBACK]:UDP_PORT:TCP_PORT, ports from 1 to 65535");
      }
      if (platform_layer != "sim") {
        throw invalid(opt::sim_demo_game, sim_demo_game,
                      "it plays on the simulated platform only (--platform-layer=sim)");
      }
    }
    // Options of ours that are not in the table are skipped, but named: a typo such as
    // "--loging" must not go unnoticed. Single-dash arguments belong to Qt (-platform, -style).
    for (const std::string& token :
         po::collect_unrecognized(parsed.options, po::exclude_positional)) {
      if (token.size() > 2 && token.compare(0, 2, "--") == 0) {
        unknown_options_.push_back(token.substr(0, token.find('=')));
      }
    }
    command_line_values() = std::move(values);
  } catch (std::exception& error) {
    if (auto* option = dynamic_cast<po::error_with_option_name*>(&error)) {
      OptionErrorText::defuse_placeholders(*option);
    }
    throw std::runtime_error(std::string("Failed to parse command-line arguments: ") +
                             error.what());
  }

  if (!may_end_process) return;
  if (has_command_line_option(opt::version)) {
    std::cout << "Velquor v" << velquor_program_version << ' ' << velquor_build_type << std::endl;
    std::cout << "Build date: " << __DATE__ << ' ' << __TIME__ << std::endl;
    std::exit(0);
  }
  if (has_command_line_option(opt::help)) {
    std::cout << options_ << std::endl;
    std::exit(0);
  }
}

std::optional<std::array<std::uint8_t, 16>> parse_bridge_credentials_iv(const std::string& hex) {
  std::array<std::uint8_t, 16> bytes{};
  if (hex.size() != 2 * bytes.size()) return std::nullopt;
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int high = digit(hex[2 * i]);
    const int low = digit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return bytes;
}

std::optional<CommandLineInterface::DemoGameServer> parse_demo_game_server(
    const std::string& text) {
  const auto first = text.find(':');
  const auto second = first == std::string::npos ? first : text.find(':', first + 1);
  if (second == std::string::npos) return std::nullopt;
  const auto port = [](const std::string& digits) -> std::optional<std::uint16_t> {
    if (!all_digits(digits) || digits.size() > 5) return std::nullopt;
    const int value = std::stoi(digits);
    if (value < 1 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
  };
  CommandLineInterface::DemoGameServer server;
  const std::string addresses = text.substr(0, first);
  const auto equals = addresses.find('=');
  server.address = addresses.substr(0, equals);
  server.reached_at = equals == std::string::npos ? server.address : addresses.substr(equals + 1);
  const auto udp = port(text.substr(first + 1, second - first - 1));
  const auto tcp = port(text.substr(second + 1));
  if (!is_ipv4(server.address) || !is_ipv4(server.reached_at) || !udp || !tcp) return std::nullopt;
  if (!boost::asio::ip::make_address_v4(server.reached_at).is_loopback()) return std::nullopt;
  server.udp_port = *udp;
  server.tcp_port = *tcp;
  return server;
}

std::string unknown_option_warning(const std::string& option) {
  return "Unknown command-line option ignored: " + option;
}

bool CommandLineInterface::logging() const { return has_command_line_option(opt::logging); }
