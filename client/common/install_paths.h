#pragma once

#include <QString>

// Where a program or file that ships with this program lies, found from the running executable's
// own folder: beside it (a build tree), else in the installation's private folder
// "<prefix>/lib/velquor" (the executable being <prefix>/bin/Velquor). The first that exists;
// the one beside the executable when neither does.
QString shipped_file_path(const QString& executable_folder, const QString& name);
