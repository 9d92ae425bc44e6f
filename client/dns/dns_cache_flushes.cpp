#include "client/dns/dns_cache_flushes.h"

#include <QMetaObject>

#include <utility>

#include "client/platform/dns_cache.h"

DnsCacheFlushes::DnsCacheFlushes(std::shared_ptr<DnsCache> cache, DiagnosticsSend diagnostics)
    : cache_(std::move(cache)),
      diagnostics_(std::move(diagnostics)),
      relay_(std::make_unique<QObject>()),
      thread_([this] { run(); }) {}

DnsCacheFlushes::~DnsCacheFlushes() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  asked_.notify_all();
  // Not join_thread(): the one wait of the thread is the flush's, which the program's end has
  // called off (see the allowed list of the guard against waiting on the window's thread).
  window_waits::check_wait("DnsCacheFlushes::~DnsCacheFlushes", WaitSite::here());
  thread_.join();
}

void DnsCacheFlushes::flush(QObject* context, std::function<void()> done) {
  {
    std::lock_guard lock(mutex_);
    asked_for_ = true;
    if (done) askers_.push_back({context, context == nullptr, std::move(done)});
  }
  asked_.notify_all();
}

int DnsCacheFlushes::flushes() const {
  std::lock_guard lock(mutex_);
  return flushes_;
}

void DnsCacheFlushes::run() {
  for (;;) {
    std::vector<Asker> askers;
    {
      std::unique_lock lock(mutex_);
      asked_.wait(lock, [this] { return stopping_ || asked_for_; });
      if (stopping_) return;
      asked_for_ = false;
      askers.swap(askers_);
    }
    flush_windows_dns_cache(cache_.get(), diagnostics_);
    {
      std::lock_guard lock(mutex_);
      ++flushes_;
    }
    if (askers.empty()) continue;
    // The askers' objects are read on their own thread only, where they may go.
    QMetaObject::invokeMethod(
        relay_.get(),
        [askers = std::move(askers)] {
          for (const Asker& asker : askers) {
            if (asker.without_context || asker.context) asker.done();
          }
        },
        Qt::QueuedConnection);
  }
}
