// Any bytes as what one recv() on the socket tables' sock_diag socket gave: the dump's messages
// are read as sockets, every table (TCP and UDP, IPv4 and IPv6) is made of them, and the bytes are
// read as the answer to a socket's destruction too. The copy is aligned as the socket's buffer is.
// A table's rows are of its own version, one inode each, and UDP rows have no TCP state.
#include <netinet/in.h>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "client/platform/linux/sock_diag_replies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::uint32_t> aligned((size + 3) / 4);
  if (size > 0) std::memcpy(aligned.data(), data, size);
  std::vector<sock_diag::DumpedSocket> sockets;
  (void)sock_diag::read_dump(aligned.data(), size, sockets);
  if (sockets.size() > size / sizeof(inet_diag_msg)) __builtin_trap();
  std::vector<SocketRow> rows;
  std::vector<std::uint64_t> inodes;
  for (const int protocol : {IPPROTO_TCP, IPPROTO_UDP}) {
    for (const SocketIpVersion version : {SocketIpVersion::v4, SocketIpVersion::v6}) {
      sock_diag::table_rows(protocol, version, sockets, rows, inodes);
      if (rows.size() != inodes.size() || rows.size() > sockets.size()) __builtin_trap();
      for (const SocketRow& row : rows) {
        const bool v4 = version == SocketIpVersion::v4;
        if (row.local_address.is_v4() != v4 || row.remote_address.is_v4() != v4) __builtin_trap();
        if (!v4 && row.local_address.to_v6().is_v4_mapped()) __builtin_trap();
        if (protocol == IPPROTO_UDP && row.state != TcpRowState::none) __builtin_trap();
      }
    }
  }
  (void)sock_diag::read_acknowledgement(aligned.data(), size);
  return 0;
}
