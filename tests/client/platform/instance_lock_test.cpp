#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "client/platform/linux/file_instance_lock.h"
#include "client/platform/sim/sim_instance_lock.h"

namespace {

std::string unique_lock_name() {
  return "Global\\{" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + "}";
}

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
    auto again = make();
    EXPECT_FALSE(again->acquire(name));
  }
  first->release();
  EXPECT_FALSE(first->owned());
  first->release();  // harmless twice
  auto next = make();
  EXPECT_TRUE(next->acquire(name));
  next.reset();
  auto after_destruction = make();
  EXPECT_TRUE(after_destruction->acquire(name)) << "destruction releases the lock";
}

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
  const std::string name = "Global\\{40a0c09c-965f-4cc1-9c33-27055e8d75c4}";
  const QString runtime = QDir(QString::fromUtf8(qgetenv("XDG_RUNTIME_DIR"))).absolutePath();
  const QFileInfo system(QString::fromStdString(FileInstanceLock::lock_file_path(name)));
  const QFileInfo sim(SimInstanceLock::lock_file_path(name));
  EXPECT_EQ(system.absolutePath(), runtime);
  EXPECT_EQ(system.fileName().toStdString(), "velquor-_40a0c09c-965f-4cc1-9c33-27055e8d75c4_.lock");
  EXPECT_EQ(sim.absolutePath(), runtime);
  EXPECT_EQ(sim.fileName().toStdString(),
            "velquor-sim-_40a0c09c-965f-4cc1-9c33-27055e8d75c4_.lock");
}

}  // namespace
