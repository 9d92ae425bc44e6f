#include "client/platform/linux/file_instance_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

#include <cstring>

#include "client/platform/private_runtime_folder.h"

std::string FileInstanceLock::lock_file_path(const std::string& name, QString* folder_error) {
  // "Global\{guid}" names a machine-wide object elsewhere; here the file is named after the
  // part behind the namespace prefix, with characters unsafe in file names replaced.
  std::string base = name;
  if (auto pos = base.find_last_of('\\'); pos != std::string::npos) base = base.substr(pos + 1);
  for (char& c : base) {
    const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.';
    if (!safe) c = '_';
  }
  const QString dir = private_runtime_folder(folder_error);
  if (dir.isEmpty()) return std::string();
  return QDir(dir)
      .filePath(QStringLiteral("velquor-%1.lock").arg(QString::fromStdString(base)))
      .toStdString();
}

std::string FileInstanceLock::server_path(const std::string& server_name) const {
  const QString dir = private_runtime_folder();
  if (dir.isEmpty()) return std::string();
  return QDir(dir).filePath(QString::fromStdString(server_name)).toStdString();
}

FileInstanceLock::~FileInstanceLock() { release(); }

bool FileInstanceLock::acquire(const std::string& name) {
  release();
  setup_error_.clear();
  QString folder_error;
  const std::string path = lock_file_path(name, &folder_error);
  if (path.empty()) {
    setup_error_ =
        "no private runtime folder for the lock" +
        (folder_error.isEmpty() ? std::string() : " (" + folder_error.toStdString() + ")");
    owned_ = true;
    return owned_;
  }
  // A holder removes its file as it lets go, while it still holds it: a lock taken on a file that
  // is no longer at the path (opened just before the holder removed it) is no lock, and is taken
  // again on the path's new file.
  for (int attempt = 0; attempt < 8; ++attempt) {
    handle_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (handle_ < 0) {
      setup_error_ = "cannot open the lock file " + path + ": " + std::strerror(errno);
      owned_ = true;
      return owned_;
    }
    if (::flock(handle_, LOCK_EX | LOCK_NB) != 0) {
      // A lock that fails for another reason than a holder counts as held, but is not.
      owned_ = (errno != EWOULDBLOCK);
      ::close(handle_);
      handle_ = -1;
      return owned_;
    }
    struct stat held {};
    struct stat named {};
    if (::fstat(handle_, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      path_ = path;
      owned_ = true;
      return owned_;
    }
    ::close(handle_);
    handle_ = -1;
  }
  // The path's file kept changing under the lock: another instance comes and goes.
  owned_ = false;
  return owned_;
}

void FileInstanceLock::release() {
  if (handle_ < 0) {
    owned_ = false;
    return;
  }
  if (owned_) {
    // Removed while still held, so whoever opened it meanwhile sees it gone once it locks.
    if (!path_.empty()) ::unlink(path_.c_str());
    ::flock(handle_, LOCK_UN);
  }
  owned_ = false;
  path_.clear();
  ::close(handle_);
  handle_ = -1;
}
