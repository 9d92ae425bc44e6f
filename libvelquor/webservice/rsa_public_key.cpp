#include "libvelquor/webservice/rsa_public_key.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <boost/numeric/conversion/cast.hpp>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "libvelquor/base/error_codes.h"

namespace libvelquor {

Result<RsaPublicKey> RsaPublicKey::from_pem(const void* pem, size_t size) {
  RsaPublicKey key;
  if (Error error = key.load(pem, size)) return error;
  return key;
}

RsaPublicKey::RsaPublicKey(const void* pem, size_t size) {
  // The key reader takes a signed 32-bit length: a longer text fails the checked conversion.
  static_cast<void>(boost::numeric_cast<int>(size));
  if (const Error error = load(pem, size)) throw std::runtime_error(error.c_str());
}

Error RsaPublicKey::load(const void* pem, size_t size) noexcept {
  if (size > static_cast<size_t>(std::numeric_limits<int>::max())) {
    // The text of the exception the constructor raises for it.
    return Error::fixed(VELQUOR_E_NUMERIC_OVERFLOW, "bad numeric conversion: positive overflow");
  }
  Error error = Error::success();
  bio = BIO_new_mem_buf(pem, static_cast<int>(size));
  if (bio == nullptr) {
    error = Error::fixed(VELQUOR_E_NO_MEMORY, "Cannot allocate BIO memory buffer.");
  } else if ((key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr)) == nullptr) {
    error = Error::fixed(VELQUOR_E_BAD_PUBLIC_KEY, "Bad public key.");
  } else if ((encrypt_context = EVP_PKEY_CTX_new(key, nullptr)) == nullptr) {
    error = Error::fixed(VELQUOR_E_UNDERLYING_LIBRARY, "Cannot create encryption context.");
  } else if (const int init = EVP_PKEY_encrypt_init(encrypt_context); init == -2) {
    error = Error::fixed(VELQUOR_E_NOT_SUPPORTED,
                         "The operation is not supported by the public key algorithm.");
  } else if (init <= 0) {
    error = Error::fixed(VELQUOR_E_UNDERLYING_LIBRARY,
                         "Cannot initialize encryption context due to unknown error.");
  } else if (EVP_PKEY_CTX_set_rsa_padding(encrypt_context, RSA_PKCS1_OAEP_PADDING) <= 0) {
    error = Error::fixed(VELQUOR_E_UNDERLYING_LIBRARY, "Cannot set padding");
  } else if (EVP_PKEY_CTX_set_rsa_oaep_md(encrypt_context, EVP_sha256()) <= 0) {
    error = Error::fixed(VELQUOR_E_UNDERLYING_LIBRARY, "Cannot set digest algorithm.");
  }
  if (error) release();
  return error;
}

RsaPublicKey::RsaPublicKey(RsaPublicKey&& other) noexcept
    : bio(std::exchange(other.bio, nullptr)),
      key(std::exchange(other.key, nullptr)),
      encrypt_context(std::exchange(other.encrypt_context, nullptr)) {}

RsaPublicKey& RsaPublicKey::operator=(RsaPublicKey&& other) noexcept {
  if (this != &other) {
    release();
    bio = std::exchange(other.bio, nullptr);
    key = std::exchange(other.key, nullptr);
    encrypt_context = std::exchange(other.encrypt_context, nullptr);
  }
  return *this;
}

RsaPublicKey::~RsaPublicKey() { release(); }

void RsaPublicKey::release() noexcept {
  EVP_PKEY_CTX_free(std::exchange(encrypt_context, nullptr));
  EVP_PKEY_free(std::exchange(key, nullptr));
  BIO_free(std::exchange(bio, nullptr));
}

Error RsaPublicKey::encrypt(const std::string& plain, std::string& encrypted) const {
  const auto* in = reinterpret_cast<const unsigned char*>(plain.data());
  size_t out_size = 0;
  int rc = EVP_PKEY_encrypt(encrypt_context, nullptr, &out_size, in, plain.size());
  if (rc <= 0)
    return Error(VELQUOR_E_UNDERLYING_LIBRARY, "Cannot compute size of encrypted data: error {}",
                 rc);
  encrypted.resize(out_size);
  rc = EVP_PKEY_encrypt(encrypt_context, reinterpret_cast<unsigned char*>(encrypted.data()),
                        &out_size, in, plain.size());
  if (rc <= 0) return Error(VELQUOR_E_UNDERLYING_LIBRARY, "Cannot encrypt: error {}", rc);
  encrypted.resize(out_size);
  return Error::success();
}

}  // namespace libvelquor
