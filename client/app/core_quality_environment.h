#pragma once

#include <QObject>

#include "client/quality/quality_environment.h"

class ClientCore;
struct CoreServices;

// What connection-quality monitoring reads of the running core: installed while the core lives.
class CoreQualityEnvironment : public QObject, public QualityEnvironment {
 public:
  CoreQualityEnvironment(ClientCore& core, const CoreServices& services);
  ~CoreQualityEnvironment() override;

  QNetworkAccessManager* networkAccessManager() const override;
  std::shared_ptr<ClientBase> clientBase() const override;
  std::optional<QString> accountCountry() const override;
  std::optional<QString> accountToken() const override;
  std::vector<std::shared_ptr<Socket>> connectionSockets(std::uint32_t id) const override;
  EventService* eventService() const override;
  AppsRegistry* appsRegistry() const override;
  QString lastSessionText() const override;
  void setLastSessionText(const QString& text) override;
  IcmpEcho* icmpEcho() const override;
  QObject* reportOwner() const override;

 private:
  ClientCore& core_;
  const CoreServices& services_;
};
