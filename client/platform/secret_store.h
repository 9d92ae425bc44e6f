#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Protects stored secrets (login tokens) so that the settings database never holds them in
// clear. A sealed block opens only with the same installation's key and the same context.
class SecretStore {
 public:
  virtual ~SecretStore() = default;

  // Sealed bytes, or nothing when the store cannot protect (the caller must not fall back to
  // storing the plain value).
  virtual std::optional<QByteArray> seal(const QByteArray& plain, const QByteArray& context) = 0;
  // The plain bytes, or nothing when the block is damaged, foreign or sealed for another context.
  virtual std::optional<QByteArray> open(const QByteArray& sealed, const QByteArray& context) = 0;
  // Why the store cannot work, empty when it can.
  virtual QString error() const = 0;
};
