#pragma once

class ConfigHive;
class SystemRestart;

// Settings of the system that matter to games, each read from or written to its value in the
// configuration hive at once (nothing is cached): Game Bar and Game DVR capture, processor core
// parking in every control set, the machine-wide switch of the performance counters and the
// peer-to-peer downloads of system updates. Beside them the system version check and the
// restart of the computer. Any thread; none throws; failures are logged and reported through
// the result. A missing key reads as the system's default (Game Bar on, core parking not
// disabled, counters enabled, no peering).

// False only when both capture values read 0.
bool is_game_bar_enabled(ConfigHive& hive);
// Writes both capture values (the second also when the first failed); true only when both
// were written.
bool set_game_bar_enabled(ConfigHive& hive, bool enable);

// True when every control set found, from the current one up to the first missing numbered
// one, has its upper bound 0 or none that reads.
bool is_core_parking_disabled(ConfigHive& hive);
// Writes the upper bound (100 enabled, 0 disabled) into every control set found; false when a
// write failed (the walk stops there). No control set at all: nothing to change, true.
bool set_core_parking_enabled(ConfigHive& hive, bool enable);

// What the log says where the system has no such switch (no hive).
inline constexpr char kNoPerformanceCountersSwitch[] =
    "Performance counters switch: not available on this system, which loads no performance "
    "counter libraries into programs";

// True only when the switch reads exactly 1.
bool are_performance_counters_disabled(ConfigHive& hive);
bool set_performance_counters_disabled(ConfigHive& hive, bool disable);

bool is_delivery_optimization_peering_on(ConfigHive& hive);
// Writes 0 into both download-mode values; true only when both were written.
bool disable_delivery_optimization_peering(ConfigHive& hive);

bool is_windows_10_or_later();
