/*
 * Checks sealing and opening of small secrets, first as one contract that two stores share, then
 * for what belongs to each store alone. The parameterised tests build a store through a factory
 * and put blocks through seal and open under a context string. The key file tests work on
 * secret.key in a temporary folder: they look at the file a first seal leaves there, or plant a
 * bad one before the store is built and expect a reason from error() and no sealed block. The last
 * test switches the simulated store's refusal on and off.
 */
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <memory>

#include <gtest/gtest.h>

#include "client/platform/linux/key_file_secret_store.h"
#include "client/platform/sim/sim_secret_store.h"

namespace {

// PrintTo is a friend so that gtest finds it by argument lookup and prints a failing parameter by
// its name instead of its raw bytes.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<SecretStore>(const QString& folder)> make;
  friend void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }
};

class SecretStoreTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  // A new folder for each test, so no key file carries over from one to the next. The simulated
  // store's factory ignores it.
  QTemporaryDir dir;
};

TEST_P(SecretStoreTest, SealOpenRoundTripAndDamage) {
  auto store = GetParam().make(dir.path());
  ASSERT_TRUE(store->error().isEmpty()) << store->error().toStdString();
  // The empty secret must open as an empty value, which is a different result from a refusal.
  for (const QByteArray& plain : {QByteArray(), QByteArray("x"),
                                  QByteArray("login-token-0123456789"), QByteArray(5000, '\0')}) {
    auto sealed = store->seal(plain, "ctx");
    ASSERT_TRUE(sealed);
    // Long enough that random bytes cannot hold it by chance.
    if (plain.size() >= 16) {
      EXPECT_FALSE(sealed->contains(plain));
    }
    EXPECT_EQ(store->open(*sealed, "ctx"), plain);
    // The context is bound into the block: sealed under "ctx", it does not open under another one.
    EXPECT_FALSE(store->open(*sealed, "other"));
    EXPECT_FALSE(store->open(sealed->left(sealed->size() - 1), "ctx"));
    QByteArray flipped = *sealed;
    // XOR with 1 always changes the byte, whatever it holds, so the copy is sure to differ from
    // the sealed block by one bit.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 1);
    EXPECT_FALSE(store->open(flipped, "ctx"));
  }
  EXPECT_FALSE(store->open(QByteArray(), "ctx"));
  EXPECT_FALSE(store->open(QByteArray(40, '\x01'), "ctx"));
}

TEST_P(SecretStoreTest, SealingTwiceGivesDifferentBlocks) {
  auto store = GetParam().make(dir.path());
  // Two refusals would compare equal, so this also fails if neither call seals.
  EXPECT_NE(store->seal("same", "ctx"), store->seal("same", "ctx"));
}

// The names become the tests' suffixes, as in SealOpenRoundTripAndDamage/KeyFile, so they must be
// unique and hold only letters, digits and underscores.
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
  // The mask drops the file type bits that st_mode also carries, leaving the permissions alone.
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
  // Owner-only permissions leave the five-byte size as the only thing wrong with this file.
  ASSERT_TRUE(damaged.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  for (const QString& folder : {dir.path(), QString()}) {
    KeyFileSecretStore store(folder);
    EXPECT_FALSE(store.error().isEmpty());
    EXPECT_FALSE(store.seal("x", "ctx"));
  }
}

// A key file the store cannot trust is named with what is wrong with it, and left as it is.
TEST(KeyFileSecretStoreTest, EachKeyFileProblemIsNamedAndTheFileKept) {
  struct Case {
    const char* name;
    std::function<void(const QString& key)> make;
    const char* problem;
    bool needs_root;
  };
  // The cases' lambdas hold this by reference, so it must outlive them. A failed ASSERT in it
  // leaves only the lambda; the calling test goes on.
  const auto write = [](const QString& key, const QByteArray& bytes, mode_t mode) {
    QFile file(key);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // The mode is set explicitly because the one a new file gets depends on the process's umask.
    ASSERT_EQ(::chmod(QFile::encodeName(key).constData(), mode), 0);
  };
  const Case cases[] = {
      {"wrong size", [&](const QString& key) { write(key, "short", 0600); },
       "the key file is damaged: 5 bytes instead of 32", false},
      {"too long", [&](const QString& key) { write(key, QByteArray(33, 'k'), 0600); },
       "the key file is damaged: 33 bytes instead of 32", false},
      {"open to others", [&](const QString& key) { write(key, QByteArray(32, 'k'), 0640); },
       "the key file is open to other users, mode 0640 instead of 0600 (a permission problem)",
       false},
      {"a folder", [](const QString& key) { ASSERT_TRUE(QDir().mkdir(key)); },
       "the key file is a folder, not a file", false},
      {"a symbolic link",
       [&](const QString& key) {
         // The target would pass as a key file itself, with 32 bytes and mode 0600, so only the
         // link can be the reason.
         write(key + ".real", QByteArray(32, 'k'), 0600);
         ASSERT_TRUE(QFile::link(key + ".real", key));
       },
       "the key file is a symbolic link, not a file", false},
      {"a pipe", [](const QString& key) { ASSERT_EQ(::mkfifo(QFile::encodeName(key), 0600), 0); },
       "the key file is not a regular file", false},
      {"of another user",
       [&](const QString& key) {
         write(key, QByteArray(32, 'k'), 0600);
         ASSERT_EQ(::chown(QFile::encodeName(key).constData(), 65534, 65534), 0);
       },
       "the key file belongs to another user (a permission problem)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needs_root && ::geteuid() != 0) {
      // GTEST_SKIP would end the whole test here; this leaves out one case and goes on.
      std::cout << "[ SKIPPED  ] " << c.name << ": needs root to make a file of another user\n";
      continue;
    }
    QTemporaryDir dir;
    const QString key = QDir(dir.path()).filePath("secret.key");
    c.make(key);
    struct stat before {};
    // lstat looks at the link itself, where stat would follow it to its target.
    ASSERT_EQ(::lstat(QFile::encodeName(key).constData(), &before), 0);

    KeyFileSecretStore store(dir.path());
    // The reason is there once the store is built, before any seal.
    EXPECT_EQ(store.error(), key + ": " + c.problem + "; logins cannot be saved");
    EXPECT_FALSE(store.seal("x", "ctx"));

    struct stat after {};
    ASSERT_EQ(::lstat(QFile::encodeName(key).constData(), &after), 0);
    // The whole mode is compared, type bits included, so a pipe or link replaced by a plain file
    // would show.
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_uid, before.st_uid);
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
  // A block sealed before the refusal opens again after it.
  EXPECT_EQ(store.open(*sealed, "ctx"), QByteArray("x"));
}

}  // namespace
