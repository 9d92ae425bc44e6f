#include "client/platform/instance_mutex.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>

std::string InstanceMutex::lockFilePath(const std::string& name) {
  // "Global\{guid}" names a machine-wide object elsewhere; here the file is named after the
  // part behind the namespace prefix, with characters unsafe in file names replaced.
  std::string base = name;
  if (auto pos = base.find_last_of('\\'); pos != std::string::npos) base = base.substr(pos + 1);
  for (char& c : base) {
    const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.';
    if (!safe) c = '_';
  }
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return QDir(dir)
      .filePath(QStringLiteral("velquor-%1.lock").arg(QString::fromStdString(base)))
      .toStdString();
}

InstanceMutex::InstanceMutex(const std::string& name) {
  handle_ = ::open(lockFilePath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (handle_ < 0) {
    owned_ = true;
    return;
  }
  // flock() locks die with the process, so a crashed instance leaves no stale lock behind.
  if (::flock(handle_, LOCK_EX | LOCK_NB) == 0) {
    owned_ = true;
  } else {
    owned_ = (errno != EWOULDBLOCK);
  }
}

InstanceMutex::~InstanceMutex() { release(); }

void InstanceMutex::release() {
  if (handle_ < 0) return;
  if (owned_) {
    ::flock(handle_, LOCK_UN);
    owned_ = false;
  }
  ::close(handle_);
  handle_ = -1;
}
