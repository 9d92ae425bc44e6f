#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// The calling thread without one right (CAP_NET_ADMIN, CAP_SYS_NICE, ...) in its effective set
// while it lives, as a user's program runs where a test runs as root; its other rights stay, and
// threads it starts meanwhile lack the right too.
class WithoutCapability {
 public:
  explicit WithoutCapability(int capability) {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;
    ok_ = ::syscall(SYS_capget, &header_, saved_) == 0;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[capability / 32].effective &= ~(1u << (capability % 32));
    ok_ = ok_ && ::syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~WithoutCapability() {
    if (ok_) ::syscall(SYS_capset, &header_, saved_);
  }
  WithoutCapability(const WithoutCapability&) = delete;
  WithoutCapability& operator=(const WithoutCapability&) = delete;
  bool ok() const { return ok_; }

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool ok_ = false;
};
