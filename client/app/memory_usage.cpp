#include "client/app/memory_usage.h"

#include <boost/format.hpp>

#include <cstdio>

namespace {

std::string printf_text(const char* pattern, double value) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

std::string printf_text(const char* pattern, char sign, double value) {
  char text[40];
  std::snprintf(text, sizeof text, pattern, sign, value);
  return text;
}

}  // namespace

std::string memory_size_text(uint64_t bytes) {
  const float n = static_cast<float>(bytes);
  if (bytes < 1024) return printf_text("%.3f KB", n / 1024.0f);
  if (bytes < 1048576) return printf_text("%.2f KB", n / 1024.0f);
  if (bytes < 1073741824) return printf_text("%.2f MB", n / 1048576.0f);
  return printf_text("%.2f GB", n / 1073741824.0f);
}

std::string memory_difference_text(uint64_t previous, uint64_t current) {
  if (previous == current) return {};
  const char sign = current > previous ? '+' : '-';
  const float d = static_cast<float>(current > previous ? current - previous : previous - current);
  const uint64_t whole = current > previous ? current - previous : previous - current;
  if (whole <= 1023) return printf_text(" (%c%.3f KB)", sign, d / 1024.0f);
  if (whole <= 1048575) return printf_text(" (%c%.2f KB)", sign, d / 1024.0f);
  return printf_text(" (%c%.2f MB)", sign, d / 1048576.0f);
}

std::string count_difference_text(uint64_t previous, uint64_t current) {
  if (previous == current) return {};
  if (current > previous) return " (+" + std::to_string(current - previous) + ")";
  return " (-" + std::to_string(previous - current) + ")";
}

std::string memory_usage_text(const ProcessMemoryCounters& previous,
                              const ProcessMemoryCounters& current) {
  boost::format text(
      "Memory usage: %5%\n"
      "  PageFaultCount             : %1%%2%\n"
      "  PeakWorkingSetSize         : %3%%4%\n"
      "  WorkingSetSize             : %5%%6%\n"
      "  QuotaPeakPagedPoolUsage    : %7%%8%\n"
      "  QuotaPagedPoolUsage        : %9%%10%\n"
      "  QuotaPeakNonPagedPoolUsage : %11%%12%\n"
      "  QuotaNonPagedPoolUsage     : %13%%14%\n"
      "  PagefileUsage              : %15%%16%\n"
      "  PeakPagefileUsage          : %17%%18%\n");
  text % current.page_fault_count %
      count_difference_text(previous.page_fault_count, current.page_fault_count);
  const uint64_t ProcessMemoryCounters::*sizes[] = {
      &ProcessMemoryCounters::peak_working_set,
      &ProcessMemoryCounters::working_set,
      &ProcessMemoryCounters::quota_peak_paged_pool,
      &ProcessMemoryCounters::quota_paged_pool,
      &ProcessMemoryCounters::quota_peak_non_paged_pool,
      &ProcessMemoryCounters::quota_non_paged_pool,
      &ProcessMemoryCounters::pagefile_usage,
      &ProcessMemoryCounters::peak_pagefile_usage};
  for (auto size : sizes) {
    text % memory_size_text(current.*size) % memory_difference_text(previous.*size, current.*size);
  }
  return text.str();
}
