#pragma once

#include <QPixmap>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

class ProgramIcons;

// What the executable-icon and process-icon providers share: the size they serve when QML asks
// for none, how an icon file becomes a pixmap, the platform's program icons and the default icon.

// The default icon of both: a picture among the program's compiled-in resources.
inline const QString kDefaultProgramIconResource =
    QStringLiteral(":/qt/qml/velquor/content/assets/images/default_process.png");

// 64 pixels for each requested dimension below 1, each dimension on its own.
QSize program_icon_target_size(const QSize& requested);

// The picture in `file` as a pixmap: drawings (SVG) are rendered at `target`, other pictures keep
// their own size. Null when the file cannot be read as a picture.
QPixmap program_icon_pixmap(const QString& file, const QSize& target);

// A pixmap provider of program icons (GUI thread only).
class ProgramIconProvider : public QQuickImageProvider {
 public:
  // The platform's program icons; none: requests get the default icon.
  void set_program_icons(ProgramIcons* icons) { icons_ = icons; }
  // Where the default icon is read from (the program's resource unless a test says otherwise).
  void set_default_icon_resource(const QString& resource) { default_resource_ = resource; }

 protected:
  // `default_icon_failure` is logged at Error each time the default icon cannot be loaded.
  explicit ProgramIconProvider(const char* default_icon_failure);
  ~ProgramIconProvider() override;

  // The default icon, loaded while it is null (each failed load is logged and tried again at
  // the next call); null when it cannot be loaded.
  QPixmap defaultIcon();

  ProgramIcons* icons_ = nullptr;

 private:
  const char* const default_icon_failure_;
  QString default_resource_ = kDefaultProgramIconResource;
  QPixmap defaultPixmap;
};
