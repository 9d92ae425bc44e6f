#pragma once

#include <QPixmap>
#include <QString>

#include "client/icons/program_icon_pixmaps.h"

// Icons of running processes: the id is the process id, a "/" and any text (ignored). The icon
// is the one of the process's executable; the default icon when it cannot be told. GUI thread.
class ProcessIconImageProvider : public ProgramIconProvider {
 public:
  ProcessIconImageProvider();
  ~ProcessIconImageProvider() override;

  QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;
};
