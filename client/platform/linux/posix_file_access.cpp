/*
 * Examines, creates, restricts and replaces files directly through POSIX calls, on paths encoded
 * by QFile. The methods share no state, and each turns a failed call into its own result: a text
 * where the caller gave a place for one, or just false when replacing. New files are created
 * exclusively, and a replacement is written in full under the temporary name before one rename
 * puts it in place.
 */
#include "client/platform/linux/posix_file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>

namespace {

QString error_text(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// AT_EACCESS checks with the effective ids, which also decide what open() allows; the plain call
// would use the real ones.
bool may(const QByteArray& path, int mode) {
  return ::faccessat(AT_FDCWD, path.constData(), mode, AT_EACCESS) == 0;
}

}  // namespace

FileFacts PosixFileAccess::inspect(const QString& path) const {
  FileFacts facts;
  const QByteArray native = QFile::encodeName(path);
  struct stat info {};
  if (::lstat(native.constData(), &info) != 0) {
    // A path that does not exist, or that runs through something that is no folder, is an answer
    // and not an error.
    if (errno != ENOENT && errno != ENOTDIR) facts.error = error_text(errno);
    return facts;
  }
  if (S_ISREG(info.st_mode)) {
    facts.kind = FileFacts::Kind::regular;
  } else if (S_ISDIR(info.st_mode)) {
    facts.kind = FileFacts::Kind::folder;
  } else if (S_ISLNK(info.st_mode)) {
    facts.kind = FileFacts::Kind::symlink;
  } else {
    facts.kind = FileFacts::Kind::other;
  }
  facts.size = static_cast<std::int64_t>(info.st_size);
  facts.owned_by_user = info.st_uid == ::geteuid();
  // Mode 0600 passes, 0640 does not.
  facts.private_to_user = (info.st_mode & 077) == 0;
  // faccessat() follows links and would describe the target, so a link keeps the default answers.
  if (facts.kind != FileFacts::Kind::symlink) {
    // A folder is only of use with search permission beside read or write.
    const int search = facts.kind == FileFacts::Kind::folder ? X_OK : 0;
    facts.readable = may(native, R_OK | search);
    facts.writable = may(native, W_OK | search);
  }
  return facts;
}

bool PosixFileAccess::create_private_file(const QString& path, QString* error) {
  if (error) error->clear();
  const QByteArray native = QFile::encodeName(path);
  const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        S_IRUSR | S_IWUSR);
  if (fd < 0) {
    // An existing file gives false with an empty error, which lets the caller tell it from a real
    // failure.
    if (errno != EEXIST && error) *error = error_text(errno);
    return false;
  }
  // The mode given to open() passes through the umask, which can only take bits away.
  ::fchmod(fd, S_IRUSR | S_IWUSR);
  ::close(fd);
  return true;
}

// Takes away what group and others may do and keeps the owner's rights: 0644 becomes 0600, 0755
// becomes 0700. Check and change use one descriptor, so both concern the same file.
bool PosixFileAccess::make_private(const QString& path, QString* error) {
  if (error) error->clear();
  const QByteArray native = QFile::encodeName(path);
  // Without O_NONBLOCK, opening a FIFO would wait for a writer before its type could be checked.
  const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = error_text(errno);
    return false;
  }
  struct stat info {};
  bool done = ::fstat(fd, &info) == 0;
  if (!done) {
    if (error) *error = error_text(errno);
  } else if (!S_ISREG(info.st_mode)) {
    done = false;
    if (error) *error = QStringLiteral("not a regular file");
  } else if (::fchmod(fd, info.st_mode & 0700) != 0) {
    done = false;
    if (error) *error = error_text(errno);
  }
  ::close(fd);
  return done;
}

bool PosixFileAccess::replace_file(const QString& target, const QByteArray& bytes,
                                   const QString& temporary) {
  const QByteArray native_target = QFile::encodeName(target);
  const QByteArray native_temporary = QFile::encodeName(temporary);
  mode_t mode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
  struct stat info {};
  if (::stat(native_target.constData(), &info) == 0) {
    // A file marked read-only keeps its content, whoever the program runs as.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    // The new file takes over the old one's permissions; with no old file the mode stays 0644.
    mode = info.st_mode & 07777;
  }
  // Whatever lies at the temporary name (a link to somewhere else, a file left over) goes; the
  // new file is created there or nothing is written.
  if (::unlink(native_temporary.constData()) != 0 && errno != ENOENT) return false;
  const int fd = ::open(native_temporary.constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return false;
  // Set on the descriptor, because the mode given to open() is narrower and subject to the umask.
  bool written = ::fchmod(fd, mode) == 0;
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (written && left > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    // A write that makes no progress counts as failed, or the loop might never end.
    if (n <= 0) {
      written = false;
      break;
    }
    data += n;
    left -= n;
  }
  // The data must reach the disk before the rename, or a crash could leave the target's name on
  // incomplete content.
  if (written) written = ::fsync(fd) == 0;
  // close() can still report a write error.
  if (::close(fd) != 0) written = false;
  // rename() works only within one file system, so the temporary name must lie on the target's.
  if (!written || ::rename(native_temporary.constData(), native_target.constData()) != 0) {
    ::unlink(native_temporary.constData());
    return false;
  }
  return true;
}
