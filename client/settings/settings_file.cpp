#include "client/settings/settings_file.h"

#include "client/log/log.h"
#include "client/platform/file_access.h"

bool prepare_settings_file(const QString& path, FileAccess& files, QString& error,
                           bool* tightened) {
  if (tightened) *tightened = false;
  const auto refuse = [&](const QString& reason) {
    error = QStringLiteral("Cannot open `") + path + QStringLiteral("`: ") + reason;
    return false;
  };
  FileFacts facts = files.inspect(path);
  if (facts.kind == FileFacts::Kind::missing) {
    if (!facts.error.isEmpty()) return refuse(facts.error);
    QString reason;
    if (files.create_private_file(path, &reason)) return true;
    if (!reason.isEmpty()) return refuse(reason);
    // Made by someone else in between: looked at as any existing file.
    facts = files.inspect(path);
  }
  switch (facts.kind) {
    case FileFacts::Kind::missing:
      return refuse(facts.error.isEmpty() ? QStringLiteral("it went away as it was created")
                                          : facts.error);
    case FileFacts::Kind::symlink:
      return refuse(QStringLiteral(
          "it is a symbolic link, and the settings file is never opened through one; put the "
          "file itself in its place (or remove the link to start with new settings)"));
    case FileFacts::Kind::regular:
      break;
    default:
      return refuse(QStringLiteral("it is not a regular file"));
  }
  if (facts.private_to_user || !facts.owned_by_user) return true;
  QString reason;
  if (files.make_private(path, &reason)) {
    if (tightened) *tightened = true;
  } else if (log_exists()) {
    // The file is still the user's own to use: the program goes on with it.
    log_warning("Other users can read " + path.toStdString() +
                " and that could not be changed: " + reason.toStdString());
  }
  return true;
}
