#pragma once

#include <QString>

#include <string>
#include <vector>

// One hook of a service: a `std::function` member (or a program path) that its maker gives,
// named as the member is, and whether it was given.
struct ServiceHook {
  std::string name;
  bool set = false;
  // An optional hook has its place in the list too, so that the list names every hook of the
  // service; only a required one is missed when it is not set.
  bool required = true;
};

// The hooks of a service, as the service lists them in its `hooks()` beside their declarations:
// a hook added to the service is added there, and the program's check reads that list whenever
// it makes the service.
using ServiceHooks = std::vector<ServiceHook>;

// A hook that the service does without.
inline ServiceHook optional_hook(std::string name) { return {std::move(name), false, false}; }

// The hooks of a part of a service, each named "part.hook".
ServiceHooks nested_hooks(const char* part, const ServiceHooks& hooks);

// A program the service runs counts as given only when its path names an executable file.
bool names_executable_file(const QString& path);

// Names in the log, at warning level, every required hook of `service` that is not set, as the
// service is made: a service built without its world otherwise fails without a word (answers
// that are never sent, notices never raised). `hooks` is the service's own list. True when every
// required hook is set.
bool check_service_hooks(const char* service, const ServiceHooks& hooks);
