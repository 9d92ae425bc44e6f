#pragma once

#include <QString>

class FileAccess;

// Makes the settings file ready to be opened. It holds the user's e-mail and sealed logins, so it
// is never opened through a symbolic link (which could lead anywhere) nor when it is no regular
// file; a missing one is created for this user alone, and an existing one that other users may
// read loses their access (`tightened` tells; where that fails a warning is logged and the file
// is used as it is). False with the reason in `error`, which names the
// file.
bool prepare_settings_file(const QString& path, FileAccess& files, QString& error,
                           bool* tightened = nullptr);
