#include "libvelquor/webservice/rsa_public_key.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <boost/numeric/conversion/cast.hpp>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace libvelquor {

RsaPublicKey::RsaPublicKey(const void* pem, size_t size) {
  const int length = boost::numeric_cast<int32_t>(size);
  try {
    bio = BIO_new_mem_buf(pem, length);
    if (bio == nullptr) throw std::runtime_error("Cannot allocate BIO memory buffer.");
    key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    if (key == nullptr) throw std::runtime_error("Bad public key.");
    encrypt_context = EVP_PKEY_CTX_new(key, nullptr);
    if (encrypt_context == nullptr) throw std::runtime_error("Cannot create encryption context.");
    const int init = EVP_PKEY_encrypt_init(encrypt_context);
    if (init == -2) {
      throw std::runtime_error("The operation is not supported by the public key algorithm.");
    }
    if (init <= 0) {
      throw std::runtime_error("Cannot initialize encryption context due to unknown error.");
    }
    if (EVP_PKEY_CTX_set_rsa_padding(encrypt_context, RSA_PKCS1_OAEP_PADDING) <= 0) {
      throw std::runtime_error("Cannot set padding");
    }
    if (EVP_PKEY_CTX_set_rsa_oaep_md(encrypt_context, EVP_sha256()) <= 0) {
      throw std::runtime_error("Cannot set digest algorithm.");
    }
  } catch (...) {
    release();
    throw;
  }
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
  if (rc <= 0) return Error("Cannot compute size of encrypted data: error {}", std::to_string(rc));
  encrypted.resize(out_size);
  rc = EVP_PKEY_encrypt(encrypt_context, reinterpret_cast<unsigned char*>(encrypted.data()),
                        &out_size, in, plain.size());
  if (rc <= 0) return Error("Cannot encrypt: error {}", std::to_string(rc));
  encrypted.resize(out_size);
  return Error::success();
}

}  // namespace libvelquor
