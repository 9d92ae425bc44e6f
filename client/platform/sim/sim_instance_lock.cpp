#include "client/platform/sim/sim_instance_lock.h"

#include <QDir>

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
  const QString path = lock_file_path(name);
  if (path.isEmpty()) {
    owned_ = true;  // no folder for a lock: counted as held, as a broken lock is
    return owned_;
  }
  file_ = std::make_unique<QLockFile>(path);
  // A lock left by a crashed instance is taken over at once.
  file_->setStaleLockTime(0);
  owned_ = file_->tryLock(0) || file_->error() == QLockFile::UnknownError;
  return owned_;
}

void SimInstanceLock::release() {
  if (file_ && owned_) file_->unlock();
  file_.reset();
  owned_ = false;
}
