#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include "client/ui/font_substitutions.h"

namespace {

// Every file below `folder` whose name ends with one of `suffixes`.
QStringList files_below(const QString& folder, const QStringList& suffixes) {
  QStringList found;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    for (const QString& suffix : suffixes) {
      if (path.endsWith(suffix)) found << path;
    }
  }
  return found;
}

// A family that no shipped file draws falls to whatever face the system matches (on a stock
// desktop a sans of another design and width): every family the pages name is shipped, or stands
// in through a substitution for one that is shipped or that the package's dependencies install.
TEST(FontSubstitutions, EveryFamilyThePagesNameIsDrawnByAShippedFont) {
  const QString qml = QStringLiteral(VQ_SOURCE_DIR "/qml");
  QSet<QString> shipped;
  for (const QString& file : files_below(qml, {QStringLiteral(".ttf"), QStringLiteral(".otf")})) {
    const int id = QFontDatabase::addApplicationFont(file);
    ASSERT_GE(id, 0) << file.toStdString();
    for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
      shipped << family.toLower();
    }
  }
  ASSERT_TRUE(shipped.contains(QStringLiteral("anek latin")));
  install_font_substitutions();

  const QRegularExpression named(QStringLiteral(R"re(font\.family:\s*"([^"]+)")re"));
  QSet<QString> families;
  for (const QString& path : files_below(qml, {QStringLiteral(".qml")})) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    for (auto match = named.globalMatch(text); match.hasNext();) families << match.next().captured(1);
  }
  ASSERT_FALSE(families.isEmpty());
  for (const QString& family : families) {
    // Family names match whatever their case; Qt hands substitutes back in lower case.
    const QString drawnBy = QFont::substitute(family).toLower();
    // A stand-in is shipped, or one of the system's faces that the package depends on (DejaVu's).
    const bool drawn = shipped.contains(drawnBy) ||
                       (drawnBy != family.toLower() && QFontDatabase::hasFamily(drawnBy));
    EXPECT_TRUE(drawn) << "\"" << family.toStdString()
                       << "\" is drawn by no shipped font: it falls to the system's match";
  }
}

}  // namespace
