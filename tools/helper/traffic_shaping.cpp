#include "tools/helper/traffic_shaping.h"

#include <linux/if_link.h>
#include <linux/pkt_sched.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include "tools/helper/netlink_socket.h"

namespace velquor_helper {

namespace {

constexpr std::uint32_t kMajor = 0x5651;
constexpr std::uint32_t kQdiscHandle = kMajor << 16;
// "Unlimited" for HTB, which needs a number: 10 Gbit/s.
constexpr std::uint64_t kUnlimited = 1'250'000'000;
// What a class under another is guaranteed of its own.
constexpr std::uint64_t kGuaranteed = 1'000;
constexpr std::uint64_t kMtu = 1514;
// The class of everything no flow of the table names: unlimited, so that only what the
// program classifies is shaped.
constexpr std::uint16_t kDefaultMinor = 0xffff;
// What a slow class's download FIFO holds at least: eight of the largest segments the receiving
// side merges. A shorter one drops a burst of every window, and the retransmissions eat the
// class's rate.
constexpr std::uint64_t kMergedBurst = 8 * 65536;
// The queue under class N has the handle (kLeafMajorBase + N):0.
constexpr std::uint32_t kLeafMajorBase = 0x1000;
// The table whose owner shapes the namespace's uplink (it has no chains: it only claims).
constexpr char kClaimTable[] = "velquor_shaper";
// The kernel's scheduler clock: one tick is 2^6 ns.
constexpr int kTickShift = 6;

std::uint32_t ticks_for(std::uint64_t bytes, std::uint64_t rate) {
  const std::uint64_t ns = bytes * 1'000'000'000ull / std::max<std::uint64_t>(rate, 1);
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(ns >> kTickShift, 0xffffffffu));
}

std::string classid(std::uint16_t minor) {
  char text[16];
  std::snprintf(text, sizeof(text), "%x:%x", kMajor, minor);
  return text;
}

std::string endpoint_text(const Endpoint& endpoint) {
  return address_text(endpoint.address) + " . " + std::to_string(endpoint.port);
}

// A traffic-control message (of a qdisc or a class) of one device.
NetlinkMessage tc_message(std::uint16_t type, std::uint16_t flags, int index, std::uint32_t handle,
                          std::uint32_t parent) {
  NetlinkMessage message(type, flags);
  tcmsg tc{};
  tc.tcm_family = AF_UNSPEC;
  tc.tcm_ifindex = index;
  tc.tcm_handle = handle;
  tc.tcm_parent = parent;
  message.put(tc);
  return message;
}

// A traffic-control answer's header and the attributes after it.
const tcmsg& tc_header(const nlmsghdr& header) {
  return *static_cast<const tcmsg*>(NLMSG_DATA(&header));
}
NetlinkAttributes tc_attributes(const nlmsghdr& header) {
  return NetlinkAttributes(
      static_cast<const std::uint8_t*>(NLMSG_DATA(&header)) + NLMSG_ALIGN(sizeof(tcmsg)),
      header.nlmsg_len - NLMSG_LENGTH(sizeof(tcmsg)));
}

// The default route's device: the uplink.
bool find_uplink(NetlinkSocket& socket, int& index, std::string& name) {
  std::uint32_t best_metric = 0xffffffff;
  index = 0;
  NetlinkMessage routes(RTM_GETROUTE, 0);
  rtmsg request{};
  request.rtm_family = AF_INET;
  routes.put(request);
  socket.dump(routes, [&](const nlmsghdr& header) {
    if (header.nlmsg_type != RTM_NEWROUTE) return;
    const auto* route = static_cast<const rtmsg*>(NLMSG_DATA(&header));
    if (route->rtm_dst_len != 0 || route->rtm_table != RT_TABLE_MAIN ||
        route->rtm_type != RTN_UNICAST) {
      return;
    }
    const NetlinkAttributes attributes(RTM_RTA(route), RTM_PAYLOAD(&header));
    std::uint32_t oif = 0, metric = 0;
    if (!attributes.read(RTA_OIF, oif)) return;
    attributes.read(RTA_PRIORITY, metric);
    if (metric < best_metric || index == 0) {
      best_metric = metric;
      index = static_cast<int>(oif);
    }
  });
  if (index == 0) return false;
  char text[IF_NAMESIZE] = {};
  if (!if_indextoname(static_cast<unsigned>(index), text)) return false;
  name = text;
  return true;
}

// The root qdisc of a device: its kind and handle.
bool root_qdisc(NetlinkSocket& socket, int index, std::string& kind, std::uint32_t& handle) {
  bool found = false;
  NetlinkMessage qdiscs = tc_message(RTM_GETQDISC, 0, 0, 0, 0);
  socket.dump(qdiscs, [&](const nlmsghdr& header) {
    if (header.nlmsg_type != RTM_NEWQDISC) return;
    const tcmsg& qdisc = tc_header(header);
    if (qdisc.tcm_ifindex != index || qdisc.tcm_parent != TC_H_ROOT) return;
    kind = tc_attributes(header).string(TCA_KIND);
    handle = qdisc.tcm_handle;
    found = true;
  });
  return found;
}

int link_index(const std::string& name) { return static_cast<int>(if_nametoindex(name.c_str())); }

int delete_link(NetlinkSocket& socket, const std::string& name) {
  NetlinkMessage message(RTM_DELLINK, 0);
  ifinfomsg info{};
  message.put(info);
  message.attribute_string(IFLA_IFNAME, name);
  return socket.request(message);
}

int make_ifb(NetlinkSocket& socket, const std::string& name) {
  NetlinkMessage message(RTM_NEWLINK, NLM_F_CREATE | NLM_F_EXCL);
  ifinfomsg info{};
  info.ifi_flags = IFF_UP;
  info.ifi_change = IFF_UP;
  message.put(info);
  message.attribute_string(IFLA_IFNAME, name);
  message.begin_nested(IFLA_LINKINFO);
  message.attribute_string(IFLA_INFO_KIND, "ifb");
  message.end_nested();
  return socket.request(message);
}

int set_up(NetlinkSocket& socket, int index) {
  NetlinkMessage message(RTM_NEWLINK, 0);
  ifinfomsg info{};
  info.ifi_index = index;
  info.ifi_flags = IFF_UP;
  info.ifi_change = IFF_UP;
  message.put(info);
  return socket.request(message);
}

int add_root_htb(NetlinkSocket& socket, int index) {
  NetlinkMessage message =
      tc_message(RTM_NEWQDISC, NLM_F_CREATE | NLM_F_REPLACE, index, kQdiscHandle, TC_H_ROOT);
  message.attribute_string(TCA_KIND, "htb");
  message.begin_nested(TCA_OPTIONS);
  tc_htb_glob glob{};
  glob.version = 3;
  glob.rate2quantum = 10;
  glob.defcls = kDefaultMinor;
  message.attribute(TCA_HTB_INIT, glob);
  message.end_nested();
  return socket.request(message);
}

// The queue under a class. A class of the program's gets a token bucket as fast as the link that
// only cuts the stack's large segments (GSO, GRO) into frames: HTB would send a 64 KB segment of a
// slow class as one, and everything behind it, the other direction's acknowledgements among
// them, would wait for seconds. Inside it, fair queueing with delay control where the kernel has
// it (the qdisc a desktop's uplink usually has), else its FIFO of about a tenth of a second at the
// class's ceiling, and at least `least_bytes`: what arrives from the network comes in segments
// the receiving side merged (GRO), which a FIFO of a slow class must hold whole.
int add_qdisc(NetlinkSocket& socket, int index, std::uint32_t handle, std::uint32_t parent,
              const char* kind, const std::function<void(NetlinkMessage&)>& options = {}) {
  NetlinkMessage message =
      tc_message(RTM_NEWQDISC, NLM_F_CREATE | NLM_F_REPLACE, index, handle, parent);
  message.attribute_string(TCA_KIND, kind);
  if (options) options(message);
  return socket.request(message);
}

void add_leaf_queue(NetlinkSocket& socket, int index, std::uint16_t minor, std::uint64_t ceil,
                    bool limited, std::uint64_t least_bytes) {
  const std::uint32_t fifo_bytes =
      static_cast<std::uint32_t>(std::clamp<std::uint64_t>(ceil / 10, least_bytes, 4'000'000));
  if (limited) {
    const std::uint32_t leaf = (kLeafMajorBase + minor) << 16;
    const int made =
        add_qdisc(socket, index, leaf, kQdiscHandle | minor, "tbf", [&](NetlinkMessage& message) {
          message.begin_nested(TCA_OPTIONS);
          tc_tbf_qopt options{};
          options.rate.rate = static_cast<std::uint32_t>(kUnlimited);
          options.rate.linklayer = TC_LINKLAYER_ETHERNET;
          options.limit = fifo_bytes;
          options.buffer = ticks_for(kMtu, kUnlimited);
          message.attribute(TCA_TBF_PARMS, options);
          message.attribute(TCA_TBF_BURST, static_cast<std::uint32_t>(kMtu));
          message.end_nested();
        });
    if (made == 0) {
      add_qdisc(socket, index, 0, leaf | 1, "fq_codel");
      return;
    }
  }
  if (add_qdisc(socket, index, 0, kQdiscHandle | minor, "fq_codel") == 0) return;
  add_qdisc(socket, index, 0, kQdiscHandle | minor, "bfifo", [&](NetlinkMessage& message) {
    tc_fifo_qopt options{};
    options.limit = fifo_bytes;
    message.attribute(TCA_OPTIONS, options);
  });
}

int delete_root(NetlinkSocket& socket, int index) {
  NetlinkMessage message = tc_message(RTM_DELQDISC, 0, index, kQdiscHandle, TC_H_ROOT);
  return socket.request(message);
}

int write_htb_class(NetlinkSocket& socket, int index, std::uint16_t minor, std::uint16_t parent,
                    std::uint8_t prio, std::uint64_t limit, bool create) {
  const HtbRates rates = htb_rates(limit, parent != 0);
  NetlinkMessage message = tc_message(RTM_NEWTCLASS, create ? NLM_F_CREATE | NLM_F_EXCL : 0, index,
                                      kQdiscHandle | minor, kQdiscHandle | parent);
  message.attribute_string(TCA_KIND, "htb");
  message.begin_nested(TCA_OPTIONS);
  tc_htb_opt options{};
  options.rate.rate = static_cast<std::uint32_t>(std::min<std::uint64_t>(rates.rate, 0xffffffffu));
  options.rate.linklayer = TC_LINKLAYER_ETHERNET;
  options.ceil.rate = static_cast<std::uint32_t>(std::min<std::uint64_t>(rates.ceil, 0xffffffffu));
  options.ceil.linklayer = TC_LINKLAYER_ETHERNET;
  options.buffer = rates.buffer;
  options.cbuffer = rates.cbuffer;
  options.quantum = rates.quantum;
  options.prio = prio;
  message.attribute(TCA_HTB_PARMS, options);
  if (rates.rate > 0xffffffffu) message.attribute(TCA_HTB_RATE64, rates.rate);
  if (rates.ceil > 0xffffffffu) message.attribute(TCA_HTB_CEIL64, rates.ceil);
  message.end_nested();
  return socket.request(message);
}

int delete_htb_class(NetlinkSocket& socket, int index, std::uint16_t minor) {
  NetlinkMessage message = tc_message(RTM_DELTCLASS, 0, index, kQdiscHandle | minor, 0);
  return socket.request(message);
}

bool class_bytes(NetlinkSocket& socket, int index, std::uint16_t minor, std::uint64_t& bytes) {
  bool found = false;
  NetlinkMessage message = tc_message(RTM_GETTCLASS, 0, index, 0, 0);
  socket.dump(message, [&](const nlmsghdr& header) {
    if (header.nlmsg_type != RTM_NEWTCLASS) return;
    const tcmsg& tclass = tc_header(header);
    if (tclass.tcm_ifindex != index || tclass.tcm_handle != (kQdiscHandle | minor)) return;
    tc_stats stats{};
    if (tc_attributes(header).read(TCA_STATS, stats)) {
      bytes = stats.bytes;
      found = true;
    }
  });
  return found;
}

}  // namespace

HtbRates htb_rates(std::uint64_t limit, bool under_another) {
  HtbRates rates;
  rates.ceil = limit ? limit : kUnlimited;
  rates.rate = under_another ? std::min(rates.ceil, kGuaranteed) : rates.ceil;
  // A burst of a fiftieth of a second, never less than a couple of full frames.
  const std::uint64_t burst = std::max<std::uint64_t>(rates.rate / 50, 2 * kMtu);
  const std::uint64_t cburst = std::max<std::uint64_t>(rates.ceil / 50, 2 * kMtu);
  rates.buffer = ticks_for(burst, rates.rate);
  rates.cbuffer = ticks_for(cburst, rates.ceil);
  rates.quantum =
      static_cast<std::uint32_t>(std::clamp<std::uint64_t>(rates.ceil / 100, kMtu, 60000));
  return rates;
}

bool safe_interface_name(const std::string& name) {
  return !name.empty() && name.size() < IF_NAMESIZE &&
         std::all_of(name.begin(), name.end(), [](unsigned char c) {
           return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '@';
         });
}

std::string shaping_table_text(const std::string& table, const std::string& uplink,
                               const std::string& ifb, bool table_exists) {
  const std::string t = "netdev " + table;
  std::string out;
  if (table_exists) out += "delete table " + t + "\n";
  out += "add table " + t + "\n";
  out += "add map " + t +
         " tcp4 { type ipv4_addr . inet_service . ipv4_addr . inet_service : classid; }\n";
  out += "add map " + t +
         " tcp6 { type ipv6_addr . inet_service . ipv6_addr . inet_service : classid; }\n";
  out += "add map " + t + " udp4 { type ipv4_addr . inet_service : classid; }\n";
  out += "add map " + t + " udp6 { type ipv6_addr . inet_service : classid; }\n";
  out += "add chain " + t + " up { type filter hook egress device \"" + uplink +
         "\" priority 0; policy accept; }\n";
  const std::string up = "add rule " + t + " up ";
  out += up +
         "meta protocol ip meta l4proto tcp meta priority set ip saddr . tcp sport . ip daddr . "
         "tcp dport map @tcp4\n";
  out += up +
         "meta protocol ip6 meta l4proto tcp meta priority set ip6 saddr . tcp sport . ip6 daddr . "
         "tcp dport map @tcp6\n";
  out +=
      up + "meta protocol ip meta l4proto udp meta priority set ip saddr . udp sport map @udp4\n";
  out +=
      up + "meta protocol ip6 meta l4proto udp meta priority set ip6 saddr . udp sport map @udp6\n";
  out += "add chain " + t + " down { type filter hook ingress device \"" + uplink +
         "\" priority 0; policy accept; }\n";
  const std::string down = "add rule " + t + " down ";
  // What the IFB device gives back comes in again with its class already set.
  char range[48];
  std::snprintf(range, sizeof(range), "%x:0-%x:ffff", kMajor, kMajor);
  out += down + "meta priority " + range + " accept\n";
  const std::string to_ifb = " fwd to \"" + ifb + "\"\n";
  out += down +
         "meta protocol ip meta l4proto tcp meta priority set ip daddr . tcp dport . ip saddr . "
         "tcp sport map @tcp4" +
         to_ifb;
  out += down +
         "meta protocol ip6 meta l4proto tcp meta priority set ip6 daddr . tcp dport . ip6 saddr . "
         "tcp sport map @tcp6" +
         to_ifb;
  out += down +
         "meta protocol ip meta l4proto udp meta priority set ip daddr . udp dport map @udp4" +
         to_ifb;
  out += down +
         "meta protocol ip6 meta l4proto udp meta priority set ip6 daddr . udp dport map @udp6" +
         to_ifb;
  return out;
}

std::unique_ptr<TrafficShaping> TrafficShaping::start(uid_t uid, Status& status, int& detail,
                                                      std::string& error) {
  status = Status::ok;
  detail = 0;
  std::unique_ptr<TrafficShaping> shaping(new TrafficShaping());
  NetlinkSocket socket(NETLINK_ROUTE);
  auto unavailable = [&](Facility facility, std::string why) {
    status = Status::unavailable;
    detail = static_cast<int>(facility);
    error = std::move(why);
    return nullptr;
  };
  if (!socket.is_open()) return unavailable(Facility::traffic_control, "no rtnetlink socket");
  if (!shaping->nft_.available()) return unavailable(Facility::nftables, "libnftables unusable");
  if (!find_uplink(socket, shaping->uplink_index_, shaping->uplink_) ||
      !safe_interface_name(shaping->uplink_)) {
    return unavailable(Facility::uplink, "no default route, or its device has an odd name");
  }
  // The uplink's queueing is one helper's at a time. The claim goes with this helper's netlink
  // socket however the helper ends, so that a queueing of this system's handle without one is a
  // killed helper's, and one with it holds another user's classes and flows.
  std::string claim_error;
  if (!shaping->nft_.run(std::string("create table netdev ") + kClaimTable + " { flags owner; }\n",
                         claim_error)) {
    if (claim_error.find("Operation not permitted") != std::string::npos ||
        claim_error.find("File exists") != std::string::npos) {
      status = Status::busy;
      error = "another helper shapes the uplink of this network namespace";
      return nullptr;
    }
    return unavailable(Facility::nftables, claim_error);
  }
  shaping->claimed_ = true;
  std::string kind;
  std::uint32_t handle = 0;
  if (root_qdisc(socket, shaping->uplink_index_, kind, handle) && handle != 0 &&
      handle != kQdiscHandle) {
    // Someone's own queueing on the uplink: replacing it would lose it.
    status = Status::busy;
    error = shaping->uplink_ + " has a queueing discipline of its own (" + kind + ")";
    return nullptr;
  }
  // HTB cannot be changed in place: one of an earlier helper (killed) goes first.
  if (handle == kQdiscHandle) delete_root(socket, shaping->uplink_index_);
  shaping->ifb_ = "vqi" + std::to_string(uid);
  if (shaping->ifb_.size() >= IF_NAMESIZE) shaping->ifb_ = "vqi" + std::to_string(uid % 100000);
  // A device of that name left by a helper that was killed.
  if (link_index(shaping->ifb_) != 0) delete_link(socket, shaping->ifb_);
  if (const int code = make_ifb(socket, shaping->ifb_)) {
    return unavailable(Facility::ifb,
                       std::string("cannot make an IFB device: ") + std::strerror(code));
  }
  shaping->ifb_made_ = true;
  shaping->ifb_index_ = link_index(shaping->ifb_);
  set_up(socket, shaping->ifb_index_);
  if (const int code = add_root_htb(socket, shaping->uplink_index_)) {
    return unavailable(Facility::traffic_control,
                       std::string("cannot set up HTB on the uplink: ") + std::strerror(code));
  }
  shaping->uplink_qdisc_ = true;
  if (const int code = add_root_htb(socket, shaping->ifb_index_)) {
    return unavailable(Facility::traffic_control,
                       std::string("cannot set up HTB on the IFB device: ") + std::strerror(code));
  }
  for (const int index : {shaping->uplink_index_, shaping->ifb_index_}) {
    if (const int code = write_htb_class(socket, index, kDefaultMinor, 0, 7, 0, true)) {
      return unavailable(Facility::traffic_control,
                         std::string("cannot add the default class: ") + std::strerror(code));
    }
    add_leaf_queue(socket, index, kDefaultMinor, kUnlimited, false, 4 * kMtu);
  }
  shaping->table_ = "velquor_shape_" + std::to_string(uid);
  std::string listing, ignored;
  const bool exists = shaping->nft_.query("list table netdev " + shaping->table_, listing, ignored);
  if (!shaping->nft_.run(
          shaping_table_text(shaping->table_, shaping->uplink_, shaping->ifb_, exists), error)) {
    return unavailable(Facility::nftables, error);
  }
  shaping->table_made_ = true;
  return shaping;
}

TrafficShaping::~TrafficShaping() { tear_down(); }

std::vector<std::string> TrafficShaping::tear_down() {
  std::vector<std::string> left;
  std::string error;
  if (table_made_ && !nft_.run("delete table netdev " + table_ + "\n", error)) {
    left.push_back("the nftables table " + table_ + " stays: " + error);
  }
  table_made_ = false;
  NetlinkSocket socket(NETLINK_ROUTE);
  // The uplink gets the system's default queueing back. One that is gone already is no failure.
  if (uplink_qdisc_) {
    const int code = delete_root(socket, uplink_index_);
    if (code != 0 && code != ENOENT && code != ENODEV && code != EINVAL) {
      left.push_back("the uplink's queueing stays: " + std::string(std::strerror(code)));
    }
  }
  uplink_qdisc_ = false;
  if (ifb_made_) {
    const int code = delete_link(socket, ifb_);
    if (code != 0 && code != ENODEV) {
      left.push_back("the device " + ifb_ + " stays: " + std::strerror(code));
    }
  }
  ifb_made_ = false;
  // Last: until the queueing is gone no other helper may take the uplink.
  if (claimed_ && !nft_.run(std::string("delete table netdev ") + kClaimTable + "\n", error)) {
    left.push_back(std::string("the claim ") + kClaimTable + " stays: " + error);
  }
  claimed_ = false;
  return left;
}

Status TrafficShaping::write_class(const ClassBody& body, bool create, int& detail) {
  NetlinkSocket socket(NETLINK_ROUTE);
  detail = write_htb_class(socket, uplink_index_, body.minor, body.parent, body.prio, body.outbound,
                           create);
  if (detail == 0) {
    detail = write_htb_class(socket, ifb_index_, body.minor, body.parent, body.prio, body.inbound,
                             create);
    if (detail != 0 && create) delete_htb_class(socket, uplink_index_, body.minor);
  }
  if (detail == 0) {
    // A class without a limit of its own may still be slow under its parents'.
    add_leaf_queue(socket, uplink_index_, body.minor, htb_rates(body.outbound, body.parent).ceil,
                   true, 4 * kMtu);
    add_leaf_queue(socket, ifb_index_, body.minor, htb_rates(body.inbound, body.parent).ceil, true,
                   kMergedBurst);
  }
  return detail == 0 ? Status::ok : Status::failed;
}

Status TrafficShaping::add_class(const ClassBody& body, int& detail, std::string& error) {
  detail = 0;
  if (classes_.count(body.minor)) return Status::busy;
  if (body.parent != 0 && !classes_.count(body.parent)) return Status::not_ours;
  const Status status = write_class(body, true, detail);
  if (status != Status::ok) {
    error = "cannot add class " + classid(body.minor) + ": " + std::strerror(detail);
    return status;
  }
  classes_[body.minor] = {body.parent};
  return Status::ok;
}

Status TrafficShaping::change_class(const ClassBody& body, int& detail, std::string& error) {
  detail = 0;
  const auto found = classes_.find(body.minor);
  if (found == classes_.end()) return Status::not_ours;
  // HTB cannot move a class: its parent stays.
  if (found->second.parent != body.parent) return Status::bad_arguments;
  const Status status = write_class(body, false, detail);
  if (status != Status::ok) {
    error = "cannot change class " + classid(body.minor) + ": " + std::strerror(detail);
  }
  return status;
}

Status TrafficShaping::delete_class(std::uint16_t minor, int& detail, std::string& error) {
  detail = 0;
  if (!classes_.count(minor)) return Status::not_ours;
  for (const auto& [other, made] : classes_) {
    if (made.parent == minor) return Status::busy;
  }
  // Flows still pointing at the class fall back to unclassified.
  std::string commands;
  for (auto it = elements_.begin(); it != elements_.end();) {
    if (it->second.minor == minor) {
      commands += "delete element netdev " + table_ + " " + it->first + " }\n";
      it = elements_.erase(it);
    } else {
      ++it;
    }
  }
  if (!commands.empty()) nft_.run(commands, error);
  NetlinkSocket socket(NETLINK_ROUTE);
  const int up = delete_htb_class(socket, uplink_index_, minor);
  const int down = delete_htb_class(socket, ifb_index_, minor);
  classes_.erase(minor);
  detail = up ? up : down;
  if (detail) error = "cannot delete class " + classid(minor) + ": " + std::strerror(detail);
  return detail == 0 ? Status::ok : Status::failed;
}

Status TrafficShaping::stats(std::uint16_t minor, ClassStatsReply& stats, int& detail) {
  detail = 0;
  if (!classes_.count(minor)) return Status::not_ours;
  NetlinkSocket socket(NETLINK_ROUTE);
  const bool up = class_bytes(socket, uplink_index_, minor, stats.outbound_bytes);
  const bool down = class_bytes(socket, ifb_index_, minor, stats.inbound_bytes);
  return up && down ? Status::ok : Status::failed;
}

Status TrafficShaping::classify(const ClassifyBody& flow, int& detail, std::string& error) {
  detail = 0;
  if (flow.minor != 0 && !classes_.count(flow.minor)) return Status::not_ours;
  const bool v4 = flow.local.address.family == 4;
  std::string element;
  if (flow.protocol == 6) {
    element = std::string(v4 ? "tcp4" : "tcp6") + " { " + endpoint_text(flow.local) + " . " +
              endpoint_text(flow.remote);
  } else {
    element = std::string(v4 ? "udp4" : "udp6") + " { " + endpoint_text(flow.local);
  }
  std::string commands;
  const auto existing = elements_.find(element);
  if (existing != elements_.end()) {
    if (existing->second.minor == flow.minor) return Status::ok;
    commands += "delete element netdev " + table_ + " " + element + " }\n";
  }
  if (flow.minor != 0) {
    commands +=
        "add element netdev " + table_ + " " + element + " : " + classid(flow.minor) + " }\n";
  }
  if (commands.empty()) return Status::ok;
  if (!nft_.run(commands, error)) {
    detail = EINVAL;
    return Status::failed;
  }
  if (flow.minor == 0) {
    elements_.erase(element);
  } else {
    elements_[element] = {flow.minor, flow};
  }
  return Status::ok;
}

void TrafficShaping::forget_flows_unless(
    const std::function<bool(const ClassifyBody&)>& still_ours) {
  std::string commands;
  for (auto it = elements_.begin(); it != elements_.end();) {
    if (still_ours(it->second.flow)) {
      ++it;
      continue;
    }
    commands += "delete element netdev " + table_ + " " + it->first + " }\n";
    it = elements_.erase(it);
  }
  std::string ignored;
  if (!commands.empty()) nft_.run(commands, ignored);
}

}  // namespace velquor_helper
