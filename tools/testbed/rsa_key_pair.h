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
  // The pair kept in `path` (PEM, private key): read when the file is there, otherwise made and
  // written there readable by its owner only, so that a later run serves the same public key and
  // what a client encrypted for the last run still decrypts. Throws std::runtime_error when the
  // file cannot be read as an RSA key or cannot be written.
  static std::unique_ptr<RsaKeyPair> kept(const std::string& path);
  ~RsaKeyPair();
  RsaKeyPair(const RsaKeyPair&) = delete;
  RsaKeyPair& operator=(const RsaKeyPair&) = delete;

  const std::string& public_key_pem() const { return public_key_pem_; }
  // Empty when the ciphertext does not decrypt under this key.
  std::optional<std::string> decrypt(const std::string& ciphertext) const;
  // RSASSA-PKCS1-v1_5 signature with SHA-256 of the data.
  std::string sign(const std::string& data) const;

 private:
  explicit RsaKeyPair(EVP_PKEY* key);
  void write_public_key();

  EVP_PKEY* key_ = nullptr;
  std::string public_key_pem_;
};

}  // namespace velquor_testbed
