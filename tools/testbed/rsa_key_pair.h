#pragma once

#include <memory>
#include <optional>
#include <string>

typedef struct evp_pkey_st EVP_PKEY;

namespace velquor_testbed {

// An RSA key pair of the service: the public half is served as PEM, the private half decrypts
// the credentials that clients send (RSAES-OAEP, SHA-256 for hash and MGF1, empty label) or, in
// the update-signing pair, signs update files.
class RsaKeyPair {
 public:
  explicit RsaKeyPair(int bits = 2048);
  ~RsaKeyPair();
  RsaKeyPair(const RsaKeyPair&) = delete;
  RsaKeyPair& operator=(const RsaKeyPair&) = delete;

  const std::string& public_key_pem() const { return public_key_pem_; }
  // Empty when the ciphertext does not decrypt under this key.
  std::optional<std::string> decrypt(const std::string& ciphertext) const;
  // RSASSA-PKCS1-v1_5 signature with SHA-256 of the data.
  std::string sign(const std::string& data) const;

 private:
  EVP_PKEY* key_ = nullptr;
  std::string public_key_pem_;
};

}  // namespace velquor_testbed
