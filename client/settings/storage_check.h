#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

class DiskStorage;
class FileAccess;
class SecretStore;

// Problems of an opened settings storage that would only show later, when settings or logins
// fail to save: a data folder or settings file this user cannot write, damaged pages, a
// settings table without its columns, a key file the secret store cannot use. Each entry is one
// line that names the file and says what is wrong; permission problems say so. The check only
// reads: it never changes or replaces a file.
QStringList check_storage(const QDir& data_folder, DiskStorage& storage, const FileAccess& files,
                          const SecretStore& secrets);
