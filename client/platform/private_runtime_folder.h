#pragma once

#include <QString>

// The user's runtime folder for the program's lock and activation socket: the session's runtime
// folder when it belongs to this user alone, otherwise a folder of the program's own in the
// temporary folder, "velquor-<user id>", made for this user alone. Empty, with the reason in
// `error`, when no folder of that kind can be had (one of another user, or one that others may
// enter, is never used).
QString private_runtime_folder(QString* error = nullptr);

// True when `path` is a folder (not a symbolic link) of this user that no one else may enter.
bool is_private_folder(const QString& path);
