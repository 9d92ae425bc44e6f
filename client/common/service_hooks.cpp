#include "client/common/service_hooks.h"

#include <QFileInfo>

ServiceHooks nested_hooks(const char* part, const ServiceHooks& hooks) {
  ServiceHooks named;
  named.reserve(hooks.size());
  for (const ServiceHook& hook : hooks) {
    named.push_back({std::string(part) + '.' + hook.name, hook.set, hook.required});
  }
  return named;
}

bool names_executable_file(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo file(path);
  return file.isFile() && file.isExecutable();
}
