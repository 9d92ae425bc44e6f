#pragma once

#include <QObject>
#include <QPointer>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "client/common/service_hooks.h"
#include "client/dns/domain_name_server.h"

class DnsCache;

// Flushes the system's DNS cache on a thread of its own, never on the asker's: the system's
// resolver may take seconds to answer, or never answer. One flush at a time: the askers that came
// while one was under way share the next, so that each asker's flush begins after its ask. Each
// asker hears on the thread that made the flushes (the window's) that its flush has ended, unless
// it has gone by then. Made and destroyed on one thread; flush() from any thread.
class DnsCacheFlushes {
 public:
  // Nothing is flushed without a cache (the flush logs so, as flush_windows_dns_cache does).
  DnsCacheFlushes(std::shared_ptr<DnsCache> cache, DiagnosticsSend diagnostics = {});
  // Ends the thread once the flush under way has ended: the program's end calls the cache's
  // waits off first, so that it ends at once. The askers still waiting hear nothing.
  ~DnsCacheFlushes();
  DnsCacheFlushes(const DnsCacheFlushes&) = delete;
  DnsCacheFlushes& operator=(const DnsCacheFlushes&) = delete;

  // Asks for a flush and returns at once; `done` (when given) runs on the thread that made this
  // object once the flush has ended, unless `context` (an object of that thread) has gone.
  void flush(QObject* context = nullptr, std::function<void()> done = {});
  // How many flushes have ended so far. Any thread.
  int flushes() const;
  // The hooks given, for the check of the one who makes the flushes.
  ServiceHooks hooks() const { return {{"diagnostics", bool(diagnostics_)}}; }

 private:
  struct Asker {
    // Null: none to outlive.
    QPointer<QObject> context;
    bool without_context = false;
    std::function<void()> done;
  };

  void run();

  const std::shared_ptr<DnsCache> cache_;
  const DiagnosticsSend diagnostics_;
  // Of the thread that made this object: the flush's end is told there. It goes after the
  // thread has ended, so nothing is posted to it once gone.
  const std::unique_ptr<QObject> relay_;
  mutable std::mutex mutex_;
  std::condition_variable asked_;
  std::vector<Asker> askers_;
  bool asked_for_ = false;
  bool stopping_ = false;
  int flushes_ = 0;
  std::thread thread_;
};
