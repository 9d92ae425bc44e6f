// The readers of rtnetlink's answers on messages built as the kernel lays them out, with
// lengths that do not fit: nothing is read past a message or an attribute.
#include "client/platform/linux/rtnetlink_messages.h"

#include <gtest/gtest.h>
#include <linux/if_addr.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "tests/support/netlink_messages.h"

namespace {

namespace nl = velquor_test::netlink;

// The message alone in a heap block of exactly its size, so that a read past it is one.
struct Exact {
  explicit Exact(const nl::Bytes& bytes)
      : block(new std::uint8_t[bytes.size()]), size(bytes.size()) {
    std::memcpy(block.get(), bytes.data(), bytes.size());
  }
  const nlmsghdr* message() const { return reinterpret_cast<const nlmsghdr*>(block.get()); }
  std::unique_ptr<std::uint8_t[]> block;
  std::size_t size;
};

TEST(RtnetlinkMessages, ARouteDestinationIsTakenOnlyAtItsFamilysLength) {
  struct Case {
    const char* what;
    unsigned char family;
    nl::Bytes destination;
    bool read;
    const char* expected;
  };
  const Case cases[] = {
      {"IPv4", AF_INET, {10, 1, 0, 0}, true, "10.1.0.0"},
      {"IPv6",
       AF_INET6,
       {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       true,
       "2001:db8::"},
      {"IPv4 cut to two bytes", AF_INET, {10, 1}, false, ""},
      {"IPv6 with an IPv4 address", AF_INET6, {10, 1, 0, 0}, false, ""},
      {"IPv4 with sixteen bytes", AF_INET, nl::Bytes(16, 1), false, ""},
      {"empty", AF_INET, {}, false, ""},
  };
  for (const Case& c : cases) {
    // The destination is the message's last attribute, at the end of its block.
    const Exact message(
        nl::message(RTM_NEWROUTE, 1, nl::route_body(c.family, 16),
                    {nl::value_attribute(RTA_OIF, 2), nl::attribute(RTA_DST, c.destination)}));
    rtnetlink::RouteMessage route;
    ASSERT_EQ(rtnetlink::read_route(message.message(), route), c.read) << c.what;
    if (c.read) {
      EXPECT_EQ(route.row.route.destination.toString().toStdString(), c.expected) << c.what;
      EXPECT_EQ(route.row.route.interfaceIndex, 2) << c.what;
      EXPECT_EQ(route.row.route.prefixLength, 16) << c.what;
    }
  }
}

TEST(RtnetlinkMessages, MessagesTooShortForTheirBodyAreNotRead) {
  const nl::Bytes route = nl::message(RTM_NEWROUTE, 1, nl::route_body(AF_INET, 0));
  nl::Bytes short_route(route.begin(), route.begin() + sizeof(nlmsghdr) + 4);
  nlmsghdr header;
  std::memcpy(&header, short_route.data(), sizeof(header));
  header.nlmsg_len = static_cast<std::uint32_t>(short_route.size());
  std::memcpy(short_route.data(), &header, sizeof(header));
  const Exact message(short_route);
  rtnetlink::RouteMessage read;
  EXPECT_FALSE(rtnetlink::read_route(message.message(), read));
  SystemInterface link;
  EXPECT_FALSE(rtnetlink::read_link(message.message(), link));

  // A refusal without room for its error number is a failure of its own, not a read past it.
  nl::Bytes refusal = nl::refusal(1, EPERM);
  refusal.resize(sizeof(nlmsghdr) + 2);
  std::memcpy(&header, refusal.data(), sizeof(header));
  header.nlmsg_len = static_cast<std::uint32_t>(refusal.size());
  std::memcpy(refusal.data(), &header, sizeof(header));
  const Exact cut(refusal);
  int error = 0;
  EXPECT_EQ(rtnetlink::walk_replies(
                cut.block.get(), cut.size, 1, [](const nlmsghdr*) {}, error),
            rtnetlink::ReplyEnd::failed);
  EXPECT_EQ(error, EBADMSG);
}

TEST(RtnetlinkMessages, TheWalkHandsOverItsRequestsAnswersUpToTheEnd) {
  ifaddrmsg address{};
  address.ifa_family = AF_INET;
  address.ifa_prefixlen = 24;
  address.ifa_index = 3;
  const nl::Bytes answers = nl::join({
      nl::message(RTM_NEWADDR, 2, address, {nl::attribute(IFA_LOCAL, {192, 0, 2, 7})}),
      // Another request's answer, an address of the wrong length, then the end.
      nl::message(RTM_NEWADDR, 9, address, {nl::attribute(IFA_LOCAL, {192, 0, 2, 8})}),
      nl::message(RTM_NEWADDR, 2, address, {nl::attribute(IFA_LOCAL, {192, 0})}),
      nl::done(2),
      nl::message(RTM_NEWADDR, 2, address, {nl::attribute(IFA_LOCAL, {192, 0, 2, 9})}),
  });
  const Exact buffer(answers);
  std::vector<std::string> seen;
  int error = 0;
  const auto end = rtnetlink::walk_replies(
      buffer.block.get(), buffer.size, 2,
      [&](const nlmsghdr* message) {
        int index = 0;
        SystemAddress entry;
        if (rtnetlink::read_address(message, index, entry)) {
          seen.push_back(std::to_string(index) + " " + entry.ip.toString().toStdString());
        } else {
          seen.push_back("unread");
        }
      },
      error);
  EXPECT_EQ(end, rtnetlink::ReplyEnd::done);
  EXPECT_EQ(seen, (std::vector<std::string>{"3 192.0.2.7", "unread"}));
  EXPECT_EQ(rtnetlink::walk_replies(
                buffer.block.get(), buffer.size / 2, 7, [](const nlmsghdr*) {}, error),
            rtnetlink::ReplyEnd::more);
}

TEST(RtnetlinkMessages, ARefusalCarriesTheKernelsErrnoOrIsMalformed) {
  // The number as it stands in the message: the kernel writes a negated errno.
  struct Case {
    const char* what;
    int number;
    rtnetlink::ReplyEnd end;
    int error;
  };
  const Case cases[] = {
      {"acknowledgement", 0, rtnetlink::ReplyEnd::done, 0},
      {"permission refused", -EPERM, rtnetlink::ReplyEnd::failed, EPERM},
      {"largest errno", -4095, rtnetlink::ReplyEnd::failed, 4095},
      {"beyond any errno", -4096, rtnetlink::ReplyEnd::failed, EBADMSG},
      {"lowest int, whose negation overflows", INT_MIN, rtnetlink::ReplyEnd::failed, EBADMSG},
      {"positive", EPERM, rtnetlink::ReplyEnd::failed, EBADMSG},
      {"highest int", INT_MAX, rtnetlink::ReplyEnd::failed, EBADMSG},
  };
  for (const Case& c : cases) {
    nlmsgerr body{};
    body.error = c.number;
    const Exact buffer(nl::message(NLMSG_ERROR, 3, body));
    int error = 0;
    EXPECT_EQ(rtnetlink::walk_replies(
                  buffer.block.get(), buffer.size, 3, [](const nlmsghdr*) {}, error),
              c.end)
        << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
}

TEST(RtnetlinkMessages, ALinkNameEndsWithinItsAttribute) {
  ifinfomsg link{};
  link.ifi_index = 4;
  // No terminator and no padding: the name is the attribute's bytes, up to the block's end.
  const Exact message(
      nl::message(RTM_NEWLINK, 1, link,
                  {nl::attribute(IFLA_IFNAME, {'w', 'l', 'a', 'n', '0', '.', '1', '2'})}));
  SystemInterface entry;
  ASSERT_TRUE(rtnetlink::read_link(message.message(), entry));
  EXPECT_EQ(entry.index, 4);
  EXPECT_EQ(entry.name.toStdString(), "wlan0.12");
}

}  // namespace
