#pragma once

#include <QStringList>

#include "client/platform/desktop_programs.h"
#include "client/platform/linux/desktop_entries.h"

// The programs of the desktop's application entries (the XDG data folders' "applications"):
// each entry's name with the executable its Exec line starts, found through the search path
// where the line names a bare program. An entry whose program is not an executable file here is
// left out.
class DesktopEntryPrograms : public DesktopPrograms {
 public:
  // `application_dirs` empty: the XDG data folders' "applications".
  explicit DesktopEntryPrograms(QStringList application_dirs = {})
      : entries_(std::move(application_dirs)) {}

  std::vector<Program> programs() override;

 private:
  DesktopEntries entries_;
};
