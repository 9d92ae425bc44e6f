#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// IP version of a socket table.
enum class SocketIpVersion { v4, v6 };

// States of a TCP row; UDP rows are `none`.
enum class TcpRowState {
  none,
  listen,
  syn_sent,
  syn_received,
  established,
  fin_wait1,
  fin_wait2,
  close_wait,
  closing,
  last_ack,
  time_wait,
  closed,
};

// One socket of the system's TCP or UDP table. Ports in host byte order; a UDP socket or a
// listener has no remote end (unspecified address, port 0).
struct SocketRow {
  boost::asio::ip::address local_address;
  std::uint16_t local_port = 0;
  boost::asio::ip::address remote_address;
  std::uint16_t remote_port = 0;
  TcpRowState state = TcpRowState::none;
  // The owning process; 0 when the system knows none (for example a closed connection).
  std::uint32_t pid = 0;
};

// How closing a TCP connection went: refused for lack of rights is told apart, and so is a close
// handed to a privileged part of the program, which makes it in its own time (and logs what
// became of it): neither done nor failed yet.
enum class TcpCloseResult { closed, access_denied, failed, handed_over };

// How asking for the executable of a row's owner went.
enum class OwnerModuleStatus { found, access_denied, failed };

// The system's tables of TCP and UDP sockets with their owning processes, and what the
// program needs to know of those processes.
class SocketTables {
 public:
  virtual ~SocketTables() = default;

  // Fills `rows` (emptied first; its capacity is reused) with the system's table. False when
  // the table cannot be read.
  virtual bool tcp_table(SocketIpVersion version, std::vector<SocketRow>& rows) = 0;
  virtual bool udp_table(SocketIpVersion version, std::vector<SocketRow>& rows) = 0;

  // The executable file name (without folder, letter case as the system has it) of the
  // process owning `row`, as the row's table knows it.
  virtual OwnerModuleStatus owner_module(const SocketRow& row, std::string& name) = 0;
  // The executable file name of a process from the system's process list; empty when the
  // process is not found.
  virtual std::string process_name(std::uint32_t pid) = 0;
  // When the process started, in the system's own units: together with the pid it names one
  // process, also after the pid was reused. Nothing when the process is gone.
  virtual std::optional<std::uint64_t> process_start_time(std::uint32_t pid) = 0;
  virtual std::uint32_t current_process_id() = 0;

  // Closes a TCP connection of the table (both ends are told it is gone). False with the
  // reason in `error`.
  virtual bool close_tcp_connection(const SocketRow& row, std::string& error) = 0;
  // As close_tcp_connection, with a refusal for lack of rights told apart from other failures.
  virtual TcpCloseResult close_tcp_connection_checked(const SocketRow& row, std::string& error) {
    return close_tcp_connection(row, error) ? TcpCloseResult::closed : TcpCloseResult::failed;
  }
};
