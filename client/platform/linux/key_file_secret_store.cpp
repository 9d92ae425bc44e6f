#include "client/platform/linux/key_file_secret_store.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr std::uint8_t kFormatVersion = 1;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

QString system_error(const char* what, const QString& path) {
  return QStringLiteral("%1 %2: %3")
      .arg(QString::fromLatin1(what), path, QString::fromLocal8Bit(std::strerror(errno)));
}

bool write_all(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

struct CipherContext {
  CipherContext() : ctx(EVP_CIPHER_CTX_new()) {}
  ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
  EVP_CIPHER_CTX* ctx;
};

class UnavailableSecretStore : public SecretStore {
 public:
  explicit UnavailableSecretStore(QString error) : error_(std::move(error)) {}
  std::optional<QByteArray> seal(const QByteArray&, const QByteArray&) override { return {}; }
  std::optional<QByteArray> open(const QByteArray&, const QByteArray&) override { return {}; }
  QString error() const override { return error_; }

 private:
  QString error_;
};

}  // namespace

KeyFileSecretStore::KeyFileSecretStore(const QString& folder) {
  ready_ = load_or_create(QDir(folder).filePath(QString::fromLatin1(kKeyFileName)));
}

KeyFileSecretStore::~KeyFileSecretStore() { OPENSSL_cleanse(key_.data(), key_.size()); }

bool KeyFileSecretStore::load_or_create(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
      struct stat info {};
      const bool stat_ok = ::fstat(fd, &info) == 0;
      std::size_t got = 0;
      while (stat_ok && got < kKeySize) {
        const ssize_t n = ::read(fd, key_.data() + got, kKeySize - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
      }
      ::close(fd);
      if (!stat_ok || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        error_ = QStringLiteral("Key file %1 is not a regular file of this user").arg(path);
        return false;
      }
      if ((info.st_mode & 077) != 0) {
        error_ = QStringLiteral("Key file %1 is readable by other users").arg(path);
        return false;
      }
      if (got != kKeySize || info.st_size != static_cast<off_t>(kKeySize)) {
        error_ = QStringLiteral("Key file %1 is damaged").arg(path);
        return false;
      }
      return true;
    }
    if (errno != ENOENT) {
      error_ = system_error("Cannot read key file", path);
      return false;
    }

    // Written aside and linked into place, so a reader never sees a half-written key and two
    // first starts agree on one key.
    std::array<std::uint8_t, kKeySize> fresh{};
    if (RAND_bytes(fresh.data(), static_cast<int>(fresh.size())) != 1) {
      error_ = QStringLiteral("No random source for the key file");
      return false;
    }
    const QByteArray temporary = native + ".tmp-" + QByteArray::number(::getpid());
    const int out =
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
      error_ = system_error("Cannot create key file", path);
      OPENSSL_cleanse(fresh.data(), fresh.size());
      return false;
    }
    const bool written = write_all(out, fresh.data(), fresh.size()) && ::fsync(out) == 0;
    ::close(out);
    OPENSSL_cleanse(fresh.data(), fresh.size());
    const bool linked = written && ::link(temporary.constData(), native.constData()) == 0;
    const int link_errno = errno;
    ::unlink(temporary.constData());
    if (!linked && !(written && link_errno == EEXIST)) {
      errno = link_errno;
      error_ = system_error("Cannot create key file", path);
      return false;
    }
    // Read back what is now in place (ours, or the one another start linked first).
  }
  error_ = QStringLiteral("Cannot create key file %1").arg(path);
  return false;
}

std::optional<QByteArray> KeyFileSecretStore::seal(const QByteArray& plain,
                                                   const QByteArray& context) {
  if (!ready_) return std::nullopt;
  QByteArray sealed(1 + kNonceSize + plain.size() + kTagSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(sealed.data());
  out[0] = kFormatVersion;
  unsigned char* nonce = out + 1;
  unsigned char* cipher_text = nonce + kNonceSize;
  if (RAND_bytes(nonce, kNonceSize) != 1) return std::nullopt;

  CipherContext cipher;
  int length = 0;
  if (!cipher.ctx ||
      EVP_EncryptInit_ex(cipher.ctx, EVP_aes_256_gcm(), nullptr, key_.data(), nonce) != 1 ||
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

std::optional<QByteArray> KeyFileSecretStore::open(const QByteArray& sealed,
                                                   const QByteArray& context) {
  if (!ready_ || sealed.size() < 1 + kNonceSize + kTagSize) return std::nullopt;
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
  if (!cipher.ctx ||
      EVP_DecryptInit_ex(cipher.ctx, EVP_aes_256_gcm(), nullptr, key_.data(), nonce) != 1 ||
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

std::shared_ptr<SecretStore> make_secret_store(const QString& data_folder) {
  auto store = std::make_shared<KeyFileSecretStore>(data_folder);
  if (!store->error().isEmpty()) return std::make_shared<UnavailableSecretStore>(store->error());
  return store;
}
