#pragma once

#include <QString>

#include <cstdint>

// What the program knows about one path of its own files, read without following a symbolic
// link, for the user the program runs as.
struct FileFacts {
  enum class Kind { missing, regular, folder, symlink, other };

  Kind kind = Kind::missing;
  std::int64_t size = 0;
  // The path belongs to the user the program runs as.
  bool owned_by_user = false;
  // Neither the group nor other users have any access bit.
  bool private_to_user = false;
  // What this user may do with it, with its modes, its owner and read-only mounts applied.
  bool readable = false;
  bool writable = false;
  // Why nothing could be read about the path (empty when it is merely missing).
  QString error;
};

// The program's own files as the operating system sees them: before it trusts a settings file
// or a key it asks what the file is and who may use it, and it creates files that hold personal
// data for its user alone.
class FileAccess {
 public:
  virtual ~FileAccess() = default;

  virtual FileFacts inspect(const QString& path) const = 0;
  // Creates an empty file that only this user can read and write. False when nothing was
  // created: with `error` empty when something already exists at the path (it is left as it
  // is), else with the reason.
  virtual bool create_private_file(const QString& path, QString* error) = 0;
  // Takes every access of the group and of other users away from this user's regular file at
  // `path` (never through a symbolic link). False with the reason otherwise.
  virtual bool make_private(const QString& path, QString* error) = 0;
  // Replaces the content of `target` with `bytes` in one step: writes them into a new file at
  // `temporary` (created there, never opened through a link or file planted at that name, which
  // is removed first) with the target's permissions, then moves it onto the target. False, with
  // the temporary file removed, when any step fails or the target is read-only (no write
  // permission bit), which stays as it was then.
  virtual bool replace_file(const QString& target, const QByteArray& bytes,
                            const QString& temporary) = 0;
};
