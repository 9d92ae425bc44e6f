/*
 * Compares a process's executable name with a fixed list; starts_programs decides by that name
 * alone, so the pid, parent and kernel_thread flag play no part.
 */
#include "client/platform/process_table.h"

#include <QStringList>

bool ProcessTable::starts_programs(const ProcessEntry& process) {
  return is_windows_program_starter(process.exe_name);
}

bool is_windows_program_starter(const QString& exe_name) {
  static const QStringList starters{QStringLiteral("svchost.exe"),
                                    QStringLiteral("services.exe"),
                                    QStringLiteral("steam.exe"),
                                    QStringLiteral("riotclientservices.exe"),
                                    QStringLiteral("battle.net.exe"),
                                    QStringLiteral("hyp.exe"),
                                    QStringLiteral("epicgameslauncher.exe"),
                                    QStringLiteral("dell.techhub.exe")};
  // The entries are lower case, so "Steam.EXE" matches as "steam.exe"; an entry with capitals
  // would never match.
  return starters.contains(exe_name.toLower());
}
