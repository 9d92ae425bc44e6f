#pragma once

#include "client/platform/file_access.h"

// lstat() for the facts, faccessat() with the effective ids for what this user may do, and
// open(O_CREAT | O_EXCL | O_NOFOLLOW, 0600) for private files; rename() for replacing a file. Used
// on both platform sides: the program's data folder is a real folder either way, and reading about
// it changes nothing.
class PosixFileAccess : public FileAccess {
 public:
  FileFacts inspect(const QString& path) const override;
  bool create_private_file(const QString& path, QString* error) override;
  bool make_private(const QString& path, QString* error) override;
  bool replace_file(const QString& target, const QByteArray& bytes,
                    const QString& temporary) override;
};
