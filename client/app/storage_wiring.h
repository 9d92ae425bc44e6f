#pragma once

#include <QDir>
#include <QStringList>

class ClientContext;

// Opens the settings database in the data folder and sets up the crash handler (with the
// database's settings when it opened). Returns the problems of a database that opens but cannot
// keep what is saved into it (reported in the log; the user interface shows them once it
// exists). Throws std::runtime_error "Cannot open disk storage: <reason>" when it does not open.
// The database opens inside a write group (DiskStorage::begin_write_group): the start's writes
// go to disk together once the caller ends it.
QStringList open_program_storage(ClientContext& context, const QDir& data_folder);
