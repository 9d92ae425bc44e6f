/*
 * Joins the names of unset required hooks into one warning, such as "a, b"; optional hooks are
 * passed over, and the result is the same without a log.
 */
#include "client/app/hook_check.h"

#include <string>

#include "client/log/log.h"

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
