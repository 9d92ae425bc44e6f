#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "libvelquor/platform/socket_qos.h"

namespace libvelquor {
namespace {

int read_option(int fd, int level, int name) {
  int value = -1;
  socklen_t length = sizeof(value);
  EXPECT_EQ(::getsockopt(fd, level, name, &value, &length), 0);
  return value;
}

TEST(SocketQosTest, MarksIpv4SocketAsExpeditedWithTopUnprivilegedPriority) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(set_socket_qualitative_qos(fd), 0);
  EXPECT_EQ(read_option(fd, IPPROTO_IP, IP_TOS), 46 << 2);
  EXPECT_EQ(read_option(fd, SOL_SOCKET, SO_PRIORITY), 6);
  ::close(fd);
}

TEST(SocketQosTest, MarksIpv6TrafficClass) {
  const int fd = ::socket(AF_INET6, SOCK_DGRAM, 0);
  if (fd < 0) GTEST_SKIP() << "no IPv6 here";
  EXPECT_EQ(set_socket_qualitative_qos(fd), 0);
  EXPECT_EQ(read_option(fd, IPPROTO_IPV6, IPV6_TCLASS), 46 << 2);
  ::close(fd);
}

TEST(SocketQosTest, BadDescriptorReportsError) { EXPECT_EQ(set_socket_qualitative_qos(-1), EBADF); }

}  // namespace
}  // namespace libvelquor
