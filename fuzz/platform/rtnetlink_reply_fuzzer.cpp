// Any bytes as what one recv() on the program's rtnetlink socket gave: the messages that answer
// the request are walked to the dump's end or a refusal, and each is read as a link, an address,
// a route and a nexthop object. The copy is aligned as the socket's buffer is.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "client/platform/linux/rtnetlink_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::uint32_t> aligned((size + 3) / 4);
  if (size > 0) std::memcpy(aligned.data(), data, size);
  std::map<std::uint32_t, rtnetlink::NexthopObject> nexthops;
  std::vector<std::uint32_t> over_nexthops;
  int error = 0;
  rtnetlink::walk_replies(
      aligned.data(), size, 1,
      [&](const nlmsghdr* message) {
        SystemInterface link;
        (void)rtnetlink::read_link(message, link);
        int index = 0;
        SystemAddress address;
        (void)rtnetlink::read_address(message, index, address);
        rtnetlink::RouteMessage route;
        if (rtnetlink::read_route(message, route) && route.nexthop != 0) {
          over_nexthops.push_back(route.nexthop);
        }
        std::uint32_t id = 0;
        rtnetlink::NexthopObject object;
        if (rtnetlink::read_nexthop(message, id, object)) nexthops[id] = std::move(object);
      },
      error);
  for (const std::uint32_t id : over_nexthops) (void)rtnetlink::nexthop_paths(nexthops, id);
  return 0;
}
