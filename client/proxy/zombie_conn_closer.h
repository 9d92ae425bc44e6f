#pragma once

#include <QObject>

#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "client/platform/socket_tables.h"

class ClientBase;
class Connection;

// Closes the bridge pool of every relayed TCP connection whose game-side connection is gone
// from the system's TCP table: a pass per IP version every five seconds compares the relayed
// connections' original local ports with the connections of the processes that own them.
// Lives on the GUI thread, as a child of the running proxy; closes are posted to the routing
// library's I/O thread.
class ZombieConnCloser : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kPassInterval{5000};

  ZombieConnCloser(std::shared_ptr<ClientBase> client_base, std::shared_ptr<SocketTables> tables,
                   QObject* parent = nullptr,
                   std::chrono::milliseconds pass_interval = kPassInterval);
  ~ZombieConnCloser() override;

  // Starts the two pass timers (IPv4, IPv6); the first passes run one interval later.
  void start();
  // Registers a new connection; only TCP connections are kept.
  void add_connection(const std::shared_ptr<Connection>& connection);
  // One pass over the system table of `version`.
  void close_zombie_connections(SocketIpVersion version);

 private:
  void start_pass_timer(SocketIpVersion version);

  const std::shared_ptr<ClientBase> client_base_;
  const std::shared_ptr<SocketTables> tables_;
  const std::chrono::milliseconds pass_interval_;
  std::uint32_t own_process_id_ = 0;
  std::vector<SocketRow> table_buffer_;
  std::unordered_multimap<std::uint32_t, std::weak_ptr<Connection>> connections_by_pid_;
};
