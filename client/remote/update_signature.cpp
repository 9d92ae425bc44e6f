/*
 * Verifies a detached signature over a file with OpenSSL. The path overload opens the file and
 * passes it on to the device overload, which parses the PEM key, hashes the content piece by piece
 * and compares the signature once the end is reached. The first step that fails ends the check
 * with false.
 */
#include "client/remote/update_signature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <QFile>
#include <memory>

QByteArray built_in_update_key() {
  return QByteArrayLiteral(
      "-----BEGIN PUBLIC KEY-----\n"
      "MIIBojANBgkqhkiG9w0BAQEFAAOCAY8AMIIBigKCAYEAjT2kV9PaTtkpwgeCTZNM\n"
      "FlYGzi9aANsIeMt+em0QFtYKtVNOGPcIZkVDDg1xRQaQjIwGSlYa0TAQDeBsA7N3\n"
      "j8h4DIB93iFDqCns5e22JC3JcgMyxvZDT6gXNfXYP827iBRvxLD6PlYABCz8LUNK\n"
      "baC3yDJG0byoiSmeyjOexC6gUU8Z++TMqHc722u7ADJB5awXCp/ZSW6KerXzyA5p\n"
      "n3hHx4uL5my/CGH5Cubq/3NDKwyuEqNkfNfT8/g2/ZfYY/fhjIHVtZHifDntXFZB\n"
      "KqqiYO6wutTn9eDPQiYzRUfoix6sJZFmxrJWKzYj+TlAqVPfF174LpPfp+BZIDDI\n"
      "+Uwg8jfKCc/Wol97Qs5kaTLmUcNna8gyV7iMyJK0yUmYUoF91eyNQtBTJ+EA7tEt\n"
      "8BxOH0n6pFbT7qUbjZJZLNpM6Au+aou0CGYiHLLKagks02Jd/1VR1nnHjtUAGvBc\n"
      "VyOjwC/grqsV2kM7qcQLngy8c5nO8NTp5W9lU5i3kaHZAgMBAAE=\n"
      "-----END PUBLIC KEY-----\n");
}

bool verify_update_signature(const QString& file_path, const QByteArray& signature,
                             const QByteArray& public_key_pem, QString* error) {
  QFile file(file_path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  return verify_update_signature(file, signature, public_key_pem, error);
}

bool verify_update_signature(QIODevice& file, const QByteArray& signature,
                             const QByteArray& public_key_pem, QString* error) {
  // Returns false itself, so a failing step can set the reason and leave in one statement; a null
  // `error` loses the reason, not the result.
  auto fail = [error](const QString& reason) {
    if (error) *error = reason;
    return false;
  };
  // The BIO reads the caller's bytes in place, so `public_key_pem` has to outlive it.
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(
      BIO_new_mem_buf(public_key_pem.constData(), static_cast<int>(public_key_pem.size())),
      BIO_free);
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
  if (!key) return fail(QStringLiteral("the update key does not read"));
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                  EVP_MD_CTX_free);
  // No padding is set, so an RSA key gets OpenSSL's default, PKCS #1 v1.5.
  if (!context ||
      EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) <= 0) {
    return fail(QStringLiteral("the signature check cannot start"));
  }
  while (!file.atEnd()) {
    const QByteArray piece = file.read(64 * 1024);
    // An empty piece before the end is a read error; without this check the loop could turn
    // forever.
    if (piece.isEmpty() && !file.atEnd()) return fail(file.errorString());
    if (EVP_DigestVerifyUpdate(context.get(), piece.constData(), piece.size()) <= 0) {
      return fail(QStringLiteral("the signature check failed"));
    }
  }
  // A mismatch gives 0 and other errors may give a negative value, so the test is for exactly 1.
  if (EVP_DigestVerifyFinal(context.get(),
                            reinterpret_cast<const unsigned char*>(signature.constData()),
                            signature.size()) != 1) {
    return fail(QStringLiteral("the signature does not match"));
  }
  return true;
}
