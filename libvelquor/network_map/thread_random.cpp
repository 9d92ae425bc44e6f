#include "libvelquor/network_map/thread_random.h"

#include <random>

namespace libvelquor {

uint32_t ThreadRandom::uniform(uint32_t n) noexcept {
  if (n <= 1) return 0;
  // next() yields kModulus - 1 equally likely values starting at 1.
  constexpr uint32_t range = kModulus - 1;
  const uint32_t limit = range - range % n;
  for (;;) {
    const uint32_t value = next() - 1;
    if (value < limit) return value % n;
  }
}

ThreadRandom& ThreadRandom::current() {
  thread_local ThreadRandom generator([] {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) | device();
  }());
  return generator;
}

}  // namespace libvelquor
