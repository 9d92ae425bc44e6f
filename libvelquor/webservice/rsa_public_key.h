#pragma once

#include <cstddef>
#include <string>

#include "libvelquor/base/error.h"
#include "libvelquor/export.h"

typedef struct bio_st BIO;
typedef struct evp_pkey_st EVP_PKEY;
typedef struct evp_pkey_ctx_st EVP_PKEY_CTX;

namespace libvelquor {

// The service's RSA public key, prepared once for RSAES-OAEP with SHA-256 (hash and MGF1, empty
// label). Movable, not copyable. One object must not encrypt on two threads at once.
class VELQUOR_API RsaPublicKey {
 public:
  // Reads a SubjectPublicKeyInfo PEM of `size` bytes. Throws std::runtime_error on failure.
  RsaPublicKey(const void* pem, size_t size);
  RsaPublicKey(RsaPublicKey&& other) noexcept;
  RsaPublicKey& operator=(RsaPublicKey&& other) noexcept;
  RsaPublicKey(const RsaPublicKey&) = delete;
  RsaPublicKey& operator=(const RsaPublicKey&) = delete;
  ~RsaPublicKey();

  // Writes the ciphertext (modulus length) into `encrypted`; ignore `encrypted` on failure.
  Error encrypt(const std::string& plain, std::string& encrypted) const;

 private:
  void release() noexcept;

  BIO* bio = nullptr;
  EVP_PKEY* key = nullptr;
  EVP_PKEY_CTX* encrypt_context = nullptr;
};

}  // namespace libvelquor
