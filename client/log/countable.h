#pragma once

#include <boost/core/demangle.hpp>
#include <boost/core/noncopyable.hpp>

#include <atomic>
#include <string>
#include <typeinfo>

#include "client/log/log.h"

// Base of long-lived objects that numbers the instances of a type from 1 and logs each
// construction and destruction with the count of live instances. A type names itself in these
// lines by its class name, or by its `countable_name` where the class name would name something
// else than what it is on this system.
template <typename T, typename Counter = unsigned long long>
class Countable : private boost::noncopyable {
 public:
  Countable() : instance_id(next_id().fetch_add(1) + 1) {
    const Counter live = live_count().fetch_add(1) + 1;
    if (log_exists()) {
      instance_name = type_name() + " #" + std::to_string(instance_id);
      log_debug_format(make_log_format("Constructed %1% (total: %2%)") % instance_name % live);
    }
  }

  virtual ~Countable() {
    const Counter live = live_count().fetch_sub(1) - 1;
    if (log_exists() && !instance_name.empty()) {
      log_debug_format(make_log_format("Destructed %1% (total: %2%)") % instance_name % live);
    }
  }

  // Live instances of T.
  static Counter instances() { return live_count().load(); }

  const Counter instance_id;
  // The type's name, " #" and the id; empty when no log existed at construction.
  std::string instance_name;

 private:
  static std::string type_name() {
    if constexpr (requires { T::countable_name; }) {
      return T::countable_name;
    } else {
      return boost::core::demangle(typeid(T).name());
    }
  }
  static std::atomic<Counter>& next_id() {
    static std::atomic<Counter> id{0};
    return id;
  }
  static std::atomic<Counter>& live_count() {
    static std::atomic<Counter> count{0};
    return count;
  }
};
