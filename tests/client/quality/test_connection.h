/*
 * Builds a Connection for tests out of an idle bridge pool, a final server, a process and fixed
 * local endpoints. make_test_connection() wires them together, and IdlePoolEnvironment supplies
 * the io_context the pool asks for, which nothing here runs. The environment is shared by the
 * records, while each call makes its own pool, server and connection.
 */
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "client/capture/proxy_conn_owner.h"
#include "client/netbase/connection_info.h"
#include "client/proxy/connection.h"
#include "libvelquor/api/api.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_environment.h"
#include "libvelquor/bridge/process_information.h"
#include "libvelquor/network_map/final_server.h"

namespace quality_test {

// A bridge pool that never starts: what a connection record needs of the routing library.
class IdlePoolEnvironment : public libvelquor::BridgePoolEnvironment {
 public:
  std::shared_ptr<boost::asio::io_context> get_io_context() const override { return io; }
  std::shared_ptr<boost::asio::io_context> io = std::make_shared<boost::asio::io_context>();
};

// A routed connection record with id `id` to `destination`:`port` (protocol 2 TCP, 4 UDP).
inline std::shared_ptr<Connection> make_test_connection(std::uint32_t id,
                                                        const std::string& destination,
                                                        std::uint16_t port,
                                                        std::int32_t protocol = 4,
                                                        std::uint32_t final_server = 100,
                                                        App* app = nullptr,
                                                        bool is_launcher = false) {
  // Made on the first call and kept until the program ends, so a pool that outlives its test still
  // has its environment.
  static const auto environment = std::make_shared<IdlePoolEnvironment>();
  VELQUOR_HOST_ADDRESS pool_destination{};
  pool_destination.version = 4;
  // The pool gets the loopback address whatever `destination` says; the caller's address reaches
  // the record through set_endpoints() below.
  pool_destination.ipv4 = 0x7F000001;
  auto fs = std::make_shared<libvelquor::FinalServer>();
  fs->id = libvelquor::FinalServerID(final_server);
  auto pool = std::make_shared<libvelquor::BridgePool>(
      environment, libvelquor::BridgePoolID(id), nullptr, nullptr, protocol,
      libvelquor::DesiredRoutes{0, 1, 0, 0}, fs, pool_destination, port,
      std::make_shared<libvelquor::ProcessInformation>("game.exe", 1234));
  libvelquor::CreateConnectionArgs args;
  args.protocol = static_cast<std::uint8_t>(protocol);
  args.final_server = libvelquor::FinalServerID(final_server);
  args.port = port;
  auto connection = std::make_shared<Connection>(args, pool, app,
                                                 std::make_shared<ProxyConnOwner>(), false,
                                                 is_launcher, std::nullopt);
  // Takes numeric IPv4 or IPv6 text and throws on anything else; host names are not resolved.
  const auto address = boost::asio::ip::make_address(destination);
  // The local end is the same for each record, so two records to one destination, port and
  // protocol have equal endpoints and differ by `id`.
  connection->set_endpoints(ConnectionInfo(static_cast<std::uint8_t>(protocol), 50000, port,
                                           boost::asio::ip::make_address("127.0.0.1"), address));
  return connection;
}

}  // namespace quality_test
