#pragma once

#include "client/platform/flow_divert.h"

// This system has no flow-filter driver: the driver's file has no version, connecting to it
// fails, and every other call answers that the driver is not initialised.
class LinuxFlowDivert : public FlowDivert {
 public:
  std::optional<std::string> driver_version() override { return std::nullopt; }
  int extensions_version() override { return 0; }
  int last_error() override { return 0; }
  FlowStatus init(FlowEventHandler&) override { return FlowStatus::fail; }
  void release() override {}
  FlowStatus set_rules(std::span<const FlowRule>) override { return FlowStatus::not_initialized; }
  FlowStatus set_ip_event_handler(FlowIpEventHandler*) override {
    return FlowStatus::not_initialized;
  }
  std::string process_path(std::uint32_t) override { return {}; }
  FlowStatus udp_post_send(FlowEndpointId, const FlowSocketAddress&, std::span<const std::uint8_t>,
                           FlowUdpOptions) override {
    return FlowStatus::not_initialized;
  }
  FlowStatus udp_post_receive(FlowEndpointId, const FlowSocketAddress&,
                              std::span<const std::uint8_t>, FlowUdpOptions) override {
    return FlowStatus::not_initialized;
  }
  FlowStatus udp_disable_filtering(FlowEndpointId) override { return FlowStatus::not_initialized; }
  FlowStatus udp_enable_filtering(FlowEndpointId) override { return FlowStatus::not_initialized; }
  FlowStatus udp_add_remote_address_rule(FlowEndpointId, const boost::asio::ip::address&,
                                         std::uint16_t) override {
    return FlowStatus::not_initialized;
  }
  int add_flow_control(const FlowControlLimits&, std::uint32_t*) override {
    return kNotInitialized;
  }
  int set_flow_control_queue(std::uint32_t, const FlowControlQueue&) override {
    return kNotInitialized;
  }
  int modify_flow_control(std::uint32_t, const FlowControlLimits&) override {
    return kNotInitialized;
  }
  int delete_flow_control(std::uint32_t) override { return kNotInitialized; }
  int set_tcp_flow_control(std::uint64_t, std::uint32_t) override { return kNotInitialized; }
  int set_udp_flow_control(std::uint64_t, std::uint32_t) override { return kNotInitialized; }
  int flow_control_stats(std::uint32_t, FlowControlStats*) override { return kNotInitialized; }

 private:
  static constexpr int kNotInitialized = static_cast<int>(FlowStatus::not_initialized);
};
