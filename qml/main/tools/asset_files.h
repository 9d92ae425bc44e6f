#pragma once

#include <QImage>
#include <QString>

// Writing the pictures drawn at build time: the folder is made first; a file that cannot be
// written is named on the standard error output and answers false.
bool save_png(const QImage& image, const QString& path);
bool save_text(const QString& text, const QString& path);
