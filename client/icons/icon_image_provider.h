#pragma once

#include <QPixmap>
#include <QQuickImageProvider>
#include <QString>

class ProgramIcons;

// Icons of executable files: the id is the file's path (percent-encoding allowed). The icon
// is the one the desktop shows for the program; the default icon when it has none. GUI thread.
class IconImageProvider : public QQuickImageProvider {
 public:
  IconImageProvider();
  ~IconImageProvider() override;

  // The platform's program icons; none: every request gets the default icon.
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
