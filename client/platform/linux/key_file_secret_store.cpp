#include "client/platform/linux/key_file_secret_store.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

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

}  // namespace

KeyFileSecretStore::KeyFileSecretStore(const QString& folder) : folder_(folder) {}

bool KeyFileSecretStore::ready() const {
  std::call_once(loaded_, [this] {
    if (folder_.isEmpty()) {
      error_ = QStringLiteral("No folder for the key file");
      return;
    }
    ready_ = load_or_create(QDir(folder_).filePath(QString::fromLatin1(kKeyFileName)));
  });
  return ready_;
}

QString KeyFileSecretStore::error() const {
  ready();
  return error_;
}

KeyFileSecretStore::~KeyFileSecretStore() { SecretBox::wipe(key_); }

bool KeyFileSecretStore::load_or_create(const QString& path) const {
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
    SecretBox::Key fresh{};
    if (!SecretBox::random_key(fresh)) {
      error_ = QStringLiteral("No random source for the key file");
      return false;
    }
    const QByteArray temporary = native + ".tmp-" + QByteArray::number(::getpid());
    const int out =
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
      error_ = system_error("Cannot create key file", path);
      SecretBox::wipe(fresh);
      return false;
    }
    const bool written = write_all(out, fresh.data(), fresh.size()) && ::fsync(out) == 0;
    ::close(out);
    SecretBox::wipe(fresh);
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
  if (!ready()) return std::nullopt;
  return SecretBox::seal(key_, plain, context);
}

std::optional<QByteArray> KeyFileSecretStore::open(const QByteArray& sealed,
                                                   const QByteArray& context) {
  if (!ready()) return std::nullopt;
  return SecretBox::open(key_, sealed, context);
}
