#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/helper/nft_ruleset.h"
#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_helper {

// HTB rates of one class from its limit (bytes per second, 0 = unlimited): the ceiling is the
// limit; a class under another is guaranteed almost nothing of its own, so that all it sends
// above that is lent by its parents and their ceilings cap it too.
struct HtbRates {
  std::uint64_t rate = 0;
  std::uint64_t ceil = 0;
  std::uint32_t buffer = 0;   // scheduler ticks of the burst at `rate`
  std::uint32_t cbuffer = 0;  // ... at `ceil`
  std::uint32_t quantum = 0;
};
HtbRates htb_rates(std::uint64_t limit, bool under_another);

// Commands of the shaping table (family netdev, hooks on the uplink): its maps from flows to
// classes, upload classified on the way out, download classified and sent to the IFB device on
// the way in.
std::string shaping_table_text(const std::string& table, const std::string& uplink,
                               const std::string& ifb, bool table_exists);
// Whether an interface name may stand in the rule language's quotes.
bool safe_interface_name(const std::string& name);

// The traffic shaper's classes: an HTB qdisc on the uplink for upload and one on an IFB device
// for download, classes of the same minors on both, and the table that puts flows into them by
// their addresses and ports. Everything goes with the object.
class TrafficShaping {
 public:
  static std::unique_ptr<TrafficShaping> start(uid_t uid, Status& status, int& detail,
                                               std::string& error);
  ~TrafficShaping();
  // Takes away the queues, the device and the table the shaping made, once; what stays, one
  // line each.
  std::vector<std::string> tear_down();
  TrafficShaping(const TrafficShaping&) = delete;
  TrafficShaping& operator=(const TrafficShaping&) = delete;

  Status add_class(const ClassBody& body, int& detail, std::string& error);
  Status change_class(const ClassBody& body, int& detail, std::string& error);
  Status delete_class(std::uint16_t minor, int& detail, std::string& error);
  Status stats(std::uint16_t minor, ClassStatsReply& stats, int& detail);
  Status classify(const ClassifyBody& flow, int& detail, std::string& error);
  // Takes out of their classes the flows for which `still_ours` no longer holds: the table
  // matches a flow by its addresses and ports, which the kernel gives to another socket, maybe
  // another user's, once the one classified has closed.
  void forget_flows_unless(const std::function<bool(const ClassifyBody&)>& still_ours);

  const std::string& uplink() const { return uplink_; }
  const std::string& ifb() const { return ifb_; }

 private:
  TrafficShaping() = default;
  Status write_class(const ClassBody& body, bool create, int& detail);

  std::string uplink_;
  std::string ifb_;
  int uplink_index_ = 0;
  int ifb_index_ = 0;
  // The namespace's uplink is this helper's to shape.
  bool claimed_ = false;
  bool uplink_qdisc_ = false;
  bool ifb_made_ = false;
  std::string table_;
  NftRuleset nft_;
  bool table_made_ = false;
  struct Made {
    std::uint16_t parent = 0;
  };
  std::map<std::uint16_t, Made> classes_;
  // Map elements in place, by their text: the class each points to and the flow it was asked
  // for.
  struct Element {
    std::uint16_t minor = 0;
    ClassifyBody flow;
  };
  std::map<std::string, Element> elements_;
};

}  // namespace velquor_helper
