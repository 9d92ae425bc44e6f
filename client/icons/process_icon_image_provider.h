#pragma once

#include <QPixmap>
#include <QQuickImageProvider>
#include <QString>

class ProgramIcons;

// Icons of running processes: the id is the process id, a "/" and any text (ignored). The icon
// is the one of the process's executable; the default icon when it cannot be told. GUI thread.
class ProcessIconImageProvider : public QQuickImageProvider {
 public:
  ProcessIconImageProvider();
  ~ProcessIconImageProvider() override;

  // The platform's program icons; none: every valid request gets the default icon.
  void set_program_icons(ProgramIcons* icons) { icons_ = icons; }
  // Where the default icon is read from (the program's resource unless a test says otherwise).
  void set_default_icon_resource(const QString& resource) { default_resource_ = resource; }

  QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  QPixmap defaultIcon();

  ProgramIcons* icons_ = nullptr;
  QString default_resource_;
  QPixmap defaultPixmap;
};
