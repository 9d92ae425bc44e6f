#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class AppsRegistry;
class ClientBase;
class EventService;
class IcmpEcho;
class QNetworkAccessManager;
class QObject;
struct Socket;

// What connection-quality monitoring reads of the running program. The application object
// installs one for its life; without one every answer is the neutral one of a program without
// those services.
class QualityEnvironment {
 public:
  virtual ~QualityEnvironment() = default;

  // The program-wide access manager; null: the event service makes its own.
  virtual QNetworkAccessManager* networkAccessManager() const { return nullptr; }
  // The routing-library host; empty before the core has started and after it stopped.
  virtual std::shared_ptr<ClientBase> clientBase() const { return {}; }
  // The signed-in account's country name; nothing when nobody is signed in.
  virtual std::optional<QString> accountCountry() const { return std::nullopt; }
  // The signed-in account's API token; nothing when nobody is signed in.
  virtual std::optional<QString> accountToken() const { return std::nullopt; }
  // The records of the bridge sockets of one connection's bridge pool.
  virtual std::vector<std::shared_ptr<Socket>> connectionSockets(std::uint32_t id) const {
    (void)id;
    return {};
  }
  // The event service of the session; null before login and after logout.
  virtual EventService* eventService() const { return nullptr; }
  // The apps registry; null before the games are loaded.
  virtual AppsRegistry* appsRegistry() const { return nullptr; }
  // The stored last app session (JSON text); empty when none.
  virtual QString lastSessionText() const { return {}; }
  virtual void setLastSessionText(const QString& text) { (void)text; }
  // The echo facility of direct ICMP pings; null when there is none.
  virtual IcmpEcho* icmpEcho() const { return nullptr; }
  // The parent that keeps reports alive after their creator is gone; null: none.
  virtual QObject* reportOwner() const { return nullptr; }
};

QualityEnvironment* quality_environment();
// Installs `environment` (null removes it); the caller keeps it alive while installed.
void set_quality_environment(QualityEnvironment* environment);
