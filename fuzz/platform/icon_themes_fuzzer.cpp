// Any bytes as one of the desktop's own files that the program reads for program icons: an icon
// theme's index.theme (its size folders ranked for sizes around each folder's own), KDE's
// kdeglobals and GTK's settings.ini (the chosen theme), and an application's .desktop entry. The
// files are anyone's to write (the user's ~/.local/share/icons and ~/.icons among them), so
// no value may push a size computation past an int.
#include <QByteArray>
#include <QString>

#include <climits>
#include <cstddef>
#include <cstdint>

#include "client/platform/linux/desktop_entries.h"
#include "client/platform/linux/icon_themes.h"

namespace {

void check_folder(const IconThemes::SizeFolder& folder) {
  if (folder.size <= 0 || folder.size > IconThemes::kMaxIconSize) __builtin_trap();
  if (folder.scale < 1 || folder.scale > IconThemes::kMaxIconScale) __builtin_trap();
  for (const int limit : {folder.min_size, folder.max_size, folder.threshold}) {
    if (limit < 0 || limit > IconThemes::kMaxIconSize) __builtin_trap();
  }
  const int sizes[] = {INT_MIN,
                       -1,
                       0,
                       1,
                       16,
                       48,
                       256,
                       folder.size - 1,
                       folder.size,
                       folder.size + 1,
                       folder.size * folder.scale,
                       folder.min_size,
                       folder.max_size,
                       INT_MAX};
  for (const int wanted : sizes) {
    const qint64 distance = folder.distance(wanted);
    if (distance < 0) __builtin_trap();
    // A folder that serves a size as it is lies no distance from it.
    if (folder.matches(wanted) && distance != 0) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

  const IconThemes::Index index = IconThemes::read_index(text);
  if (!index.is_theme && !(index.inherits.isEmpty() && index.folders.empty())) __builtin_trap();
  for (const IconThemes::SizeFolder& folder : index.folders) check_folder(folder);

  (void)IconThemes::setting_value(text, QStringLiteral("Icons"), QStringLiteral("Theme"));
  (void)IconThemes::setting_value(text, QStringLiteral("Settings"),
                                  QStringLiteral("gtk-icon-theme-name"));

  if (const auto entry = DesktopEntries::read_entry(text)) {
    if (entry->programs.isEmpty() || entry->programs.size() > 2) __builtin_trap();
    for (const QString& program : entry->programs) {
      if (program.isEmpty()) __builtin_trap();
    }
  }
  return 0;
}
