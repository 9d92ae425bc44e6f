#pragma once

#include <QString>
#include <QStringList>

#include "client/platform/linux/desktop_entries.h"
#include "client/platform/linux/icon_themes.h"
#include "client/platform/program_icons.h"

// Program icons as this desktop shows them: the Icon of the application entry that starts the
// executable (a theme icon or a picture file), else a theme icon named like the executable;
// processes' executables from the proc file system.
class DesktopProgramIcons : public ProgramIcons {
 public:
  // Where the desktop keeps what this reads.
  struct Places {
    // Folders of application entries, most important first.
    QStringList application_dirs;
    // Folders of icon themes, most important first.
    QStringList icon_dirs;
    // Themes searched before "hicolor", the user's first.
    QStringList themes;
    // Folders of loose pictures.
    QStringList pixmap_dirs;
    // The proc file system's mount point.
    QString proc = QStringLiteral("/proc");

    // This session's: the XDG data folders' "applications", "icons" (after ~/.icons) and
    // "pixmaps", then /usr/share/pixmaps; the icon theme the user chose in the desktop's
    // settings (IconThemes::configured_theme over the XDG configuration folders), searched with
    // what it inherits before "hicolor".
    static Places of_this_session();
  };

  explicit DesktopProgramIcons(const Places& places);

  QString executable_icon_file(const QString& path, int size, int& system_error) override;
  ProcessLookup process_executable(uint32_t pid, QString& path, int& system_error) override;

 private:
  DesktopEntries entries_;
  IconThemes themes_;
  const QString proc_;
};
