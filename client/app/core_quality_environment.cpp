#include "client/app/core_quality_environment.h"

#include "client/account/account.h"
#include "client/app/client_core.h"
#include "client/host/socket.h"
#include "client/platform/platform.h"
#include "client/settings/disk_storage.h"

CoreQualityEnvironment::CoreQualityEnvironment(ClientCore& core, const CoreServices& services)
    : QObject(&core), core_(core), services_(services) {}

std::shared_ptr<ClientBase> CoreQualityEnvironment::clientBase() const {
  return core_.clientBase();
}

std::optional<QString> CoreQualityEnvironment::accountCountry() const {
  const std::shared_ptr<Account> account = core_.account();
  if (!account) return std::nullopt;
  return account->country_name;
}

std::vector<std::shared_ptr<Socket>> CoreQualityEnvironment::connectionSockets(
    std::uint32_t id) const {
  return core_.connectionSockets(id);
}

AppsRegistry* CoreQualityEnvironment::appsRegistry() const { return core_.appsRegistry(); }

QString CoreQualityEnvironment::lastSessionText() const {
  return services_.storage.state.last_session_data.value();
}

void CoreQualityEnvironment::setLastSessionText(const QString& text) {
  services_.storage.state.last_session_data.set_value(text);
}

IcmpEcho* CoreQualityEnvironment::icmpEcho() const { return services_.platform.icmp_echo.get(); }
