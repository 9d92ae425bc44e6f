#pragma once

#include <QDBusConnection>

#include <chrono>
#include <optional>

#include "client/platform/dns_cache.h"
#include "client/platform/linux/dbus_waits.h"

// The cache of systemd-resolved, cleared over the system bus (or `bus`, for tests); not available
// where the bus or the service is missing. Each call waits for resolved up to kTimeLimit, and the
// program's end calls the wait off (call_off_waits): the flush then fails at once.
class ResolvedDnsCache : public DnsCache {
 public:
  static constexpr std::chrono::milliseconds kTimeLimit{5000};

  ResolvedDnsCache() = default;
  explicit ResolvedDnsCache(QDBusConnection bus) : bus_(std::move(bus)) {}

  // Any thread.
  void call_off_waits() { waits_.call_off(); }

 protected:
  FlushResult flush_now() override;

 private:
  std::optional<QDBusConnection> bus_;
  DbusWaits waits_;
};
