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
  // Reads a SubjectPublicKeyInfo PEM of `size` bytes, or gives the reason it cannot (codes
  // BAD_PUBLIC_KEY, NOT_SUPPORTED, NO_MEMORY, NUMERIC_OVERFLOW, UNDERLYING_LIBRARY).
  static Result<RsaPublicKey> from_pem(const void* pem, size_t size);
  // The same for callers that construct: throws std::runtime_error with the reason, and
  // boost::numeric::positive_overflow for a size beyond the signed 32-bit range.
  RsaPublicKey(const void* pem, size_t size);
  RsaPublicKey(RsaPublicKey&& other) noexcept;
  RsaPublicKey& operator=(RsaPublicKey&& other) noexcept;
  RsaPublicKey(const RsaPublicKey&) = delete;
  RsaPublicKey& operator=(const RsaPublicKey&) = delete;
  ~RsaPublicKey();

  // Writes the ciphertext (modulus length) into `encrypted`; ignore `encrypted` on failure.
  Error encrypt(const std::string& plain, std::string& encrypted) const;

 private:
  RsaPublicKey() noexcept = default;
  Error load(const void* pem, size_t size) noexcept;
  void release() noexcept;

  BIO* bio = nullptr;
  EVP_PKEY* key = nullptr;
  EVP_PKEY_CTX* encrypt_context = nullptr;
};

}  // namespace libvelquor
