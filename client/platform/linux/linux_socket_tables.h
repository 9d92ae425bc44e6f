#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "client/platform/socket_tables.h"

// The socket tables of this OS: the kernel's socket diagnostics over netlink (for the network
// namespace of the calling thread), owners from the processes' open descriptors in /proc.
// Dual-stack IPv6 sockets that carry IPv4 appear in the IPv4 tables with their IPv4 addresses.
// A user's program may not destroy sockets (that needs CAP_NET_ADMIN): a connection of the
// user's own is then handed to the helper, which closes it when one is connected, on a thread of
// this object's own: the caller (the window's thread among them) never waits for the helper.
class HelperLink;
class QThreadPool;
class LinuxSocketTables : public SocketTables {
 public:
  explicit LinuxSocketTables(std::shared_ptr<HelperLink> helper = nullptr);
  ~LinuxSocketTables() override;
  bool tcp_table(SocketIpVersion version, std::vector<SocketRow>& rows) override;
  bool udp_table(SocketIpVersion version, std::vector<SocketRow>& rows) override;
  OwnerModuleStatus owner_module(const SocketRow& row, std::string& name) override;
  std::string process_name(std::uint32_t pid) override;
  std::optional<std::uint64_t> process_start_time(std::uint32_t pid) override;
  std::uint32_t current_process_id() override;
  bool close_tcp_connection(const SocketRow& row, std::string& error) override;
  // A refusal for lack of rights (EPERM, EACCES: no CAP_NET_ADMIN) is handed to the helper, or
  // access_denied where the program has none.
  TcpCloseResult close_tcp_connection_checked(const SocketRow& row, std::string& error) override;

 private:
  // Asks the kernel to destroy the socket; `code` holds the system error of a failure.
  bool destroy_tcp_socket(const SocketRow& row, std::string& error, int& code);
  bool read_table(int protocol, SocketIpVersion version, std::vector<SocketRow>& rows);
  // Hands to the helper a connection the kernel did not let this process destroy.
  TcpCloseResult close_through_helper(const SocketRow& row, std::string& error);

  const std::shared_ptr<HelperLink> helper_;
  // The closes handed to the helper, one at a time.
  std::unique_ptr<QThreadPool> closes_;

  // Socket inode to owning pid, refreshed from /proc when an inode is not known.
  std::mutex owners_mutex_;
  std::unordered_map<std::uint64_t, std::uint32_t> owners_;
};
