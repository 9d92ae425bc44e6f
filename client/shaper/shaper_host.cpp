#include "client/shaper/shaper_host.h"

#include <atomic>

namespace {
std::atomic<ShaperHost*> g_default{nullptr};
}  // namespace

void ShaperHost::setDefault(ShaperHost* host) { g_default = host; }

ShaperHost& ShaperHost::defaultHost() {
  if (ShaperHost* host = g_default.load()) return *host;
  static ShaperHost* neutral = new ShaperHost;
  return *neutral;
}
