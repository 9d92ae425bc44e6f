/*
 * Seals and opens data under one random key kept in a file. The key is loaded on first use through
 * ready(), which remembers the outcome: after a failure seal() and open() return nothing and
 * error() gives the reason. A missing key file is created and then read back like an existing one,
 * so the key in use is the one on disk.
 */
#include "client/platform/linux/key_file_secret_store.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// write() may take only part of the data, so the rest is offered again. After a false return the
// file may hold part of the key and must be discarded.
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
  // Threads that come first together wait here for the one load. Afterwards ready_ and error_ no
  // longer change and need no lock; a failure therefore lasts as long as the object.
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
  // One line that names the file and says what is wrong with it.
  const auto fail = [&](const QString& what) {
    error_ = QStringLiteral("%1: %2; logins cannot be saved").arg(path, what);
    return false;
  };
  const auto failed_call = [&](const char* what, int code) {
    const bool permission = code == EACCES || code == EPERM || code == EROFS;
    return fail(QStringLiteral("%1 (%2)").arg(
        QString::fromLatin1(what), permission ? QStringLiteral("a permission problem")
                                              : QString::fromLocal8Bit(std::strerror(code))));
  };
  // The first round reads the key or creates it, the second reads what was created. If the file
  // has vanished again by then, the call fails instead of trying on.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Never through a link, and never waiting on a pipe put where the key should be.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      struct stat info {};
      // Asked of the open descriptor, not the path, so the checks below concern the very file the
      // key is read from.
      const bool stat_ok = ::fstat(fd, &info) == 0;
      // Kept because the reads and the close below may change errno.
      const int stat_errno = errno;
      std::size_t got = 0;
      while (stat_ok && S_ISREG(info.st_mode) && got < kKeySize) {
        const ssize_t n = ::read(fd, key_.data() + got, kKeySize - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
      }
      ::close(fd);
      if (!stat_ok) return failed_call("the key file cannot be read", stat_errno);
      if (S_ISDIR(info.st_mode))
        return fail(QStringLiteral("the key file is a folder, not a file"));
      if (!S_ISREG(info.st_mode)) return fail(QStringLiteral("the key file is not a regular file"));
      if (info.st_uid != ::geteuid()) {
        return fail(QStringLiteral("the key file belongs to another user (a permission problem)"));
      }
      // No bit for group or others may be set: 0640 & 077 leaves 040 and is refused, while 0600
      // and 0400 leave 0.
      if ((info.st_mode & 077) != 0) {
        return fail(QStringLiteral("the key file is open to other users, mode %1 instead of 0600 "
                                   "(a permission problem)")
                        .arg(info.st_mode & 0777, 4, 8, QLatin1Char('0')));
      }
      // `got` shows a file that is too short. One that is too long shows only in st_size, since
      // reading stops at kKeySize.
      if (got != kKeySize || info.st_size != static_cast<off_t>(kKeySize)) {
        return fail(QStringLiteral("the key file is damaged: %1 bytes instead of %2")
                        .arg(static_cast<qint64>(info.st_size))
                        .arg(kKeySize));
      }
      return true;
    }
    if (errno == ELOOP) return fail(QStringLiteral("the key file is a symbolic link, not a file"));
    if (errno != ENOENT) return failed_call("the key file cannot be read", errno);

    // Written aside and linked into place, so a reader never sees a half-written key and two
    // first starts agree on one key.
    SecretBox::Key fresh{};
    if (!SecretBox::random_key(fresh)) return fail(QStringLiteral("no random source for a key"));
    // The process id keeps two programs that start together from writing to the same temporary
    // file.
    const QByteArray temporary = native + ".tmp-" + QByteArray::number(::getpid());
    const int out =
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
      const int code = errno;
      SecretBox::wipe(fresh);
      return failed_call("the key file cannot be created", code);
    }
    // Synced before the link, so that the final name does not appear for a key whose bytes have
    // not reached the disk.
    const bool written = write_all(out, fresh.data(), fresh.size()) && ::fsync(out) == 0;
    ::close(out);
    SecretBox::wipe(fresh);
    // link() fails with EEXIST where rename() would replace the target, so a key already in place
    // is never overwritten and data sealed with it can still be opened.
    const bool linked = written && ::link(temporary.constData(), native.constData()) == 0;
    const int link_errno = errno;
    ::unlink(temporary.constData());
    // EEXIST is no failure: another start was first, and the next round reads its key.
    if (!linked && !(written && link_errno == EEXIST)) {
      return failed_call("the key file cannot be created", link_errno);
    }
    // Read back what is now in place (ours, or the one another start linked first).
  }
  return fail(QStringLiteral("the key file cannot be created"));
}

std::optional<QByteArray> KeyFileSecretStore::seal(const QByteArray& plain,
                                                   const QByteArray& context) {
  // Without a key the caller gets nullopt, never the plain bytes.
  if (!ready()) return std::nullopt;
  return SecretBox::seal(key_, plain, context);
}

std::optional<QByteArray> KeyFileSecretStore::open(const QByteArray& sealed,
                                                   const QByteArray& context) {
  if (!ready()) return std::nullopt;
  return SecretBox::open(key_, sealed, context);
}
