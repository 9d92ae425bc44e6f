/*
 * Saves images as PNG and text as UTF-8, with one shared way to report failure.
 */
#include "qml/main/tools/asset_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

bool fail(const QString& path) {
  std::fprintf(stderr, "kit_assets: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

bool save_png(const QImage& image, const QString& path) {
  // The result is not checked, since a missing folder makes the save below fail anyway.
  QDir().mkpath(QFileInfo(path).absolutePath());
  return image.save(path, "PNG") || fail(path);
}

bool save_text(const QString& text, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  const QByteArray bytes = text.toUtf8();
  // A short write counts as failure too.
  return (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) || fail(path);
}
