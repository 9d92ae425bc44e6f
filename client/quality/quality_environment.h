#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class AppsRegistry;
class ClientBase;
class IcmpEcho;
struct Socket;

// What connection-quality monitoring reads of the running program: the core hands its own to
// the reports and measurements it makes. Every answer here is the neutral one of a program
// without those services, which is what tests start from.
class QualityEnvironment {
 public:
  virtual ~QualityEnvironment() = default;

  // The routing-library host; empty before the core has started and after it stopped.
  virtual std::shared_ptr<ClientBase> clientBase() const { return {}; }
  // The signed-in account's country name; nothing when nobody is signed in.
  virtual std::optional<QString> accountCountry() const { return std::nullopt; }
  // The records of the bridge sockets of one connection's bridge pool.
  virtual std::vector<std::shared_ptr<Socket>> connectionSockets(std::uint32_t id) const {
    (void)id;
    return {};
  }
  // The apps registry; null before the games are loaded.
  virtual AppsRegistry* appsRegistry() const { return nullptr; }
  // The stored last app session (JSON text); empty when none.
  virtual QString lastSessionText() const { return {}; }
  virtual void setLastSessionText(const QString& text) { (void)text; }
  // The echo facility of direct ICMP pings; null when there is none.
  virtual IcmpEcho* icmpEcho() const { return nullptr; }
};
