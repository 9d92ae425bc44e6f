/*
 * Plays a host's TCP and UDP tables, its processes and the closing of connections from what a test
 * sets up. Rows and processes are linked only by process id, so a row may name a process that does
 * not exist, and its owner lookup then fails. Table reads copy the matching rows out, so later
 * changes do not reach a caller's list. One mutex guards the state, and a close moves the row from
 * the live table to the list of closed ones.
 */
#include "client/platform/sim/sim_socket_tables.h"

#include <algorithm>

namespace {

// Compares the two endpoints only, not the process id, so a row kept from an earlier read still
// finds its connection.
bool same_connection(const SocketRow& a, const SocketRow& b) {
  return a.local_address == b.local_address && a.local_port == b.local_port &&
         a.remote_address == b.remote_address && a.remote_port == b.remote_port;
}

}  // namespace

bool SimSocketTables::tcp_table(SocketIpVersion version, std::vector<SocketRow>& rows) {
  std::lock_guard lock(mutex_);
  return table(tcp_, version, rows);
}

bool SimSocketTables::udp_table(SocketIpVersion version, std::vector<SocketRow>& rows) {
  std::lock_guard lock(mutex_);
  return table(udp_, version, rows);
}

// The caller holds mutex_. A failing read is counted too and leaves `rows` empty.
bool SimSocketTables::table(const std::vector<SocketRow>& all, SocketIpVersion version,
                            std::vector<SocketRow>& rows) {
  ++reads_;
  rows.clear();
  if (fail_reads_) return false;
  for (const SocketRow& row : all) {
    // Compares two booleans: a v4 row is kept when v4 is asked for (true == true), any other row
    // when it is not (false == false). The remote address plays no part.
    if (row.local_address.is_v4() == (version == SocketIpVersion::v4)) rows.push_back(row);
  }
  return true;
}

OwnerModuleStatus SimSocketTables::owner_module(const SocketRow& row, std::string& name) {
  std::lock_guard lock(mutex_);
  ++module_queries_;
  name.clear();
  const auto found = processes_.find(row.pid);
  if (found == processes_.end()) return OwnerModuleStatus::failed;
  // Denies only the module query: process_name still gives the name for the same id.
  if (found->second.deny_module) return OwnerModuleStatus::access_denied;
  name = found->second.name;
  return OwnerModuleStatus::found;
}

std::string SimSocketTables::process_name(std::uint32_t pid) {
  std::lock_guard lock(mutex_);
  const auto found = processes_.find(pid);
  return found == processes_.end() ? std::string() : found->second.name;
}

std::optional<std::uint64_t> SimSocketTables::process_start_time(std::uint32_t pid) {
  std::lock_guard lock(mutex_);
  const auto found = processes_.find(pid);
  if (found == processes_.end()) return std::nullopt;
  return found->second.start_time;
}

std::uint32_t SimSocketTables::current_process_id() {
  std::lock_guard lock(mutex_);
  return own_pid_;
}

bool SimSocketTables::close_tcp_connection(const SocketRow& row, std::string& error) {
  // Folds a missing connection and a denied one into false; `error` still tells them apart. The
  // checked call takes the lock.
  return close_tcp_connection_checked(row, error) == TcpCloseResult::closed;
}

void SimSocketTables::deny_close(std::uint32_t pid, bool deny) {
  std::lock_guard lock(mutex_);
  if (deny) {
    close_denied_.insert(pid);
  } else {
    close_denied_.erase(pid);
  }
}

TcpCloseResult SimSocketTables::close_tcp_connection_checked(const SocketRow& row,
                                                             std::string& error) {
  std::lock_guard lock(mutex_);
  const auto found = std::find_if(tcp_.begin(), tcp_.end(),
                                  [&](const SocketRow& r) { return same_connection(r, row); });
  if (found == tcp_.end()) {
    error = "no such connection";
    return TcpCloseResult::failed;
  }
  // Goes by the process id in the stored row, not by the one the caller passed in.
  if (close_denied_.count(found->pid)) {
    error = "access denied";
    return TcpCloseResult::access_denied;
  }
  // Copied before the erase, which invalidates `found`.
  closed_.push_back(*found);
  tcp_.erase(found);
  return TcpCloseResult::closed;
}

void SimSocketTables::add_tcp(const SocketRow& row) {
  std::lock_guard lock(mutex_);
  tcp_.push_back(row);
}

void SimSocketTables::remove_tcp(const SocketRow& row) {
  std::lock_guard lock(mutex_);
  // Drops every matching row, where a close takes only the first. It ignores close denials and
  // records nothing as closed.
  std::erase_if(tcp_, [&row](const SocketRow& kept) {
    return kept.local_address == row.local_address && kept.local_port == row.local_port &&
           kept.remote_address == row.remote_address && kept.remote_port == row.remote_port;
  });
}

void SimSocketTables::remove_udp(const SocketRow& row) {
  std::lock_guard lock(mutex_);
  // Matches on the local endpoint alone, so rows that differ only in their remote side go
  // together.
  std::erase_if(udp_, [&row](const SocketRow& kept) {
    return kept.local_address == row.local_address && kept.local_port == row.local_port;
  });
}

void SimSocketTables::add_udp(const SocketRow& row) {
  std::lock_guard lock(mutex_);
  udp_.push_back(row);
}

// Processes, denials, counts and the record of closed connections stay.
void SimSocketTables::clear_rows() {
  std::lock_guard lock(mutex_);
  tcp_.clear();
  udp_.clear();
}

void SimSocketTables::set_process(std::uint32_t pid, Process process) {
  std::lock_guard lock(mutex_);
  // Replaces the whole entry, so an earlier deny_owner_module lasts only if `process` carries it.
  processes_[pid] = std::move(process);
}

void SimSocketTables::remove_process(std::uint32_t pid) {
  std::lock_guard lock(mutex_);
  // Rows with this id stay in the tables; owner_module then answers failed for them.
  processes_.erase(pid);
}

void SimSocketTables::set_current_process_id(std::uint32_t pid) {
  std::lock_guard lock(mutex_);
  own_pid_ = pid;
}

void SimSocketTables::fail_table_reads(bool fail) {
  std::lock_guard lock(mutex_);
  fail_reads_ = fail;
}

void SimSocketTables::deny_owner_module(std::uint32_t pid, bool deny) {
  std::lock_guard lock(mutex_);
  // An unknown id gets an entry here, even when `deny` is false, and counts as an existing process
  // from then on.
  processes_[pid].deny_module = deny;
}

std::size_t SimSocketTables::table_reads() const {
  std::lock_guard lock(mutex_);
  return reads_;
}

std::size_t SimSocketTables::owner_module_queries() const {
  std::lock_guard lock(mutex_);
  return module_queries_;
}

std::vector<SocketRow> SimSocketTables::closed_tcp_connections() const {
  std::lock_guard lock(mutex_);
  return closed_;
}
