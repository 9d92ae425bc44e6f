#pragma once

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/tap_packet_divert.h"
#include "client/platform/platform.h"
#include "client/platform/sim/sim_answers.h"
#include "client/platform/sim/sim_demo_game.h"

struct PlatformOptions {
  // The program's data folder; the system's secret store keeps its key file there.
  QString data_folder;
  // The system's packet-filter driver on this OS: one adapter per TAP device and the wire
  // interface beside it. None: the driver is not there.
  std::vector<TapDivertPort> packet_divert_ports;
  // Where the system's privileged helper listens and the program that starts it; none: this
  // system's (HelperLink::system_options()).
  std::optional<HelperLink::Options> helper;
  // The simulated platform's demo game and where it plays; none: the simulated host runs no
  // game.
  std::optional<SimDemoGameOptions> demo_game;
  // The simulated platform's network tables start as this machine's interfaces, routes and
  // metrics as they stand (read once; changes are still only recorded), so that the program's
  // monitoring and its tools see the network they actually use. Off: empty tables that a test
  // fills.
  bool sim_machine_interfaces = false;
  // The simulated platform's system answers later, from a thread of its own, in the order this
  // seed chooses (SimAnswers); nothing: every call answers before it returns, on the caller's
  // thread. The environment's VELQUOR_SIM_SEED chooses by default.
  std::optional<std::uint64_t> sim_answers_seed = sim_answers_seed_from_environment();
};

// The one place that chooses the implementation of each platform facility.
Platform make_platform(PlatformKind kind, const PlatformOptions& options);

// "system" or "sim"; nothing for any other text.
std::optional<PlatformKind> platform_kind_from_name(std::string_view name);
const char* platform_kind_name(PlatformKind kind);
