#include "client/platform/linux/file_instance_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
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
  handle_ =
      path.empty() ? -1 : ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (handle_ < 0) {
    setup_error_ =
        path.empty()
            ? "no private runtime folder for the lock" +
                  (folder_error.isEmpty() ? std::string() : " (" + folder_error.toStdString() + ")")
            : "cannot open the lock file " + path + ": " + std::strerror(errno);
    owned_ = true;
    return owned_;
  }
  if (::flock(handle_, LOCK_EX | LOCK_NB) == 0) {
    owned_ = true;
    return owned_;
  }
  // A lock that fails for another reason than a holder counts as held, but is not.
  owned_ = (errno != EWOULDBLOCK);
  ::close(handle_);
  handle_ = -1;
  return owned_;
}

void FileInstanceLock::release() {
  if (handle_ < 0) {
    owned_ = false;
    return;
  }
  if (owned_) ::flock(handle_, LOCK_UN);
  owned_ = false;
  ::close(handle_);
  handle_ = -1;
}
