#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include <gtest/gtest.h>

#include "libvelquor/platform/thread_priority.h"

namespace libvelquor {
namespace {

int niceness_of(long thread_id) {
  errno = 0;
  return ::getpriority(PRIO_PROCESS, static_cast<id_t>(thread_id));
}

TEST(ThreadPriorityTest, LowersOnlyTheCallingThread) {
  const long main_thread = ::syscall(SYS_gettid);
  const int main_before = niceness_of(main_thread);
  int result = -1;
  int worker_niceness = 0;
  std::thread worker([&] {
    result = set_current_thread_lowest_priority();
    worker_niceness = niceness_of(::syscall(SYS_gettid));
  });
  worker.join();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(worker_niceness, 19);
  EXPECT_EQ(niceness_of(main_thread), main_before);
}

}  // namespace
}  // namespace libvelquor
