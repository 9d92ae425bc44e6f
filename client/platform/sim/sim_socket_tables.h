#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "client/platform/socket_tables.h"

// Socket tables that a test fills: rows of TCP and UDP sockets (the IP version of each table
// is that of the row's local address) and the processes that own them.
class SimSocketTables : public SocketTables {
 public:
  struct Process {
    std::string name;
    std::uint64_t start_time = 0;
    bool deny_module = false;
  };

  bool tcp_table(SocketIpVersion version, std::vector<SocketRow>& rows) override;
  bool udp_table(SocketIpVersion version, std::vector<SocketRow>& rows) override;
  OwnerModuleStatus owner_module(const SocketRow& row, std::string& name) override;
  std::string process_name(std::uint32_t pid) override;
  std::optional<std::uint64_t> process_start_time(std::uint32_t pid) override;
  std::uint32_t current_process_id() override;
  bool close_tcp_connection(const SocketRow& row, std::string& error) override;
  TcpCloseResult close_tcp_connection_checked(const SocketRow& row, std::string& error) override;

  void add_tcp(const SocketRow& row);
  void add_udp(const SocketRow& row);
  // Drops the TCP rows with the row's endpoints (the connection has closed).
  void remove_tcp(const SocketRow& row);
  // Drops the UDP rows bound to the row's local endpoint (the socket has closed).
  void remove_udp(const SocketRow& row);
  void clear_rows();
  // A process and its executable name; replaces one of the same pid (a reused pid).
  void set_process(std::uint32_t pid, Process process);
  void remove_process(std::uint32_t pid);
  void set_current_process_id(std::uint32_t pid);
  void fail_table_reads(bool fail);
  // The owner query of a row answers "denied" while the process list still knows the name.
  void deny_owner_module(std::uint32_t pid, bool deny);
  // Closing the connections of `pid` is refused for lack of rights.
  void deny_close(std::uint32_t pid, bool deny);

  std::size_t table_reads() const;
  std::size_t owner_module_queries() const;
  std::vector<SocketRow> closed_tcp_connections() const;

 private:
  bool table(const std::vector<SocketRow>& all, SocketIpVersion version,
             std::vector<SocketRow>& rows);

  mutable std::mutex mutex_;
  std::vector<SocketRow> tcp_;
  std::vector<SocketRow> udp_;
  std::map<std::uint32_t, Process> processes_;
  std::vector<SocketRow> closed_;
  std::set<std::uint32_t> close_denied_;
  std::uint32_t own_pid_ = 1;
  bool fail_reads_ = false;
  std::size_t reads_ = 0;
  std::size_t module_queries_ = 0;
};
