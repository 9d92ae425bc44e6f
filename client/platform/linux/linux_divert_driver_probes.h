#pragma once

#include <memory>

#include "client/platform/divert_driver_probes.h"
#include "client/platform/packet_divert.h"

// The packet-filter driver of this system is the TAP bump in the wire, there when configured;
// the flow-filter driver does not exist here.
class LinuxDivertDriverProbes : public DivertDriverProbes {
 public:
  explicit LinuxDivertDriverProbes(std::shared_ptr<PacketDivertDevice> packet_divert)
      : packet_divert_(std::move(packet_divert)) {}

  bool packet_filter_device_opens() override {
    return packet_divert_ && packet_divert_->available();
  }
  void start_flow_filter_service() override {}
  bool flow_filter_service_running() override { return false; }

 private:
  std::shared_ptr<PacketDivertDevice> packet_divert_;
};
