#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// What the executable-icon and process-icon providers share: the size they serve when QML asks
// for none, how an icon file becomes a pixmap, and their default icon.

// The default icon of both: a picture among the program's compiled-in resources.
inline const QString kDefaultProgramIconResource =
    QStringLiteral(":/qt/qml/velquor/content/assets/images/default_process.png");

// 64 pixels for each requested dimension below 1, each dimension on its own.
QSize program_icon_target_size(const QSize& requested);

// The picture in `file` as a pixmap: drawings (SVG) are rendered at `target`, other pictures keep
// their own size. Null when the file cannot be read as a picture.
QPixmap program_icon_pixmap(const QString& file, const QSize& target);

// The default icon, loaded into `pixmap` from `resource` while it is null; each failed load logs
// `failure` at Error (and is tried again on the next call).
QPixmap default_program_icon(QPixmap& pixmap, const QString& resource, const char* failure);
