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

#if defined(VQ_ADDRESS_SANITIZER)
// Under the address sanitizer the system's limit cannot apply (see limit_own_memory): its
// allocator refuses allocations instead, once they or what the process holds pass these sizes.
// Every process that limits its memory links this file. Visible to the sanitizer's runtime,
// which looks the function up in the executable (the build hides symbols by default).
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
  return "allocator_may_return_null=1:max_allocation_size_mb=256:soft_rss_limit_mb=384:"
         "hard_rss_limit_mb=768";
}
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
  // sanitizer the limit of its own allocator (above) stands in for the system's.
  (void)bytes;
  return true;
#else
  return set_limit(RLIMIT_DATA, static_cast<rlim_t>(bytes), error);
#endif
}
