#pragma once

// Roots and views of the configuration hive as the system tweaks open their keys.
namespace hive_location {

inline constexpr int kMachine = 0;
inline constexpr int kUser = 1;
// The 64-bit view.
inline constexpr int kView64 = 0;

}  // namespace hive_location
