#pragma once

#include <linux/inet_diag.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/platform/socket_tables.h"

// The kernel's answers to the socket tables' sock_diag requests, read without any I/O: what one
// recv() of a dump holds, the rows a table makes of the dumped sockets, and the answer to a
// socket's destruction.
namespace sock_diag {

struct DumpedSocket {
  inet_diag_msg message;
  bool v6only = false;
};

enum class DumpStep { more, done, refused };

// Appends the sockets that the messages in `buffer` (aligned for nlmsghdr) describe: `more` while
// the dump goes on, `done` at its end, `refused` for an error message.
DumpStep read_dump(const void* buffer, std::size_t length, std::vector<DumpedSocket>& sockets);

// The rows of the `protocol`'s table of `version` (emptied first), and the socket inode of each
// row at the same index. The IPv4 table takes IPv6 sockets that are not IPv6-only with their
// IPv4-mapped addresses; a socket of another family than its table's is no row.
void table_rows(int protocol, SocketIpVersion version, const std::vector<DumpedSocket>& sockets,
                std::vector<SocketRow>& rows, std::vector<std::uint64_t>& inodes);

// The error number (0: none) that the acknowledgement in `buffer` (aligned for nlmsghdr) carries;
// nothing when it is no acknowledgement.
std::optional<int> read_acknowledgement(const void* buffer, std::size_t length);

}  // namespace sock_diag
