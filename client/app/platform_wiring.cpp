#include "client/app/platform_wiring.h"

#include <QNetworkInterface>

#include "client/app/command_line.h"
#include "client/platform/make_platform.h"

Platform make_program_platform(const CommandLineInterface& options, const QString& data_folder,
                               PlatformKind& kind) {
  kind = platform_kind_from_name(options.platform_layer).value_or(PlatformKind::system);
  if (kind == PlatformKind::system) {
    check_packet_divert_devices(options, [](const std::string& name) {
      return QNetworkInterface::interfaceFromName(QString::fromStdString(name)).isValid();
    });
  }
  PlatformOptions platformOptions;
  platformOptions.data_folder = data_folder;
  for (const std::string& port : options.packet_divert) {
    const auto colon = port.find(':');
    platformOptions.packet_divert_ports.push_back({port.substr(0, colon), port.substr(colon + 1)});
  }
  platformOptions.sim_machine_interfaces = kind == PlatformKind::sim;
  if (kind == PlatformKind::sim && options.sim_demo_game_server) {
    SimDemoGameOptions game;
    game.server = boost::asio::ip::make_address(options.sim_demo_game_server->address);
    game.reached_at = boost::asio::ip::make_address(options.sim_demo_game_server->reached_at);
    game.udp_port = options.sim_demo_game_server->udp_port;
    game.tcp_port = options.sim_demo_game_server->tcp_port;
    platformOptions.demo_game = game;
  }
  return make_platform(kind, platformOptions);
}
