#pragma once

#include <cstdint>

// Plain records of the library's C interface.

// The caller's opaque value given with a C callback and handed back unchanged in each call.
typedef union VELQUOR_USER_DATA {
  void* pointer;
  uintptr_t number;
} VELQUOR_USER_DATA;
static_assert(sizeof(VELQUOR_USER_DATA) == sizeof(void*));

// An IP version: 4 or 6 (0 where "none" is allowed).
typedef uint8_t VELQUOR_IP_VERSION;
enum : uint8_t {
  VELQUOR_IP_VERSION_NONE = 0,
  VELQUOR_IP_VERSION_4 = 4,
  VELQUOR_IP_VERSION_6 = 6,
};

// One IP address. Version 4: the address as a host-order 32-bit number (most significant byte is
// the first octet) in `ipv4`; version 6: the 16 bytes in network order. Any other version is an
// error wherever the record is read.
typedef struct VELQUOR_HOST_ADDRESS {
  uint8_t version;
  union {
    uint32_t ipv4;
    uint8_t ipv6[16];
  };
} VELQUOR_HOST_ADDRESS;
