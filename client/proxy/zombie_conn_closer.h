#pragma once

#include <QObject>

#include <array>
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
// Lives on the GUI thread, as a child of the running proxy. A pass reads the table on a thread
// of the pool (on this system a read may look through every process's descriptors, far longer
// than a frame) and judges the connections back on the closer's thread; closes are posted to the
// routing library's I/O thread.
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
  // Starts one pass over the system table of `version`, unless one still reads it or no open
  // connection of that version is registered; the zombies it finds are closed once the table has
  // been read. A pass judges only the connections registered before its read began: a table read
  // earlier cannot know a newer one.
  void close_zombie_connections(SocketIpVersion version);
  // Whether a pass of `version` still reads its table.
  bool reading(SocketIpVersion version) const {
    return reading_[version == SocketIpVersion::v4 ? 0 : 1];
  }

 private:
  // What a pass's read of the table found: the live local endpoints.
  struct TableRead;
  void start_pass_timer(SocketIpVersion version);
  void finish_pass(SocketIpVersion version, TableRead& read);

  const std::shared_ptr<ClientBase> client_base_;
  const std::shared_ptr<SocketTables> tables_;
  const std::chrono::milliseconds pass_interval_;
  std::uint32_t own_process_id_ = 0;
  // Per IP version: whether a pass reads the table, and the buffer it is read into while none
  // does (kept between passes).
  std::array<bool, 2> reading_{};
  std::array<std::vector<SocketRow>, 2> table_buffers_;
  struct Registered {
    std::weak_ptr<Connection> connection;
    // The order of registration: a pass judges the entries older than its read.
    std::uint64_t number = 0;
  };
  std::uint64_t registrations_ = 0;
  std::unordered_multimap<std::uint32_t, Registered> connections_by_pid_;
};
