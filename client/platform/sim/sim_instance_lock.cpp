#include "client/platform/sim/sim_instance_lock.h"

#include <QDir>
#include <QStandardPaths>

QString SimInstanceLock::lock_file_path(const std::string& name) {
  QString base = QString::fromStdString(name);
  base = base.mid(base.lastIndexOf(QLatin1Char('\\')) + 1);
  for (QChar& c : base) {
    if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_')) {
      c = QLatin1Char('_');
    }
  }
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return QDir(dir).filePath(QStringLiteral("velquor-sim-%1.lock").arg(base));
}

SimInstanceLock::SimInstanceLock() = default;

SimInstanceLock::~SimInstanceLock() { release(); }

bool SimInstanceLock::acquire(const std::string& name) {
  release();
  file_ = std::make_unique<QLockFile>(lock_file_path(name));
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
