#pragma once

#include "client/platform/secret_store.h"

// In-process stand-in of the secret store for tests of code that stores secrets: seals by
// wrapping with a marker and the context, so tests can tell sealed from plain values.
class SimSecretStore : public SecretStore {
 public:
  std::optional<QByteArray> seal(const QByteArray& plain, const QByteArray& context) override {
    if (refuse) return std::nullopt;
    return QByteArray("sim-sealed:") + context + ':' + plain.toHex();
  }
  std::optional<QByteArray> open(const QByteArray& sealed, const QByteArray& context) override {
    const QByteArray prefix = QByteArray("sim-sealed:") + context + ':';
    if (refuse || !sealed.startsWith(prefix)) return std::nullopt;
    return QByteArray::fromHex(sealed.mid(prefix.size()));
  }
  QString error() const override { return refuse ? QStringLiteral("refused") : QString(); }

  bool refuse = false;
};
