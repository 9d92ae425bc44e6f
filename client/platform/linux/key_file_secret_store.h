#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

#include "client/platform/secret_store.h"

// AES-256-GCM with a random per-installation key kept in an owner-only (0600) file. The key is
// never derived from anything about the user or the machine.
class KeyFileSecretStore : public SecretStore {
 public:
  static constexpr char kKeyFileName[] = "secret.key";
  static constexpr std::size_t kKeySize = 32;

  // Reads the key file of the folder, creating it when missing. Check error() afterwards.
  explicit KeyFileSecretStore(const QString& folder);
  ~KeyFileSecretStore() override;

  std::optional<QByteArray> seal(const QByteArray& plain, const QByteArray& context) override;
  std::optional<QByteArray> open(const QByteArray& sealed, const QByteArray& context) override;
  QString error() const override { return error_; }

 private:
  bool load_or_create(const QString& path);

  std::array<std::uint8_t, kKeySize> key_{};
  bool ready_ = false;
  QString error_;
};
