/*
 * Makes, loads and keeps an RSA key and uses it to decrypt and sign through OpenSSL's EVP
 * interface. Both constructors end in write_public_key(), so an object that exists has its key and
 * the PEM text of the public half. kept() tries to read the file first and makes a pair only if
 * none could be opened, then settles races between processes by the link step. The object owns
 * key_ and frees it in the destructor.
 */
#include "tools/testbed/rsa_key_pair.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace velquor_testbed {

RsaKeyPair::RsaKeyPair(int bits) : key_(EVP_RSA_gen(static_cast<unsigned int>(bits))) {
  if (key_ == nullptr) throw std::runtime_error("RSA key generation failed");
  write_public_key();
}

RsaKeyPair::RsaKeyPair(EVP_PKEY* key) : key_(key) { write_public_key(); }

namespace {

// The RSA private key in the PEM file at `path`; nullptr when there is no such file.
EVP_PKEY* read_key_file(const std::string& path) {
  // A file that exists but cannot be opened also gives nullptr; kept() then makes a pair, finds
  // the name taken at link() and throws after the second read.
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  EVP_PKEY* key = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
  std::fclose(file);
  if (key == nullptr || EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
    EVP_PKEY_free(key);
    throw std::runtime_error("the key file " + path + " holds no RSA private key");
  }
  return key;
}

}  // namespace

std::unique_ptr<RsaKeyPair> RsaKeyPair::kept(const std::string& path) {
  if (EVP_PKEY* key = read_key_file(path)) return std::unique_ptr<RsaKeyPair>(new RsaKeyPair(key));
  // The new pair is written whole to a file of its own beside `path` and then linked to `path`,
  // which fails if the name exists: a reader never sees half a key, and of testbeds started at
  // once with the same file the first to link wins and the others take its pair.
  auto made = std::make_unique<RsaKeyPair>();
  std::string written_path = path + ".XXXXXX";
  // umask belongs to the whole process, so the old mask is put back straight after the file is
  // made. mkstemp replaces the six X's in written_path, which from then on names the real file.
  const mode_t before = ::umask(077);
  const int descriptor = ::mkstemp(written_path.data());
  ::umask(before);
  FILE* file = descriptor >= 0 ? ::fdopen(descriptor, "wb") : nullptr;
  if (file == nullptr) {
    if (descriptor >= 0) {
      ::close(descriptor);
      std::remove(written_path.c_str());
    }
    throw std::runtime_error("cannot write the key file " + path);
  }
  const bool written =
      PEM_write_PrivateKey(file, made->key_, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  // fclose writes out what is still buffered, so its failure counts as a failed write. It stands
  // first in the condition so that the file is closed in either case.
  if (std::fclose(file) != 0 || !written) {
    std::remove(written_path.c_str());
    throw std::runtime_error("cannot write the key file " + path);
  }
  if (::link(written_path.c_str(), path.c_str()) == 0) {
    std::remove(written_path.c_str());
    return made;
  }
  if (errno == EEXIST) {
    std::remove(written_path.c_str());
    if (EVP_PKEY* key = read_key_file(path))
      return std::unique_ptr<RsaKeyPair>(new RsaKeyPair(key));
    throw std::runtime_error("cannot read the key file " + path);
  }
  // A file system without hard links: the whole file is moved into place instead.
  if (::rename(written_path.c_str(), path.c_str()) == 0) return made;
  std::remove(written_path.c_str());
  throw std::runtime_error("cannot write the key file " + path);
}

void RsaKeyPair::write_public_key() {
  BIO* bio = BIO_new(BIO_s_mem());
  if (bio == nullptr || PEM_write_bio_PUBKEY(bio, key_) != 1) {
    BIO_free(bio);
    // A constructor that throws does not run its destructor, so the key is released here.
    EVP_PKEY_free(key_);
    throw std::runtime_error("Cannot write the RSA public key");
  }
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  // The bytes belong to the BIO and must be copied before it is freed.
  public_key_pem_.assign(data, static_cast<size_t>(size));
  BIO_free(bio);
}

RsaKeyPair::~RsaKeyPair() { EVP_PKEY_free(key_); }

std::optional<std::string> RsaKeyPair::decrypt(const std::string& ciphertext) const {
  EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key_, nullptr);
  if (context == nullptr) return std::nullopt;
  std::optional<std::string> result;
  const auto* in = reinterpret_cast<const unsigned char*>(ciphertext.data());
  size_t size = 0;
  if (EVP_PKEY_decrypt_init(context) > 0 &&
      EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_OAEP_PADDING) > 0 &&
      EVP_PKEY_CTX_set_rsa_oaep_md(context, EVP_sha256()) > 0 &&
      EVP_PKEY_decrypt(context, nullptr, &size, in, ciphertext.size()) > 0) {
    std::string plain(size, '\0');
    if (EVP_PKEY_decrypt(context, reinterpret_cast<unsigned char*>(plain.data()), &size, in,
                         ciphertext.size()) > 0) {
      // The sizing call gave an upper bound for the buffer; the second call sets size to the real
      // length.
      plain.resize(size);
      result = std::move(plain);
    }
  }
  EVP_PKEY_CTX_free(context);
  return result;
}

std::string RsaKeyPair::sign(const std::string& data) const {
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  std::string signature;
  size_t size = 0;
  if (context && EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, key_) > 0 &&
      EVP_DigestSign(context, nullptr, &size, reinterpret_cast<const unsigned char*>(data.data()),
                     data.size()) > 0) {
    signature.resize(size);
    if (EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(data.data()), data.size()) > 0) {
      signature.resize(size);
    } else {
      signature.clear();
    }
  }
  EVP_MD_CTX_free(context);
  // A failure in any step above leaves the signature empty, so this one test covers them.
  if (signature.empty()) throw std::runtime_error("RSA signing failed");
  return signature;
}

}  // namespace velquor_testbed
