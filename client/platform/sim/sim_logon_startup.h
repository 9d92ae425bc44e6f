#pragma once

#include <QMap>
#include <QStringList>

#include <stdexcept>

#include "client/platform/logon_startup.h"

// Logon entries in memory; tests make the store unreachable or refuse writes.
class SimLogonStartup : public LogonStartup {
 public:
  bool is_enabled(const QString& name) override {
    reach("is_enabled " + name);
    return entries.contains(name);
  }
  void enable(const QString& name, const LogonEntry& entry) override {
    reach("enable " + name);
    if (refuse_writes) throw std::runtime_error("Cannot save the entry: access denied");
    entries.insert(name, entry);
  }
  void disable(const QString& name) override {
    reach("disable " + name);
    entries.remove(name);
  }

  QMap<QString, LogonEntry> entries;
  // Every operation throws, as when the system's store cannot be reached.
  bool unreachable = false;
  // enable() throws, as when the system refuses the entry.
  bool refuse_writes = false;
  // The operations asked for, in order.
  QStringList calls;

 private:
  void reach(const QString& call) {
    calls << call;
    if (unreachable) throw std::runtime_error("The logon entries cannot be reached");
  }
};
