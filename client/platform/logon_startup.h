#pragma once

#include <QString>
#include <QStringList>

// What starts when the user logs on: a program with its arguments and working folder.
struct LogonEntry {
  // Absolute path of the program.
  QString program;
  QStringList arguments;
  // Empty: the system's default.
  QString working_directory;
};

// The entries that start programs at the current user's logon, one per name. Every operation
// throws std::runtime_error with the reason when the system's store of such entries cannot be
// reached or changed.
class LogonStartup {
 public:
  virtual ~LogonStartup() = default;

  // Whether an entry of that name exists for the current user.
  virtual bool is_enabled(const QString& name) = 0;
  // Creates the entry or replaces it whole. A refusal throws, and the earlier entry (if any)
  // then stays as it was.
  virtual void enable(const QString& name, const LogonEntry& entry) = 0;
  // Removes the entry; a missing entry is no error.
  virtual void disable(const QString& name) = 0;
};
