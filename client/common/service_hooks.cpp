/*
 * Turns the hook lists of services into one warning that names what is missing, and tests program
 * paths for hooks that are given as a path.
 */
#include "client/common/service_hooks.h"

#include <QFileInfo>

#include "client/log/log.h"

ServiceHooks nested_hooks(const char* part, const ServiceHooks& hooks) {
  ServiceHooks named;
  named.reserve(hooks.size());
  for (const ServiceHook& hook : hooks) {
    // The required flag is carried over, so a part's optional hook stays optional in the whole
    // service's list.
    named.push_back({std::string(part) + '.' + hook.name, hook.set, hook.required});
  }
  return named;
}

bool check_service_hooks(const char* service, const ServiceHooks& hooks) {
  std::string unset;
  for (const ServiceHook& hook : hooks) {
    if (hook.set || !hook.required) continue;
    if (!unset.empty()) unset += ", ";
    unset += hook.name;
  }
  if (unset.empty()) return true;
  if (log_exists()) log_warning(std::string("[Wiring] ") + service + " lacks its hooks: " + unset);
  return false;
}

bool names_executable_file(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo file(path);
  // Directories usually carry the execute permission too, hence the isFile() test.
  return file.isFile() && file.isExecutable();
}
