/*
 * Guards one process-wide table of public addresses with a mutex and resolves the service endpoint
 * from the environment, that table or a built-in literal, in this order.
 */
#include "client/netenv/network_environment.h"

#include <mutex>

#include "client/common/hidden_literals.h"

namespace {

std::mutex& targets_mutex() {
  static std::mutex mutex;
  return mutex;
}

PublicTargets& targets() {
  static PublicTargets value;
  return value;
}

}  // namespace

const PublicTargets& public_targets() {
  std::lock_guard lock(targets_mutex());
  return targets();
}

void set_public_targets(const PublicTargets& value) {
  std::lock_guard lock(targets_mutex());
  targets() = value;
}

void service_host_port(const NetworkEnvironment* environment, QString& host, int& port) {
  // An answer of true with an empty host counts as no endpoint, and a port of 0 or less becomes
  // 443. Without an endpoint, both outputs are overwritten below.
  if (environment && environment->webServiceHostPort(host, port) && !host.isEmpty()) {
    if (port <= 0) port = 443;
    return;
  }
  const PublicTargets& configured = public_targets();
  if (!configured.defaultServiceHost.isEmpty()) {
    host = configured.defaultServiceHost;
    port = configured.defaultServicePort > 0 ? configured.defaultServicePort : 443;
    return;
  }
  host = QString::fromLatin1(VQ_HIDDEN_LITERAL("wsedge1.velquor.invalid", 0x6b1d93e2a4c75f08ULL));
  port = 443;
}
