#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/platform/packet_divert.h"

// Tells whether a firewall keeps redirected packets from the local server, in its least form:
// it records what it was started with and never detects a firewall.
class FirewallDetector : public QObject {
  Q_OBJECT

 public:
  explicit FirewallDetector(std::uint16_t local_server_port, QObject* parent = nullptr)
      : QObject(parent), local_server_port_(local_server_port) {}

  void start(std::shared_ptr<PacketDivert> api, const QString& host, std::uint16_t port,
             std::vector<DivertAdapterInfo> adapters);
  // The capture thread saw the local server answer.
  void set_local_server_answered() { local_server_answered_ = true; }

  std::uint16_t local_server_port() const { return local_server_port_; }
  bool started() const { return started_; }
  bool local_server_answered() const { return local_server_answered_; }
  const std::vector<DivertAdapterInfo>& adapters() const { return adapters_; }

 signals:
  void firewall_detected();

 private:
  const std::uint16_t local_server_port_;
  std::shared_ptr<PacketDivert> api_;
  QString host_;
  std::uint16_t port_ = 0;
  std::vector<DivertAdapterInfo> adapters_;
  bool started_ = false;
  std::atomic<bool> local_server_answered_{false};
};
