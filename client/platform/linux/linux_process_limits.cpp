#include "client/platform/process_limits.h"

#include <sys/resource.h>

#include <cerrno>
#include <cstring>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VQ_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VQ_ADDRESS_SANITIZER 1
#endif

namespace {

bool set_limit(int resource, rlim_t value, std::string& error) {
  const rlimit limit{value, value};
  if (::setrlimit(resource, &limit) == 0) return true;
  error = std::strerror(errno);
  return false;
}

}  // namespace

bool limit_own_memory(std::uint64_t bytes, std::string& error) {
  if (!set_limit(RLIMIT_CORE, 0, error)) return false;
#if defined(VQ_ADDRESS_SANITIZER)
  // The address sanitizer's shadow is private data of the process, terabytes of it: under the
  // sanitizer the limit of its own allocator (which the process sets) stands in for the system's.
  (void)bytes;
  return true;
#else
  return set_limit(RLIMIT_DATA, static_cast<rlim_t>(bytes), error);
#endif
}
