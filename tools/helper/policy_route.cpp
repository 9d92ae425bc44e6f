#include "tools/helper/policy_route.h"

#include <linux/fib_rules.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "tools/helper/netlink_socket.h"

namespace velquor_helper {

namespace {

// Before the main table (32766), after the local one (0).
constexpr std::uint32_t kRulePriority = 9000;

int change_rule(NetlinkSocket& socket, std::uint16_t type, int family, std::uint32_t mark,
                std::uint32_t table) {
  NetlinkMessage message(type, type == RTM_NEWRULE ? NLM_F_CREATE | NLM_F_EXCL : 0);
  fib_rule_hdr header{};
  header.family = static_cast<std::uint8_t>(family);
  header.action = FR_ACT_TO_TBL;
  message.put(header);
  message.attribute(FRA_FWMARK, mark);
  message.attribute(FRA_FWMASK, std::uint32_t{0xffffffff});
  message.attribute(FRA_TABLE, table);
  message.attribute(FRA_PRIORITY, kRulePriority);
  return socket.request(message);
}

int change_route(NetlinkSocket& socket, std::uint16_t type, int family, std::uint32_t table) {
  NetlinkMessage message(type, type == RTM_NEWROUTE ? NLM_F_CREATE | NLM_F_EXCL : 0);
  rtmsg header{};
  header.rtm_family = static_cast<std::uint8_t>(family);
  header.rtm_dst_len = 0;
  header.rtm_table = RT_TABLE_UNSPEC;
  header.rtm_protocol = RTPROT_STATIC;
  header.rtm_scope = RT_SCOPE_HOST;
  header.rtm_type = RTN_LOCAL;
  message.put(header);
  message.attribute(RTA_TABLE, table);
  const std::uint32_t loopback = if_nametoindex("lo");
  message.attribute(RTA_OIF, loopback);
  return socket.request(message);
}

}  // namespace

bool PolicyRoute::install(std::string& error) {
  remove();
  NetlinkSocket socket(NETLINK_ROUTE);
  if (!socket.is_open()) {
    error = "no rtnetlink socket";
    return false;
  }
  // A rule of an earlier helper of the same user may be there more than once.
  for (int family : {AF_INET, AF_INET6}) {
    for (int round = 0; round < 16; ++round) {
      if (change_rule(socket, RTM_DELRULE, family, mark_, table_) != 0) break;
    }
    change_route(socket, RTM_DELROUTE, family, table_);
  }
  for (int family : {AF_INET, AF_INET6}) {
    const char* name = family == AF_INET ? "IPv4" : "IPv6";
    if (const int code = change_route(socket, RTM_NEWROUTE, family, table_)) {
      error = std::string("cannot add the local ") + name + " route: " + std::strerror(code);
      installed_ = true;
      remove();
      return false;
    }
    if (const int code = change_rule(socket, RTM_NEWRULE, family, mark_, table_)) {
      error = std::string("cannot add the ") + name + " policy rule: " + std::strerror(code);
      installed_ = true;
      remove();
      return false;
    }
  }
  installed_ = true;
  return true;
}

std::string PolicyRoute::remove() {
  if (!installed_) return {};
  installed_ = false;
  NetlinkSocket socket(NETLINK_ROUTE);
  std::string failed;
  const auto note = [&](const char* what, int family, int code) {
    // One that is gone already is no failure.
    if (code == 0 || code == ENOENT || code == ESRCH) return;
    if (!failed.empty()) failed += "; ";
    failed += std::string(what) + (family == AF_INET6 ? " (IPv6)" : " (IPv4)") + ": " +
              std::strerror(code);
  };
  for (int family : {AF_INET, AF_INET6}) {
    note("the policy rule", family, change_rule(socket, RTM_DELRULE, family, mark_, table_));
    note("the local route of its table", family,
         change_route(socket, RTM_DELROUTE, family, table_));
  }
  return failed;
}

}  // namespace velquor_helper
