#pragma once

#include <cstddef>
#include <cstdint>

#include "libvelquor/base/ids.h"
#include "libvelquor/base/types.h"

// Records of accepted servers handed to the program during the map's construction. The texts
// are views valid only during the callback.
struct VELQUOR_TEXT_VIEW {
  const char* data;
  uint64_t size;
};

struct VELQUOR_BRIDGE_SERVER_INFO {
  libvelquor::BridgeServerID id;
  VELQUOR_TEXT_VIEW name;
  VELQUOR_HOST_ADDRESS ipv4;  // version 4, or all zero
  VELQUOR_HOST_ADDRESS ipv6;  // version 6, or all zero
  libvelquor::Port tcp_port;
  libvelquor::Port udp_port;
  VELQUOR_TEXT_VIEW country_code;
  uint8_t continent;
};

struct VELQUOR_FINAL_SERVER_INFO {
  libvelquor::FinalServerID id;
  VELQUOR_TEXT_VIEW name;
  VELQUOR_TEXT_VIEW alias;
  VELQUOR_TEXT_VIEW group_alias;
  VELQUOR_TEXT_VIEW country_code;
  uint8_t continent;
  uint8_t can_proxify_ipv6;
};
