// Writing the build-time pictures of page_assets.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <cstdio>

// Writes `image` as a PNG at `path`, making its folder; false, with a message, when it cannot.
inline bool save_png(const QImage& image, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "page_assets: cannot write %s\n", qPrintable(path));
  return false;
}
