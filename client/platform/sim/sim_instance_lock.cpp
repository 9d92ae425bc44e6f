#include "client/platform/sim/sim_instance_lock.h"

#include <QDir>
#include <QFileInfo>

#include "client/platform/private_runtime_folder.h"

QString SimInstanceLock::lock_file_path(const std::string& name) {
  QString base = QString::fromStdString(name);
  base = base.mid(base.lastIndexOf(QLatin1Char('\\')) + 1);
  for (QChar& c : base) {
    if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_')) {
      c = QLatin1Char('_');
    }
  }
  const QString dir = private_runtime_folder();
  if (dir.isEmpty()) return QString();
  return QDir(dir).filePath(QStringLiteral("velquor-sim-%1.lock").arg(base));
}

std::string SimInstanceLock::server_path(const std::string& server_name) const {
  const QString dir = private_runtime_folder();
  if (dir.isEmpty()) return std::string();
  return QDir(dir)
      .filePath(QStringLiteral("velquor-sim-%1").arg(QString::fromStdString(server_name)))
      .toStdString();
}

SimInstanceLock::SimInstanceLock() = default;

SimInstanceLock::~SimInstanceLock() { release(); }

bool SimInstanceLock::acquire(const std::string& name) {
  release();
  setup_error_.clear();
  const QString path = lock_file_path(name);
  if (path.isEmpty()) {
    setup_error_ = "no private runtime folder for the lock";
    owned_ = true;  // no folder for a lock: counted as held, as a broken lock is
    return owned_;
  }
  // A folder (or anything else) in the lock file's place reads as a lock that another instance
  // holds, forever: it is a lock that cannot be set up.
  if (const QFileInfo info(path); info.exists() && !info.isFile()) {
    setup_error_ = "cannot open the lock file " + path.toStdString() + ": it is not a file";
    owned_ = true;
    return owned_;
  }
  file_ = std::make_unique<QLockFile>(path);
  // A lock left by a crashed instance is taken over at once.
  file_->setStaleLockTime(0);
  owned_ = file_->tryLock(0);
  if (!owned_ && file_->error() != QLockFile::LockFailedError) {
    setup_error_ = "cannot open the lock file " + path.toStdString();
    owned_ = true;
  }
  return owned_;
}

void SimInstanceLock::release() {
  if (file_ && owned_) file_->unlock();
  file_.reset();
  owned_ = false;
}
