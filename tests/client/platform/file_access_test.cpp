#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QFileInfo>

#include <gtest/gtest.h>

#include "client/platform/linux/posix_file_access.h"
#include "client/platform/private_runtime_folder.h"
#include "tests/client/support/unprivileged_user.h"

namespace {

using Kind = FileFacts::Kind;

void make_file(const QString& path, mode_t mode) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("12345");
  file.close();
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

mode_t mode_of(const QString& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
  return info.st_mode & 07777;
}

TEST(PosixFileAccess, TellsWhatAPathIsWithoutFollowingLinks) {
  QTemporaryDir dir;
  const QString file = dir.filePath("file");
  const QString open = dir.filePath("open");
  const QString link = dir.filePath("link");
  const QString fifo = dir.filePath("fifo");
  make_file(file, 0600);
  make_file(open, 0644);
  ASSERT_TRUE(QFile::link(file, link));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  struct Case {
    QString path;
    Kind kind;
    bool is_private;
  };
  const Case cases[] = {
      {file, Kind::regular, true},
      {open, Kind::regular, false},
      {dir.path(), Kind::folder, true},
      {link, Kind::symlink, false},
      {fifo, Kind::other, true},
      {dir.filePath("missing"), Kind::missing, false},
      {dir.filePath("file/below-a-file"), Kind::missing, false},
  };
  PosixFileAccess files;
  ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const FileFacts facts = files.inspect(c.path);
    EXPECT_EQ(facts.kind, c.kind);
    EXPECT_TRUE(facts.error.isEmpty()) << facts.error.toStdString();
    if (c.kind == Kind::missing) continue;
    EXPECT_TRUE(facts.owned_by_user);
    if (c.kind != Kind::symlink) {
      EXPECT_EQ(facts.private_to_user, c.is_private);
    }
    if (c.kind == Kind::regular || c.kind == Kind::folder) {
      EXPECT_TRUE(facts.readable);
      EXPECT_TRUE(facts.writable);
    }
  }
  EXPECT_EQ(files.inspect(file).size, 5);
}

// Root may write anything, so what this user may do is seen from a child that drops to "nobody"
// (or, run as another user, directly).
TEST(PosixFileAccess, WhatThisUserMayDoFollowsModesAndOwners) {
  // Under /tmp itself, so that the other user can reach it.
  QTemporaryDir dir(QStringLiteral("/tmp/velquor-file-access-XXXXXX"));
  ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
  const QString read_only = dir.filePath("read-only");
  const QString private_file = dir.filePath("private");
  const QString closed_folder = dir.filePath("closed");
  make_file(read_only, 0444);
  make_file(private_file, 0600);
  ASSERT_TRUE(QDir().mkdir(closed_folder));
  ::chmod(QFile::encodeName(closed_folder).constData(), 0555);

  // Bits of the child's exit status: each check that came out as expected.
  const auto checks = [&](bool dropped) {
    PosixFileAccess files;
    int good = 0;
    const FileFacts ro = files.inspect(read_only);
    good |= (ro.readable && !ro.writable) << 0;
    const FileFacts pf = files.inspect(private_file);
    good |= (dropped ? (!pf.readable && !pf.writable && !pf.owned_by_user)
                     : (pf.readable && pf.writable && pf.owned_by_user))
            << 1;
    const FileFacts cf = files.inspect(closed_folder);
    good |= (cf.readable && !cf.writable) << 2;
    return good;
  };
  const bool dropped = ::geteuid() == 0;  // else the private file is this user's own
  const int result = velquor_test::run_unprivileged([&] { return checks(dropped); });
  EXPECT_EQ(result, 7) << "read-only file " << (result & 1) << ", private file of another user "
                       << ((result >> 1) & 1) << ", closed folder " << ((result >> 2) & 1);
}

TEST(PosixFileAccess, PrivateFilesAreMadeForTheUserAloneAndNothingIsReplaced) {
  QTemporaryDir dir;
  PosixFileAccess files;
  const QString path = dir.filePath("storage.db");
  const mode_t old_mask = ::umask(0);
  QString error;
  const bool created = files.create_private_file(path, &error);
  ::umask(old_mask);
  ASSERT_TRUE(created) << error.toStdString();
  EXPECT_EQ(mode_of(path), 0600u) << "not widened by an open umask";
  EXPECT_EQ(QFileInfo(path).size(), 0);

  make_file(path, 0640);  // the user's own file, as it is
  EXPECT_FALSE(files.create_private_file(path, &error));
  EXPECT_TRUE(error.isEmpty()) << "an existing file is no error";
  EXPECT_EQ(mode_of(path), 0640u);
  EXPECT_EQ(QFileInfo(path).size(), 5);

  // A link where the file should be is not followed.
  const QString target = dir.filePath("elsewhere");
  ASSERT_TRUE(QFile::link(target, dir.filePath("linked.db")));
  EXPECT_FALSE(files.create_private_file(dir.filePath("linked.db"), &error));
  EXPECT_FALSE(QFile::exists(target));

  EXPECT_FALSE(files.create_private_file(dir.filePath("missing/storage.db"), &error));
  EXPECT_FALSE(error.isEmpty());
}

// The lock and the activation socket live in a folder only this user can enter: the session's,
// Qt's stand-in for it, or, when someone else has put something there, a folder of our own.
TEST(PrivateRuntimeFolder, SessionFolderOrAFolderOfOurOwn) {
  const QByteArray session = qgetenv("XDG_RUNTIME_DIR");
  const QByteArray temporary = qgetenv("TMPDIR");
  QTemporaryDir dir;
  const QString tmp = dir.filePath("tmp");
  ASSERT_TRUE(QDir().mkpath(tmp));
  const QString not_a_folder = dir.filePath("not-a-folder");
  make_file(not_a_folder, 0600);
  const passwd* user = ::getpwuid(::geteuid());
  ASSERT_NE(user, nullptr);
  const QString qt_stand_in = QDir(tmp).filePath(QStringLiteral("runtime-%1").arg(user->pw_name));
  const QString own = QDir(tmp).filePath(QStringLiteral("velquor-%1").arg(::geteuid()));

  EXPECT_EQ(private_runtime_folder(), QDir(QString::fromUtf8(session)).absolutePath());

  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(not_a_folder));
  qputenv("TMPDIR", QFile::encodeName(tmp));
  QString error;
  EXPECT_EQ(private_runtime_folder(&error), qt_stand_in) << error.toStdString();

  // Qt's stand-in taken by a file: a folder of our own, made for this user alone.
  QDir(qt_stand_in).removeRecursively();
  make_file(qt_stand_in, 0644);
  EXPECT_EQ(private_runtime_folder(&error), own) << error.toStdString();
  EXPECT_EQ(mode_of(own), 0700u);
  EXPECT_TRUE(is_private_folder(own));

  // Ours, opened to others by someone: refused and left as it is.
  ::chmod(QFile::encodeName(own).constData(), 0777);
  error.clear();
  EXPECT_TRUE(private_runtime_folder(&error).isEmpty());
  EXPECT_TRUE(error.contains("a permission problem")) << error.toStdString();
  EXPECT_EQ(mode_of(own), 0777u);

  // No session folder named at all (a console, sudo, CI): a folder of our own, and Qt's stand-in
  // is never made, so nothing of it is left in the temporary folder.
  const QString tmp2 = dir.filePath("tmp2");
  ASSERT_TRUE(QDir().mkpath(tmp2));
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", QFile::encodeName(tmp2));
  error.clear();
  EXPECT_EQ(private_runtime_folder(&error),
            QDir(tmp2).filePath(QStringLiteral("velquor-%1").arg(::geteuid())))
      << error.toStdString();
  EXPECT_FALSE(
      QFileInfo::exists(QDir(tmp2).filePath(QStringLiteral("runtime-%1").arg(user->pw_name))));

  qputenv("XDG_RUNTIME_DIR", session);
  qputenv("TMPDIR", temporary);
}

}  // namespace
