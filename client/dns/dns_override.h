#pragma once

#include <QObject>

#include <cstdint>

// The per-country DNS override, in its least form: never enabled.
class DnsOverride : public QObject {
  Q_OBJECT

 public:
  explicit DnsOverride(QObject* parent = nullptr) : QObject(parent) {}

  // The override server (IPv4, network order) while enabled; 0 otherwise.
  uint32_t redirect_address() const { return 0; }

 signals:
  void enabledChanged(bool enabled);
};
