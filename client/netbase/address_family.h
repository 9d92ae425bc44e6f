#pragma once

#include <cstdint>

// The two IP address families the program handles. Our own values: nothing outside the platform
// layer sees an operating system's family numbers.
enum class AddressFamily : uint8_t { ipv4 = 4, ipv6 = 6 };
