#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "client/platform/linux/key_file_secret_store.h"
#include "client/platform/sim/sim_secret_store.h"

namespace {

struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<SecretStore>(const QString& folder)> make;
  friend void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }
};

class SecretStoreTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  QTemporaryDir dir;
};

TEST_P(SecretStoreTest, SealOpenRoundTripAndDamage) {
  auto store = GetParam().make(dir.path());
  ASSERT_TRUE(store->error().isEmpty()) << store->error().toStdString();
  for (const QByteArray& plain : {QByteArray(), QByteArray("x"),
                                  QByteArray("login-token-0123456789"), QByteArray(5000, '\0')}) {
    auto sealed = store->seal(plain, "ctx");
    ASSERT_TRUE(sealed);
    // Long enough that random bytes cannot hold it by chance.
    if (plain.size() >= 16) EXPECT_FALSE(sealed->contains(plain));
    EXPECT_EQ(store->open(*sealed, "ctx"), plain);
    EXPECT_FALSE(store->open(*sealed, "other"));
    EXPECT_FALSE(store->open(sealed->left(sealed->size() - 1), "ctx"));
    QByteArray flipped = *sealed;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 1);
    EXPECT_FALSE(store->open(flipped, "ctx"));
  }
  EXPECT_FALSE(store->open(QByteArray(), "ctx"));
  EXPECT_FALSE(store->open(QByteArray(40, '\x01'), "ctx"));
}

TEST_P(SecretStoreTest, SealingTwiceGivesDifferentBlocks) {
  auto store = GetParam().make(dir.path());
  EXPECT_NE(store->seal("same", "ctx"), store->seal("same", "ctx"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SecretStoreTest,
    ::testing::Values(StoreKind{"KeyFile",
                                [](const QString& folder) {
                                  return std::make_unique<KeyFileSecretStore>(folder);
                                }},
                      StoreKind{"Sim",
                                [](const QString&) { return std::make_unique<SimSecretStore>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyFileSecretStoreTest, KeyFileIsMadeOnFirstUseOwnerOnlyAndShared) {
  QTemporaryDir dir;
  const QString key_path = QDir(dir.path()).filePath("secret.key");
  KeyFileSecretStore store(dir.path());
  EXPECT_FALSE(QFile::exists(key_path)) << "building the store touches nothing";
  const auto sealed = store.seal("shared", "ctx");
  ASSERT_TRUE(sealed);
  struct stat info {};
  ASSERT_EQ(::stat(key_path.toLocal8Bit().constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, 32);
  // The same key file gives the same key to a second store.
  KeyFileSecretStore again(dir.path());
  EXPECT_EQ(again.open(*sealed, "ctx"), QByteArray("shared"));
}

TEST(KeyFileSecretStoreTest, DamagedOrMissingFolderRefusesWithAReason) {
  QTemporaryDir dir;
  QFile damaged(QDir(dir.path()).filePath("secret.key"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("short");
  damaged.close();
  ASSERT_TRUE(damaged.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  for (const QString& folder : {dir.path(), QString()}) {
    KeyFileSecretStore store(folder);
    EXPECT_FALSE(store.error().isEmpty());
    EXPECT_FALSE(store.seal("x", "ctx"));
  }
}

TEST(SimSecretStoreTest, RefusesWhenTold) {
  SimSecretStore store;
  const auto sealed = store.seal("x", "ctx");
  store.refuse = true;
  EXPECT_FALSE(store.seal("x", "ctx"));
  EXPECT_FALSE(store.open(*sealed, "ctx"));
  EXPECT_EQ(store.error(), "refused");
  store.refuse = false;
  EXPECT_EQ(store.open(*sealed, "ctx"), QByteArray("x"));
}

}  // namespace
