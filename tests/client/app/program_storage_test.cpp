// The real program on damaged but openable settings, run as a user that file modes apply to (as
// root: a child under the "nobody" user, so the cases run in CI). Each problem is one line on the
// standard error, whether or not a log exists, and in the log when it does, naming the file and
// saying what is wrong; the program starts anyway and never changes the user's file.
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <functional>

#include <gtest/gtest.h>

#include "tests/client/app/program_fixture.h"

namespace {

using velquor_program_test::AppProgram;
using velquor_program_test::wait_for_file_text;

// A path's type, mode, owner and bytes (a folder's names): what "unchanged" compares.
QString fingerprint(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return QStringLiteral("missing");
  QString text = QStringLiteral("%1 %2").arg(info.st_mode, 0, 8).arg(info.st_uid);
  if (S_ISDIR(info.st_mode)) {
    text += QLatin1Char(' ') +
            QDir(path)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .join(QLatin1Char(','));
  } else if (S_ISLNK(info.st_mode)) {
    text += QLatin1Char(' ') + QFile::symLinkTarget(path);
  } else if (S_ISREG(info.st_mode)) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
      text += QLatin1Char(' ') +
              QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
    }
  }
  return text;
}

void set_mode(const QString& path, mode_t mode) {
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

void write_file(const QString& path, const QByteArray& bytes, mode_t mode) {
  QFile::remove(path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  set_mode(path, mode);
}

// Runs SQL on the settings file the way another program would.
void run_sql(const QString& path, const QStringList& statements) {
  const QString name = QUuid::createUuid().toString();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    for (const QString& statement : statements) {
      QSqlQuery query(db);
      ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

// Spoils the page that holds a settings table: SQLite still opens the file, its check does not
// pass.
void damage_table_page(const QString& path, const QString& table) {
  int page = 0;
  int page_size = 0;
  const QString name = QUuid::createUuid().toString();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(
        QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(table)));
    ASSERT_TRUE(query.next());
    page = query.value(0).toInt();
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA page_size")));
    ASSERT_TRUE(query.next());
    page_size = query.value(0).toInt();
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
  ASSERT_GT(page, 1);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.seek(static_cast<qint64>(page - 1) * page_size));
  file.write(QByteArray(64, '\xA5'));
}

class AppProgramStorage : public AppProgram {
 protected:
  void SetUp() override {
    user = velquor_program_test::unprivileged_account();
    make_home(user);
    // A first, sound run makes the settings file and the key.
    start(first, {"--logging"});
    ASSERT_TRUE(wait_for_file_text(logPath(), "libvelquor version: ").contains("libvelquor"))
        << first.readAllStandardError().toStdString();
    const QString error = QString::fromUtf8(first.readAllStandardError());
    stop(first);
    EXPECT_FALSE(error.contains("cannot be written")) << error.toStdString();
    EXPECT_FALSE(error.contains("damaged")) << error.toStdString();
    QFile::remove(logPath());
    ASSERT_TRUE(QFile::exists(storage()));
    ASSERT_TRUE(QFile::exists(key()));
  }

  QString storage() const { return dataFolder() + "/storage.db"; }
  QString key() const { return dataFolder() + "/secret.key"; }

  velquor_program_test::Account user;
};

TEST_F(AppProgramStorage, EachProblemIsOneLineAndNoFileChanges) {
  const QString table = QStringLiteral("general__integer");
  struct Case {
    const char* name;
    std::function<void()> damage;
    QString path;         // the file that is named, and must stay as it is
    const char* problem;  // what is said about it
    bool needs_root;      // only root can make the case (a file of another user)
  };
  const std::vector<Case> cases = {
      {"settings file read-only", [&] { set_mode(storage(), 0400); }, storage(),
       "the settings file cannot be written (a permission problem)", false},
      {"data folder read-only", [&] { set_mode(dataFolder(), 0500); }, dataFolder(),
       "the data folder cannot be written (a permission problem)", false},
      {"damaged pages", [&] { damage_table_page(storage(), table); }, storage(),
       "the settings file is damaged", false},
      {"table with other columns",
       [&] {
         run_sql(storage(),
                 {"DROP TABLE " + table, "CREATE TABLE " + table + " (key TEXT, number INTEGER)"});
       },
       storage(),
       "the settings table general__integer has the columns (key, number) instead of (name, "
       "value)",
       false},
      {"key of the wrong size",
       [&] {
         write_file(key(), "short", 0600);
         velquor_program_test::give(key(), user);
       },
       key(), "the key file is damaged: 5 bytes instead of 32", false},
      {"key readable by others", [&] { set_mode(key(), 0644); }, key(),
       "the key file is open to other users, mode 0644 instead of 0600 (a permission problem)",
       false},
      {"key unreadable", [&] { set_mode(key(), 0000); }, key(),
       "the key file cannot be read (a permission problem)", false},
      {"key is a folder",
       [&] {
         QFile::remove(key());
         QDir().mkdir(key());
         velquor_program_test::give(key(), user);
       },
       key(), "the key file is a folder, not a file", false},
      {"key is a symbolic link",
       [&] {
         QFile::rename(key(), key() + ".real");
         QFile::link(key() + ".real", key());
         velquor_program_test::give(key(), user);
       },
       key(), "the key file is a symbolic link, not a file", false},
      {"key of another user",
       [&] {
         set_mode(key(), 0644);
         velquor_program_test::give(key(), velquor_program_test::this_account());
       },
       key(), "the key file belongs to another user (a permission problem)", true},
  };
  // The pristine files, restored before each case.
  const QString pristine = home.path() + "/pristine";
  ASSERT_TRUE(QDir().mkpath(pristine));
  ASSERT_TRUE(QFile::copy(storage(), pristine + "/storage.db"));
  ASSERT_TRUE(QFile::copy(key(), pristine + "/secret.key"));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needs_root && ::geteuid() != 0) {
      std::cout << "[ SKIPPED  ] " << c.name << ": needs root to make a file of another user\n";
      continue;
    }
    // Back to the sound files.
    set_mode(dataFolder(), 0700);
    QFile::remove(key());
    QDir(key()).removeRecursively();
    QFile::remove(key() + ".real");
    QFile::remove(storage());
    ASSERT_TRUE(QFile::copy(pristine + "/storage.db", storage()));
    ASSERT_TRUE(QFile::copy(pristine + "/secret.key", key()));
    set_mode(storage(), 0600);
    set_mode(key(), 0600);
    velquor_program_test::give_tree(dataFolder(), user);

    c.damage();
    const QString before = fingerprint(c.path);
    const QString line = c.path + ": " + c.problem;

    QProcess process;
    start(process, {"--logging"});
    QString error;
    ASSERT_TRUE(waitForError(process, line, error)) << error.toStdString();
    // The program starts all the same.
    const QString log = wait_for_file_text(logPath(), "RHI backend: ");
    EXPECT_TRUE(log.contains("RHI backend: ")) << error.toStdString();
    EXPECT_EQ(process.state(), QProcess::Running);
    stop(process);
    error += QString::fromUtf8(process.readAllStandardError());

    EXPECT_EQ(error.count("Velquor: " + line), 1) << error.toStdString();
    EXPECT_EQ(log.count(line), 1) << log.toStdString();
    EXPECT_EQ(fingerprint(c.path), before) << "the user's file stays as it was";
    QFile::remove(logPath());
  }
}

// The settings file is never opened through a link, and only its user may read it, or the log.
TEST_F(AppProgramStorage, ALinkedSettingsFileIsRefusedAndAnOpenOneMadePrivate) {
  const QString real = home.path() + "/elsewhere.db";
  ASSERT_TRUE(QFile::rename(storage(), real));
  ASSERT_TRUE(QFile::link(real, storage()));
  velquor_program_test::give(storage(), user);
  const QString before = fingerprint(real);
  {
    QProcess process;
    start(process, {"--logging"});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_NE(process.exitCode(), 0);
    const QString error = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(error.contains("Velquor: Cannot open disk storage: Cannot open `" + storage() +
                               "`: it is a symbolic link"))
        << error.toStdString();
    EXPECT_EQ(fingerprint(real), before) << "nothing was done where the link leads";
  }

  QFile::remove(storage());
  ASSERT_TRUE(QFile::rename(real, storage()));
  set_mode(storage(), 0644);
  QProcess process;
  start(process, {"--logging"});
  const QString log = wait_for_file_text(logPath(), "RHI backend: ");
  EXPECT_TRUE(log.contains("it is now the user's alone")) << log.toStdString();
  stop(process);
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(storage()).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(QFile::encodeName(logPath()).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Without a log the lines still reach the standard error.
TEST_F(AppProgramStorage, ProblemsReachTheStandardErrorWithoutALog) {
  set_mode(storage(), 0400);
  QProcess process;
  start(process, {});
  QString error;
  const QString line = storage() + ": the settings file cannot be written (a permission problem)";
  EXPECT_TRUE(waitForError(process, line, error)) << error.toStdString();
  stop(process);
  EXPECT_FALSE(QFile::exists(logPath()));
}

}  // namespace
