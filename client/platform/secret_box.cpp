/*
 * Packs a secret into one self-contained block and unpacks it with the same key and context. seal
 * writes the version, nonce, cipher text and tag in that order, and open reads them at the same
 * offsets, so the two must change together. Both return nothing on failure, and CipherContext
 * frees the cipher state on every return path.
 */
#include "client/platform/secret_box.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>

namespace {

constexpr std::uint8_t kFormatVersion = 1;
// This is GCM's default nonce length in OpenSSL, so no call sets the length.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

struct CipherContext {
  CipherContext() : ctx(EVP_CIPHER_CTX_new()) {}
  ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
  CipherContext(const CipherContext&) = delete;
  CipherContext& operator=(const CipherContext&) = delete;
  EVP_CIPHER_CTX* ctx;
};

}  // namespace

std::optional<QByteArray> SecretBox::seal(const Key& key, const QByteArray& plain,
                                          const QByteArray& context) {
  // GCM adds no padding: a 20-byte secret gives 1 + 12 + 20 + 16 = 49 bytes.
  QByteArray sealed(1 + kNonceSize + plain.size() + kTagSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(sealed.data());
  out[0] = kFormatVersion;
  unsigned char* nonce = out + 1;
  unsigned char* cipher_text = nonce + kNonceSize;
  // Each block needs a fresh nonce: repeating one under the same key breaks GCM's secrecy and
  // authentication.
  if (RAND_bytes(nonce, kNonceSize) != 1) return std::nullopt;

  CipherContext cipher;
  int length = 0;
  // The update with a null output feeds in the context, which must precede the text. The block
  // does not store it.
  if (!cipher.ctx ||
      EVP_EncryptInit_ex(cipher.ctx, EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
      EVP_EncryptUpdate(cipher.ctx, nullptr, &length,
                        reinterpret_cast<const unsigned char*>(context.constData()),
                        static_cast<int>(context.size())) != 1 ||
      EVP_EncryptUpdate(cipher.ctx, cipher_text, &length,
                        reinterpret_cast<const unsigned char*>(plain.constData()),
                        static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(cipher.ctx, cipher_text + length, &length) != 1 ||
      EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, cipher_text + plain.size()) !=
          1) {
    return std::nullopt;
  }
  return sealed;
}

std::optional<QByteArray> SecretBox::open(const Key& key, const QByteArray& sealed,
                                          const QByteArray& context) {
  // The minimum is 29 bytes, an empty secret; this also keeps cipher_size from going negative.
  if (sealed.size() < 1 + kNonceSize + kTagSize) return std::nullopt;
  const auto* in = reinterpret_cast<const unsigned char*>(sealed.constData());
  if (in[0] != kFormatVersion) return std::nullopt;
  const unsigned char* nonce = in + 1;
  const unsigned char* cipher_text = nonce + kNonceSize;
  const int cipher_size = static_cast<int>(sealed.size()) - 1 - kNonceSize - kTagSize;
  QByteArray plain(cipher_size, '\0');
  auto* out = reinterpret_cast<unsigned char*>(plain.data());

  CipherContext cipher;
  int length = 0;
  unsigned char tag[kTagSize];
  std::memcpy(tag, cipher_text + cipher_size, kTagSize);
  // The final call checks the tag, so the tag must be set before it, and the decrypted bytes are
  // returned only once it succeeds.
  if (!cipher.ctx ||
      EVP_DecryptInit_ex(cipher.ctx, EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
      EVP_DecryptUpdate(cipher.ctx, nullptr, &length,
                        reinterpret_cast<const unsigned char*>(context.constData()),
                        static_cast<int>(context.size())) != 1 ||
      EVP_DecryptUpdate(cipher.ctx, out, &length, cipher_text, cipher_size) != 1 ||
      EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) != 1 ||
      EVP_DecryptFinal_ex(cipher.ctx, out + length, &length) != 1) {
    return std::nullopt;
  }
  return plain;
}

bool SecretBox::random_key(Key& key) {
  return RAND_bytes(key.data(), static_cast<int>(key.size())) == 1;
}

// Unlike a plain memset, OPENSSL_cleanse is not optimised away when the key is not read again.
void SecretBox::wipe(Key& key) { OPENSSL_cleanse(key.data(), key.size()); }
