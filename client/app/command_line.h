#pragma once

#include <array>
#include <boost/program_options/options_description.hpp>
#include <boost/program_options/variables_map.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/common/command_line_options.h"
#include "client/common/program_version.h"

// The command line, parsed once at start-up. "--version" prints the version, "--help" the option
// table, and either ends the process.
class CommandLineInterface {
 public:
  // Throws std::runtime_error "Failed to parse command-line arguments: <reason>". Without
  // `may_end_process` (the command line's fuzz target) "--version" and "--help" are only
  // recorded, as every option is.
  CommandLineInterface(int argc, const char* const* argv, bool may_end_process = true);
  CommandLineInterface(const CommandLineInterface&) = delete;
  CommandLineInterface& operator=(const CommandLineInterface&) = delete;

  bool logging() const;

  // The option table ("Allowed options"), in declaration order.
  const boost::program_options::options_description& options() const { return options_; }

  // The long options given that are not in the table ("--name", without a value), in the order
  // given. They are skipped; start-up names each in a warning.
  const std::vector<std::string>& unknown_options() const { return unknown_options_; }

 private:
  boost::program_options::options_description options_;
  std::vector<std::string> unknown_options_;

 public:
  // The values of the value options; empty when not given.
  std::string bs_to_use;
  std::string ws;
  std::string eventservice;
  std::string portalapi;
  std::string web_portal;
  std::string web_site;
  std::string verify_proxy_rule;
  std::string proxify_tools;
  std::string diagnostics;
  std::string use_server_git_branch;
  std::string add_server_git_branch;
  // "system" or "sim"; empty when not given (the system).
  std::string platform_layer;
  // "TAP:WIRE" pairs: the adapters of the packet-filter driver on this OS.
  std::vector<std::string> packet_divert;
  // "bridge-iv": the credentials IV of the deployment's bridges, 32 hex digits, and its bytes.
  std::string bridge_iv;
  std::optional<std::array<std::uint8_t, 16>> bridge_credentials_iv;
  // "sim-demo-game": ADDRESS[=LOOPBACK]:UDP_PORT:TCP_PORT of the game server the simulated
  // platform's demo game plays against, and its parts.
  std::string sim_demo_game;
  struct DemoGameServer {
    std::string address;
    // Where the simulated host reaches `address` (a loopback address).
    std::string reached_at;
    std::uint16_t udp_port = 0;
    std::uint16_t tcp_port = 0;
  };
  std::optional<DemoGameServer> sim_demo_game_server;
  // Built-in public addresses pointed elsewhere (see service_targets.h); empty when not given.
  std::string speedtest;
  std::vector<std::string> dns_resolvers;
  std::string monitoring_cloud;
  std::string gateway_probe;
  std::vector<std::string> connectivity_probe;
  std::string connectivity_probe_port;
};

// The parts of "ADDRESS[=LOOPBACK]:UDP_PORT:TCP_PORT" (IPv4 addresses, the second a loopback
// one, ports from 1 to 65535); empty for anything else.
std::optional<CommandLineInterface::DemoGameServer> parse_demo_game_server(const std::string& text);

// The 16 bytes of 32 hexadecimal digits (either case); empty for anything else.
std::optional<std::array<std::uint8_t, 16>> parse_bridge_credentials_iv(const std::string& hex);

// The warning line for an option that is not in the table.
std::string unknown_option_warning(const std::string& option);

// What is wrong with a "host[:port]" value (a host name or IPv4 address, a port from 1 to 65535);
// nothing when it is sound.
std::optional<std::string> host_port_problem(const std::string& text);
// What is wrong with a "ID_1[,ID_2...]" list of bridge server ids; nothing when it is sound.
std::optional<std::string> bridge_ids_problem(const std::string& text);

// The devices that "--packet-divert" names must exist on this machine (`device_exists` tells);
// throws the parse error for the first that does not.
void check_packet_divert_devices(const CommandLineInterface& options,
                                 const std::function<bool(const std::string&)>& device_exists);
