#pragma once

#include <functional>
#include <memory>

#include "client/platform/divert_driver_probes.h"
#include "client/platform/packet_divert.h"

// The packet-filter driver of this system is the TAP bump in the wire, there when configured;
// the flow-filter driver is the kernel's nftables and control groups through the program's
// helper, there when `flow_filter` finds nothing missing (the helper installed, a cgroup v2 tree
// mounted). Each says what it misses.
class LinuxDivertDriverProbes : public DivertDriverProbes {
 public:
  explicit LinuxDivertDriverProbes(std::shared_ptr<PacketDivertDevice> packet_divert,
                                   std::function<HelperAbsence()> flow_filter = {})
      : packet_divert_(std::move(packet_divert)), flow_filter_(std::move(flow_filter)) {}

  bool packet_filter_device_opens() override {
    return packet_divert_ && packet_divert_->available();
  }
  void start_flow_filter_service() override {}
  bool flow_filter_service_running() override {
    return flow_filter_absence() == HelperAbsence::none;
  }
  HelperAbsence flow_filter_absence() override {
    return flow_filter_ ? flow_filter_() : HelperAbsence::not_installed;
  }
  std::string packet_filter_unavailable_reason() override {
    if (!packet_divert_)
      return "no TAP device is named: start Velquor with --packet-divert TAP:WIRE";
    return packet_divert_->unavailable_reason();
  }

 private:
  std::shared_ptr<PacketDivertDevice> packet_divert_;
  std::function<HelperAbsence()> flow_filter_;
};
