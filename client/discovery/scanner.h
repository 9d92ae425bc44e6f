#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "client/apps/discovered_app.h"
#include "client/discovery/normalized_path.h"

namespace scanner_helper {

// One source of installed games. Made afresh for every scan run and used by one thread.
class IScanner {
 public:
  virtual ~IScanner() = default;
  // Adds what it finds to its map; may throw (the scan run catches and logs).
  virtual void scan() = 0;
  // The DiscoveredAppType of the records it makes.
  virtual int app_type() const = 0;

  // Asked before each entry the scanner reads (a manifest, a key, a program): once it answers
  // true the scan stops there, keeping what it found so far. None: it runs to its end.
  std::function<bool()> called_off;

 protected:
  bool stopping() const { return called_off && called_off(); }
};

// A scanner whose records are keyed by `Key`.
template <typename Key, typename Hash = std::hash<Key>>
class BaseScanner : public IScanner {
 public:
  using Map = std::unordered_map<Key, DiscoveredApp, Hash>;

  // A copy of the record that matches `key`, or nothing.
  virtual std::optional<DiscoveredApp> find(const Key& key) const = 0;

  // The records found, the first one of each key kept.
  Map apps;
};

using PathScanner = BaseScanner<NormalizedPath, NormalizedPathHash>;

}  // namespace scanner_helper
