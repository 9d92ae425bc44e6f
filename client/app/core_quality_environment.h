#pragma once

#include <QObject>

#include "client/quality/quality_environment.h"

class ClientCore;
struct CoreServices;

// What connection-quality monitoring reads of the running core; the core's child, handed to
// the reports, measurements and last-session record it makes.
class CoreQualityEnvironment : public QObject, public QualityEnvironment {
 public:
  CoreQualityEnvironment(ClientCore& core, const CoreServices& services);

  std::shared_ptr<ClientBase> clientBase() const override;
  std::optional<QString> accountCountry() const override;
  std::vector<std::shared_ptr<Socket>> connectionSockets(std::uint32_t id) const override;
  AppsRegistry* appsRegistry() const override;
  QString lastSessionText() const override;
  void setLastSessionText(const QString& text) override;
  IcmpEcho* icmpEcho() const override;

 private:
  ClientCore& core_;
  const CoreServices& services_;
};
