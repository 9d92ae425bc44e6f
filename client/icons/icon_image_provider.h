#pragma once

#include <QPixmap>
#include <QString>

#include "client/icons/program_icon_pixmaps.h"

// Icons of executable files: the id is the file's path (percent-encoding allowed). The icon
// is the one the desktop shows for the program; the default icon when it has none. GUI thread.
class IconImageProvider : public ProgramIconProvider {
 public:
  IconImageProvider();
  ~IconImageProvider() override;

  QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;
};
