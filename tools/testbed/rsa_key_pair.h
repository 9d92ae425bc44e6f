#pragma once

#include <memory>
#include <optional>
#include <string>

typedef struct evp_pkey_st EVP_PKEY;

namespace velquor_testbed {

// The service's RSA key pair: the public half is served as PEM, the private half decrypts the
// credentials that clients send (RSAES-OAEP, SHA-256 for hash and MGF1, empty label).
class RsaKeyPair {
 public:
  explicit RsaKeyPair(int bits = 2048);
  ~RsaKeyPair();
  RsaKeyPair(const RsaKeyPair&) = delete;
  RsaKeyPair& operator=(const RsaKeyPair&) = delete;

  const std::string& public_key_pem() const { return public_key_pem_; }
  // Empty when the ciphertext does not decrypt under this key.
  std::optional<std::string> decrypt(const std::string& ciphertext) const;

 private:
  EVP_PKEY* key_ = nullptr;
  std::string public_key_pem_;
};

}  // namespace velquor_testbed
