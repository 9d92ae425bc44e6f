/*
 * Runs one delayed heap release per login, driven by three slots and a single-shot timer. loggedIn
 * arms a flag, the first appsSettled after it clears the flag and starts the timer, and the
 * timeout measures memory around the release.
 */
#include "client/app/heap_release_after_login.h"

#include <optional>

#include "client/app/memory_usage.h"
#include "client/log/log.h"
#include "client/platform/process_memory.h"

HeapReleaseAfterLogin::HeapReleaseAfterLogin(ProcessMemory& memory,
                                             std::chrono::milliseconds settle, QObject* parent)
    : QObject(parent), memory_(memory) {
  timer_.setSingleShot(true);
  timer_.setInterval(settle);
  connect(&timer_, &QTimer::timeout, this, &HeapReleaseAfterLogin::release);
}

void HeapReleaseAfterLogin::loggedIn() { awaiting_ = true; }

void HeapReleaseAfterLogin::appsSettled() {
  // The apps list of a later reload in the same session asks for nothing.
  if (!awaiting_) return;
  awaiting_ = false;
  timer_.start();
}

// Both are needed: the flag covers a session whose apps list has not settled yet, the timer one
// whose release is already waiting.
void HeapReleaseAfterLogin::loggedOut() {
  awaiting_ = false;
  timer_.stop();
}

void HeapReleaseAfterLogin::release() {
  // Either reading may be missing; the release still happens, and the log line then gives only the
  // time, for example 2345 microseconds as 2.345 ms.
  const std::optional<ProcessMemoryCounters> before = memory_.read();
  const auto start = std::chrono::steady_clock::now();
  memory_.release_free_heap();
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  const std::optional<ProcessMemoryCounters> after = memory_.read();
  if (!log_exists()) return;
  if (before && after) {
    log_info_format(make_log_format("Free heap memory returned after login in %1% ms: %2%%3%") %
                    (took.count() / 1000.0) % memory_size_text(after->working_set) %
                    memory_difference_text(before->working_set, after->working_set));
  } else {
    log_info_format(make_log_format("Free heap memory returned after login in %1% ms") %
                    (took.count() / 1000.0));
  }
}
