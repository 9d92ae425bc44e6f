/*
 * Seals and opens with one key that is drawn at construction and wiped at destruction. While
 * refusing, or without a key, both calls return nothing.
 */
#include "client/platform/sim/sim_secret_store.h"

// key_ is declared before ready_, so its own initialiser has already run when random_key fills it.
SimSecretStore::SimSecretStore() : ready_(SecretBox::random_key(key_)) {}

SimSecretStore::~SimSecretStore() { SecretBox::wipe(key_); }

std::optional<QByteArray> SimSecretStore::seal(const QByteArray& plain, const QByteArray& context) {
  if (refuse || !ready_) return std::nullopt;
  return SecretBox::seal(key_, plain, context);
}

std::optional<QByteArray> SimSecretStore::open(const QByteArray& sealed,
                                               const QByteArray& context) {
  if (refuse || !ready_) return std::nullopt;
  return SecretBox::open(key_, sealed, context);
}

QString SimSecretStore::error() const {
  if (refuse) return QStringLiteral("refused");
  if (!ready_) return QStringLiteral("No random source for the key");
  return QString();
}
