#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "client/platform/secret_box.h"
#include "client/platform/secret_store.h"

// AES-256-GCM with a random per-installation key kept in an owner-only (0600) file. The key is
// never derived from anything about the user or the machine.
class KeyFileSecretStore : public SecretStore {
 public:
  static constexpr char kKeyFileName[] = "secret.key";
  static constexpr std::size_t kKeySize = SecretBox::kKeySize;

  // The key file of the folder is read (and created when missing) on first use, so building
  // the store touches nothing.
  explicit KeyFileSecretStore(const QString& folder);
  ~KeyFileSecretStore() override;

  std::optional<QByteArray> seal(const QByteArray& plain, const QByteArray& context) override;
  std::optional<QByteArray> open(const QByteArray& sealed, const QByteArray& context) override;
  // Loads the key first; empty when the store works.
  QString error() const override;

 private:
  bool ready() const;
  bool load_or_create(const QString& path) const;

  QString folder_;
  mutable std::once_flag loaded_;
  mutable SecretBox::Key key_{};
  mutable bool ready_ = false;
  mutable QString error_;
};
