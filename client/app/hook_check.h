#pragma once

#include <initializer_list>

// One hook of a service (a `std::function` member, a lookup or a sink the service cannot do its
// work without) and whether its maker gave it.
struct ServiceHook {
  const char* name;
  bool set;
};

// Names in the log, at warning level, every hook of `service` that is not set, as the service is
// made: a service built without its world otherwise fails without a word (answers that are never
// sent, notices never raised). True when every hook is set.
bool check_service_hooks(const char* service, std::initializer_list<ServiceHook> hooks);
