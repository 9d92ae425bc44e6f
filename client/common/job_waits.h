#pragma once

#include <QFuture>
#include <QThreadPool>

#include <chrono>
#include <future>
#include <thread>

#include "client/common/window_waits.h"

// Waits for a job of another thread (a future, a thread), passing the guard against waiting on
// the window's thread first where the job has not ended yet: a job that has ended waits for
// nothing.
template <typename T>
void wait_for_job(QFuture<T> job, WaitSite site = WaitSite::here()) {
  if (!job.isFinished()) window_waits::check_wait("QFuture::waitForFinished", site);
  job.waitForFinished();
}

template <typename T>
T take_job(std::future<T>& job, WaitSite site = WaitSite::here()) {
  if (job.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    window_waits::check_wait("std::future::get", site);
  }
  return job.get();
}

// Waits for every job of a pool to end; one with nothing under way waits for nothing.
inline void wait_for_pool(QThreadPool& pool, WaitSite site = WaitSite::here()) {
  if (pool.activeThreadCount() > 0) window_waits::check_wait("QThreadPool::waitForDone", site);
  pool.waitForDone();
}

inline void join_thread(std::thread& thread, WaitSite site = WaitSite::here()) {
  if (!thread.joinable()) return;
  window_waits::check_wait("thread join", site);
  thread.join();
}
