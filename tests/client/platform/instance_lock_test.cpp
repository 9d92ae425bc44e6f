/*
 * Holds the file-based lock and its simulated counterpart to the same InstanceLock behaviour,
 * through a parameterised fixture that builds fresh locks of the kind under test. Several lock
 * objects in one process stand for several program instances; what they share is the lock name and
 * the file it maps to in the runtime folder. The checks keep owned() and held() apart, since a
 * lock that could not be set up reports the first but not the second. The plain tests cover file
 * names, clean-up and setup errors, which need the concrete classes' static path functions.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "client/platform/linux/file_instance_lock.h"
#include "client/platform/sim/sim_instance_lock.h"

namespace {

// A new UUID for each call keeps tests that run side by side, or files left by an earlier run,
// from contending for the same lock.
std::string unique_lock_name() {
  return "Global\\{" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + "}";
}

// One kind of lock as a test parameter. It carries a factory rather than a lock because a test
// needs several rivals of the same kind; PrintTo lets googletest show the kind by its name.
struct LockKind {
  const char* name;
  std::function<std::unique_ptr<InstanceLock>()> make;
  friend void PrintTo(const LockKind& kind, std::ostream* out) { *out << kind.name; }
};

class InstanceLockTest : public ::testing::TestWithParam<LockKind> {
 protected:
  std::unique_ptr<InstanceLock> make() const { return GetParam().make(); }
};

TEST_P(InstanceLockTest, SecondHolderIsNotOwnerUntilTheFirstReleases) {
  const std::string name = unique_lock_name();
  auto first = make();
  EXPECT_FALSE(first->owned()) << "nothing is held before acquire";
  EXPECT_TRUE(first->acquire(name));
  EXPECT_TRUE(first->owned());
  {
    auto second = make();
    EXPECT_FALSE(second->acquire(name));
    EXPECT_FALSE(second->owned());
  }
  EXPECT_TRUE(first->owned()) << "a second instance ending does not release the first's lock";
  {
    // Asks a third lock because first->owned() alone could be a stale flag: the refusal shows that
    // the lock itself survived the end of the second holder.
    auto again = make();
    EXPECT_FALSE(again->acquire(name));
  }
  first->release();
  EXPECT_FALSE(first->owned());
  first->release();  // harmless twice
  auto next = make();
  EXPECT_TRUE(next->acquire(name));
  // Destroyed without a call to release(), so the next acquire depends on the destructor alone.
  next.reset();
  auto after_destruction = make();
  EXPECT_TRUE(after_destruction->acquire(name)) << "destruction releases the lock";
}

// Both locks are held at the same time, which would fail if a kind ignored the name and used one
// lock for everything.
TEST_P(InstanceLockTest, LocksOfOtherNamesAreIndependent) {
  auto first = make();
  auto second = make();
  EXPECT_TRUE(first->acquire(unique_lock_name()));
  EXPECT_TRUE(second->acquire(unique_lock_name()));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, InstanceLockTest,
    ::testing::Values(LockKind{"File", [] { return std::make_unique<FileInstanceLock>(); }},
                      LockKind{"Sim", [] { return std::make_unique<SimInstanceLock>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InstanceLockFiles, LiveInTheRuntimeFolderAndApart) {
  // Fixed rather than unique, so that the file names can be spelled out below: the part up to the
  // backslash is dropped, each brace becomes an underscore and the hyphens stay.
  const std::string name = "Global\\{40a0c09c-965f-4cc1-9c33-27055e8d75c4}";
  // Needs XDG_RUNTIME_DIR to be set: an empty value would make this the current folder.
  const QString runtime = QDir(QString::fromUtf8(qgetenv("XDG_RUNTIME_DIR"))).absolutePath();
  const QFileInfo system(QString::fromStdString(FileInstanceLock::lock_file_path(name)));
  const QFileInfo sim(SimInstanceLock::lock_file_path(name));
  EXPECT_EQ(system.absolutePath(), runtime);
  EXPECT_EQ(system.fileName().toStdString(), "velquor-_40a0c09c-965f-4cc1-9c33-27055e8d75c4_.lock");
  EXPECT_EQ(sim.absolutePath(), runtime);
  EXPECT_EQ(sim.fileName().toStdString(),
            "velquor-sim-_40a0c09c-965f-4cc1-9c33-27055e8d75c4_.lock");

  // Each activation socket lies beside its lock; the simulated one never takes the other's name.
  EXPECT_EQ(FileInstanceLock().server_path("VelquorInstanceServer"),
            QDir(runtime).filePath("VelquorInstanceServer").toStdString());
  EXPECT_EQ(SimInstanceLock().server_path("VelquorInstanceServer"),
            QDir(runtime).filePath("velquor-sim-VelquorInstanceServer").toStdString());
}

// A holder that lets go leaves no lock file behind in the runtime folder; a file a crashed holder
// left (there, unlocked) is taken over, and goes with its new holder's release.
TEST(InstanceLockFiles, ReleaseLeavesNoFileAndACrashedHoldersFileIsTaken) {
  const std::string name = unique_lock_name();
  const QString path = QString::fromStdString(FileInstanceLock::lock_file_path(name));
  const QString simPath = SimInstanceLock::lock_file_path(name);
  struct Case {
    const char* kind;
    std::function<std::unique_ptr<InstanceLock>()> make;
    QString path;
  };
  const Case cases[] = {{"File", [] { return std::make_unique<FileInstanceLock>(); }, path},
                        {"Sim", [] { return std::make_unique<SimInstanceLock>(); }, simPath}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto holder = c.make();
    ASSERT_TRUE(holder->acquire(name));
    EXPECT_TRUE(QFileInfo::exists(c.path));
    // The refused rival is a temporary that is destroyed at the end of this statement, while the
    // holder still has the lock.
    EXPECT_FALSE(c.make()->acquire(name)) << "held while its file stands";
    holder->release();
    EXPECT_FALSE(QFileInfo::exists(c.path)) << "released";
    // The assignment destroys the released lock before the new one acquires, so the old destructor
    // cannot touch the new holder's file.
    holder = c.make();
    ASSERT_TRUE(holder->acquire(name));
    holder.reset();
    EXPECT_FALSE(QFileInfo::exists(c.path)) << "destroyed";
  }
  // An empty file that nobody has locked imitates the leftover. Acquiring must depend on the lock
  // on the file, not on whether the file exists.
  QFile left(path);
  ASSERT_TRUE(left.open(QIODevice::WriteOnly));
  left.close();
  FileInstanceLock next;
  EXPECT_TRUE(next.acquire(name)) << "a crashed holder's file holds nothing";
  EXPECT_TRUE(next.held());
  next.release();
  EXPECT_FALSE(QFileInfo::exists(path));
}

// Only a lock that is really held may clear what a crashed holder left; one that could not be
// set up lets the program start but is not held.
TEST_P(InstanceLockTest, HeldOnlyWhenReallyLocked) {
  const std::string name = unique_lock_name();
  auto first = make();
  EXPECT_FALSE(first->held());
  ASSERT_TRUE(first->acquire(name));
  EXPECT_TRUE(first->held());
  auto second = make();
  EXPECT_FALSE(second->acquire(name));
  EXPECT_FALSE(second->held());
  first->release();
  EXPECT_FALSE(first->held());

  // No private runtime folder at all: counted as held, but not held, and no socket path.
  const QByteArray session = qgetenv("XDG_RUNTIME_DIR");
  const QByteArray temporary = qgetenv("TMPDIR");
  QTemporaryDir dir;
  // A plain file cannot serve as a folder or contain one, and this holds even for root, whom
  // missing permissions would not stop.
  QFile blocker(dir.filePath("file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // Every folder the runtime folder could be is a file, or inside one.
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(blocker.fileName()));
  qputenv("TMPDIR", QFile::encodeName(blocker.fileName()));
  // Only EXPECT is used until the variables are restored: a failing ASSERT would return at once
  // and leave later tests in this process without a runtime folder.
  auto broken = make();
  EXPECT_TRUE(broken->acquire(unique_lock_name()));
  EXPECT_TRUE(broken->owned());
  EXPECT_FALSE(broken->held());
  EXPECT_NE(broken->setup_error().find("no private runtime folder"), std::string::npos)
      << broken->setup_error();
  EXPECT_EQ(broken->server_path("VelquorInstanceServer"), "");
  qputenv("XDG_RUNTIME_DIR", session);
  qputenv("TMPDIR", temporary);
  // Asked after the other lock failed, so this also shows that a setup error belongs to one lock
  // object and is not shared.
  EXPECT_EQ(first->setup_error(), "") << "a lock that works has no setup error";
}

// A folder where the lock file belongs: the lock cannot be set up, and says where and why.
TEST(InstanceLockFiles, AFolderInThePlaceOfTheLockFileIsASetupError) {
  const std::string name = unique_lock_name();
  struct Kind {
    const char* name;
    std::unique_ptr<InstanceLock> lock;
    QString path;
  };
  Kind kinds[] = {
      {"File", std::make_unique<FileInstanceLock>(),
       QString::fromStdString(FileInstanceLock::lock_file_path(name))},
      {"Sim", std::make_unique<SimInstanceLock>(), SimInstanceLock::lock_file_path(name)},
  };
  for (Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // Creates a folder at the exact path of the lock file, so the runtime folder itself is usable
    // and only the file cannot be opened.
    ASSERT_TRUE(QDir().mkpath(kind.path));
    EXPECT_TRUE(kind.lock->acquire(name)) << "counted as held, as before";
    EXPECT_FALSE(kind.lock->held());
    EXPECT_NE(kind.lock->setup_error().find(kind.path.toStdString()), std::string::npos)
        << kind.lock->setup_error();
    // The lock goes first, so its destructor still runs with the folder in place; the folder is
    // then removed so that nothing stays in the runtime folder.
    kind.lock.reset();
    QDir(kind.path).removeRecursively();
  }
}

}  // namespace
