#pragma once

#include "client/platform/secret_box.h"
#include "client/platform/secret_store.h"

// Seals with a random key that lives only in this process: nothing is stored in clear and
// nothing on disk can open it later. Tests can make it refuse.
class SimSecretStore : public SecretStore {
 public:
  SimSecretStore();
  ~SimSecretStore() override;

  std::optional<QByteArray> seal(const QByteArray& plain, const QByteArray& context) override;
  std::optional<QByteArray> open(const QByteArray& sealed, const QByteArray& context) override;
  QString error() const override;

  bool refuse = false;

 private:
  SecretBox::Key key_{};
  bool ready_ = false;
};
