/*
 * Makes a settings database and key file in a temporary folder, damages them in a chosen way and
 * compares the lines check_storage returns with the text expected. A test does its damage, calls
 * reopen() so that the damaged files are opened anew, and then calls check(). The storage has to
 * be open for check() and sql(), and closed before a test writes into the database file itself.
 * Hashes taken before and after show that the files kept their bytes.
 */
#include "client/settings/storage_check.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "client/platform/linux/key_file_secret_store.h"
#include "client/platform/linux/posix_file_access.h"
#include "client/settings/disk_storage.h"
#include "tests/client/support/log_capture.h"

namespace {

// A missing or unreadable file gives an empty array, while even an empty file gives 32 bytes; the
// caller uses this to tell an absent key from a present one.
QByteArray file_hash(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Problems that do not depend on who runs the program (those are checked on the real program
// as an unprivileged user): each is one line naming the file, and checking changes nothing.
class StorageCheckTest : public ::testing::Test, public WithoutLog {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    reopen();  // makes the file and the key
    // Tests start with the storage closed, so they can delete or replace its file; one that needs
    // it open calls reopen() itself.
    storage.reset();
  }

  void reopen() {
    storage.reset();
    secrets = std::make_shared<KeyFileSecretStore>(dir.path());
    storage = std::make_unique<DiskStorage>();
    QString error;
    ASSERT_TRUE(storage->open(QDir(dir.path()), error, secrets)) << error.toStdString();
  }

  QStringList check() {
    PosixFileAccess files;
    return check_storage(QDir(dir.path()), *storage, files, *secrets);
  }

  // SQLite runs one statement per exec(), so a DROP and the CREATE after it are two calls.
  void sql(const QString& statement) {
    auto database = storage->database.lock();
    QSqlQuery query(*database);
    ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
  }

  QString path(const char* name) const { return QDir(dir.path()).filePath(name); }

  // Declared first and so destroyed last: the storage closes its file before the folder is
  // removed.
  QTemporaryDir dir;
  std::shared_ptr<KeyFileSecretStore> secrets;
  std::unique_ptr<DiskStorage> storage;
};

TEST_F(StorageCheckTest, SoundFilesHaveNoProblems) {
  reopen();
  EXPECT_EQ(check().join('\n').toStdString(), "");
}

TEST_F(StorageCheckTest, EachProblemIsOneLineNamingTheFile) {
  const QString db = path("storage.db");
  const QString key = path("secret.key");
  struct Case {
    const char* name;
    std::function<void()> damage;  // with the storage open
    QStringList lines;
  };
  const std::vector<Case> cases = {
      {"table with other columns",
       [&] {
         sql("DROP TABLE state__text");
         sql("CREATE TABLE state__text (name TEXT, other TEXT)");
       },
       {db + ": the settings table state__text has the columns (name, other) instead of (name, "
             "value); its settings will not be saved"}},
      {"two tables without columns of their own",
       [&] {
         sql("DROP TABLE routes__integer");
         sql("CREATE TABLE routes__integer (a)");
         sql("DROP TABLE user_blob");
         sql("CREATE TABLE user_blob (value BLOB, key TEXT)");
       },
       {db + ": the settings table routes__integer has the columns (a) instead of (name, value); "
             "its settings will not be saved",
        db + ": the settings table user_blob has the columns (value, key) instead of (name, "
             "value); its settings will not be saved"}},
      {"key of the wrong size",
       [&] {
         QFile file(key);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
         file.write("short");
         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
       },
       {key + ": the key file is damaged: 5 bytes instead of 32; logins cannot be saved"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Nothing of the last case's damage may be left for this one.
    QFile::remove(db);
    QFile::remove(key);
    reopen();
    c.damage();
    reopen();  // the key is read afresh
    // Taken after the reopening, so that what opening writes is not laid to the check.
    const QByteArray db_before = file_hash(db);
    const QByteArray key_before = file_hash(key);
    EXPECT_EQ(check().join('\n').toStdString(), c.lines.join('\n').toStdString());
    EXPECT_EQ(file_hash(db), db_before);
    // A missing key is made on first use; one that exists is never touched.
    if (!key_before.isEmpty()) {
      EXPECT_EQ(file_hash(key), key_before);
    }
  }
}

TEST_F(StorageCheckTest, AFileWithTablesOfAnotherShapeIsReportedAndLeftAsItIs) {
  // Another program's database that happens to hold a table of a settings table's name.
  const QString db = path("storage.db");
  QFile::remove(db);
  {
    // The block ends the query and this handle before removeDatabase(), which needs the connection
    // to be out of use.
    auto other = QSqlDatabase::addDatabase("QSQLITE", "foreign");
    other.setDatabaseName(db);
    ASSERT_TRUE(other.open());
    QSqlQuery query(other);
    ASSERT_TRUE(query.exec("CREATE TABLE general__integer (id INTEGER, payload BLOB)"));
    ASSERT_TRUE(query.exec("INSERT INTO general__integer VALUES (1, x'00')"));
    other.close();
  }
  QSqlDatabase::removeDatabase("foreign");
  // Here the hash comes before reopen(): opening the file must leave it unchanged too, not just
  // checking it.
  const QByteArray before = file_hash(db);
  reopen();
  const QStringList problems = check();
  ASSERT_EQ(problems.size(), 2) << problems.join('\n').toStdString();
  EXPECT_EQ(problems[0].toStdString(),
            (db + ": the settings table general__integer has the columns (id, payload) instead of "
                  "(name, value); its settings will not be saved")
                .toStdString());
  EXPECT_TRUE(problems[1].startsWith(db + ": not this program's settings file as it stands, so "
                                          "nothing was added to it"))
      << problems[1].toStdString();
  EXPECT_EQ(storage->general.window_size.value(), -1) << "its settings read their defaults";
  EXPECT_FALSE(storage->general.window_size.set_value(800));
  // Closed before hashing, so a write made on closing would show as well.
  storage.reset();
  EXPECT_EQ(file_hash(db), before) << "nothing in the file was changed";
}

TEST_F(StorageCheckTest, DamagedPagesAreNamed) {
  reopen();
  int page = 0;
  int page_size = 0;
  {
    auto database = storage->database.lock();
    QSqlQuery query(*database);
    ASSERT_TRUE(query.exec("SELECT rootpage FROM sqlite_master WHERE name = 'state__integer'"));
    ASSERT_TRUE(query.next());
    page = query.value(0).toInt();
    ASSERT_TRUE(query.exec("PRAGMA page_size"));
    ASSERT_TRUE(query.next());
    page_size = query.value(0).toInt();
  }
  storage.reset();
  {
    QFile file(path("storage.db"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // SQLite numbers its pages from 1: page 5 of 4096 bytes each begins at 4 * 4096 = 16384. The
    // cast makes the product 64 bits wide.
    ASSERT_TRUE(file.seek(static_cast<qint64>(page - 1) * page_size));
    // A table's root page begins with its b-tree header, so this table cannot be read, while the
    // file's own header on page 1 stays whole and the file can still be opened.
    file.write(QByteArray(64, '\xA5'));
  }
  reopen();
  const QStringList lines = check();
  ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines[0].startsWith(path("storage.db") + ": the settings file is damaged ("))
      << lines[0].toStdString();
}

}  // namespace
