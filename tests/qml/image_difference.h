#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QtGlobal>

// How two pictures of the same size differ inside `area` (the pictures whole when empty), squares
// of `corner` pixels at the pictures' four corners left out: the pixels that differ in any channel
// by more than `tolerance`, and the largest channel difference. `pixels` is -1 when a picture is
// empty or the sizes differ. Shared by the Quick Test suites' support objects.
struct ImageDifference {
  int pixels = -1;
  int largest = 0;
};

inline ImageDifference image_difference(const QImage& first, const QImage& second, int tolerance,
                                        const QRect& area = QRect(), int corner = 0) {
  const QImage a = first.convertToFormat(QImage::Format_ARGB32);
  const QImage b = second.convertToFormat(QImage::Format_ARGB32);
  ImageDifference result;
  if (a.isNull() || a.size() != b.size()) return result;
  const QRect bounds = area.isEmpty() ? a.rect() : area.intersected(a.rect());
  const auto in_corner = [&](int x, int y) {
    return (x < corner || x >= a.width() - corner) && (y < corner || y >= a.height() - corner);
  };
  result.pixels = 0;
  for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
    const auto* row_a = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* row_b = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = bounds.left(); x <= bounds.right(); ++x) {
      if (in_corner(x, y)) continue;
      const int difference = qMax(
          qMax(qAbs(qRed(row_a[x]) - qRed(row_b[x])), qAbs(qGreen(row_a[x]) - qGreen(row_b[x]))),
          qMax(qAbs(qBlue(row_a[x]) - qBlue(row_b[x])), qAbs(qAlpha(row_a[x]) - qAlpha(row_b[x]))));
      result.largest = qMax(result.largest, difference);
      if (difference > tolerance) ++result.pixels;
    }
  }
  return result;
}
