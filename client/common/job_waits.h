#pragma once

#include <QFuture>
#include <QThreadPool>

#include <future>
#include <thread>

#include "client/common/window_waits.h"

// Waits for a job of another thread (a future, a pool's jobs, a thread), passing the guard against
// waiting on the window's thread first. The guard counts the call, not how long it would take: a
// job that has ended by now may not have on a slower machine, so the wait is a finding (or an
// allowed one) whichever it is. Only where there is no job at all (a future never given one, a
// thread never started) is nothing waited for.
template <typename T>
void wait_for_job(QFuture<T> job, WaitSite site = WaitSite::here()) {
  // A future that was never given a job (made empty), or whose result was taken, has ended and
  // has nothing to wait for. (A continuation not begun yet is not valid either, but has not
  // ended.)
  if (job.isFinished() && !job.isValid()) return;
  window_waits::check_wait("QFuture::waitForFinished", site);
  job.waitForFinished();
}

template <typename T>
T take_job(std::future<T>& job, WaitSite site = WaitSite::here()) {
  window_waits::check_wait("std::future::get", site);
  return job.get();
}

// Waits for every job of a pool to end.
inline void wait_for_pool(QThreadPool& pool, WaitSite site = WaitSite::here()) {
  window_waits::check_wait("QThreadPool::waitForDone", site);
  pool.waitForDone();
}

inline void join_thread(std::thread& thread, WaitSite site = WaitSite::here()) {
  if (!thread.joinable()) return;
  window_waits::check_wait("thread join", site);
  thread.join();
}
