#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "client/ui/font_substitutions.h"
#include "tests/translations/translation_catalogue.h"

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
// The families of the shipped font files, in lower case, the files loaded as the program loads
// them.
QSet<QString> load_shipped_fonts() {
  QSet<QString> shipped;
  for (const QString& file : files_below(QStringLiteral(VQ_SOURCE_DIR "/qml"),
                                         {QStringLiteral(".ttf"), QStringLiteral(".otf")})) {
    const int id = QFontDatabase::addApplicationFont(file);
    EXPECT_GE(id, 0) << file.toStdString();
    for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
      shipped << family.toLower();
    }
  }
  return shipped;
}

// Every family a QML file of the modules names literally.
QSet<QString> families_the_pages_name() {
  const QRegularExpression named(QStringLiteral(R"re(font\.family:\s*"([^"]+)")re"));
  QSet<QString> families;
  for (const QString& path :
       files_below(QStringLiteral(VQ_SOURCE_DIR "/qml"), {QStringLiteral(".qml")})) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    for (auto match = named.globalMatch(text); match.hasNext();)
      families << match.next().captured(1);
  }
  return families;
}

TEST(FontSubstitutions, EveryFamilyThePagesNameIsDrawnByAShippedFont) {
  const QSet<QString> shipped = load_shipped_fonts();
  ASSERT_TRUE(shipped.contains(QStringLiteral("anek latin")));
  install_font_substitutions();

  const QSet<QString> families = families_the_pages_name();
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

// The characters of `texts` that a line shows: markup and line breaks left out, each once.
QString characters_of(const QStringList& texts) {
  static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
  QSet<QChar> seen;
  QString characters;
  for (QString text : texts) {
    text.remove(tag);
    for (const QChar c : text) {
      if (c.isSpace() || !c.isPrint() || c.category() == QChar::Other_Format) continue;
      if (!seen.contains(c)) {
        seen.insert(c);
        characters += c;
      }
    }
  }
  return characters;
}

// The language list's own names, as the language pickers of every language show them.
QStringList language_names() {
  QFile file(QStringLiteral(VQ_SOURCE_DIR "/qml/main/content/LocationHelper.js"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QString script = QString::fromUtf8(file.readAll());
  const QRegularExpression description(QStringLiteral(R"re(description: "([^"]+)")re"));
  const QRegularExpression escape(QStringLiteral(R"(\\u([0-9a-fA-F]{4}))"));
  QStringList names;
  for (auto match = description.globalMatch(script); match.hasNext();) {
    QString name = match.next().captured(1);
    for (auto code = escape.match(name); code.hasMatch(); code = escape.match(name)) {
      name.replace(code.capturedStart(), code.capturedLength(),
                   QChar(code.captured(1).toUShort(nullptr, 16)));
    }
    names << name;
  }
  return names;
}

// The program's interface languages, and the catalogue of one (nothing, with the reason added to
// the test's failures, when it cannot be read).
const char* const kLocales[] = {"en_US", "pt_BR", "es_ES", "ru_RU",
                                "zh_CN", "zh_TW", "vi_VN", "ar_SA"};

std::optional<translation_check::Catalogue> catalogue_of(const char* locale) {
  QString error;
  auto catalogue = translation_check::read_catalogue(
      QStringLiteral(VQ_TRANSLATIONS_DIR "/velquor_%1.ts").arg(QLatin1String(locale)), &error);
  if (!catalogue) ADD_FAILURE() << error.toStdString();
  return catalogue;
}

// The faces that draw `text` in `font` and whether any glyph of it is missing (a box).
struct Drawing {
  QSet<QString> faces;
  bool missing = false;
};

Drawing draw(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  while (layout.createLine().isValid()) {
  }
  layout.endLayout();
  Drawing drawing;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    drawing.faces << run.rawFont().familyName().toLower();
    for (const quint32 glyph : run.glyphIndexes()) drawing.missing = drawing.missing || glyph == 0;
  }
  return drawing;
}

// Every text a catalogue gives the pages is drawn, in each text family the pages name and at each
// weight they use, by the family's own stand-in or by the script faces the font table names after
// it: no box for a missing glyph, and no letter from whatever face the system would match (a
// monospaced face drew Arabic in the headlines' light weight before the table named the Arabic
// face).
// A text that names no family is drawn in the text face, as its neighbours are, not in the
// system's default sans.
TEST(FontSubstitutions, TextThatNamesNoFamilyIsDrawnInTheTextFace) {
  const QSet<QString> shipped = load_shipped_fonts();
  install_font_substitutions();
  const QFont before = QGuiApplication::font();
  apply_default_text_face();
  const QFontInfo drawn{QFont()};
  EXPECT_EQ(drawn.family().toLower(), QStringLiteral("ubuntu sans derivative velquor"));
  EXPECT_EQ(QGuiApplication::font().pointSizeF(), before.pointSizeF()) << "the size stays";
  QGuiApplication::setFont(before);
}

TEST(FontSubstitutions, EveryCatalogueIsDrawnByTheFacesTheTableNames) {
  load_shipped_fonts();
  install_font_substitutions();

  std::map<QString, QStringList> texts;
  texts[QStringLiteral("language list")] = language_names();
  ASSERT_EQ(texts[QStringLiteral("language list")].size(), 8);
  for (const char* locale : kLocales) {
    const auto catalogue = catalogue_of(locale);
    ASSERT_TRUE(catalogue) << locale << ": the catalogue cannot be read";
    QStringList& shown = texts[QString::fromLatin1(locale)];
    for (const auto& message : catalogue->messages) {
      shown << message.source;
      if (message.finished) shown << message.forms;
    }
  }

  const QSet<QString> families = families_the_pages_name();
  for (const FontSubstitution& substitution : font_substitutions()) {
    if (!substitution.text || !families.contains(substitution.family)) continue;
    QSet<QString> allowed;
    for (const QString& face : font_fallbacks(substitution)) allowed << face.toLower();
    for (const int weight : {200, 400, 700}) {
      for (const auto& [language, shown] : texts) {
        const QString characters = characters_of(shown);
        QFont font(substitution.family);
        font.setPixelSize(20);
        font.setWeight(QFont::Weight(weight));
        const Drawing drawing = draw(characters, font);
        QString missing;
        if (drawing.missing) {
          for (const QChar c : characters) {
            if (draw(QString(c), font).missing) missing += c;
          }
        }
        const QSet<QString> strangers = drawing.faces - allowed;
        EXPECT_TRUE(missing.isEmpty())
            << substitution.family.toStdString() << " " << weight << ", " << language.toStdString()
            << ": no face draws \"" << missing.toStdString() << "\"";
        EXPECT_TRUE(strangers.isEmpty())
            << substitution.family.toStdString() << " " << weight << ", " << language.toStdString()
            << ": drawn in part by " << QStringList(strangers.values()).join(", ").toStdString()
            << ", which the font table does not name";
      }
    }
  }
}

// A language whose translations take letters from the script faces draws its text natively,
// since each of those glyphs would otherwise be made as a distance field before the first frame;
// a language that the text face's own stand-in draws alone keeps distance fields, as English
// does. Read from what each catalogue's finished translations draw, so that a language whose
// texts start to need a script face shows here.
TEST(FontSubstitutions, TheLanguagesThatTheScriptFacesDrawAreDrawnNatively) {
  load_shipped_fonts();
  install_font_substitutions();
  QSet<QString> script_faces_lower;
  for (const QString& face : script_faces()) script_faces_lower << face.toLower();

  for (const char* locale : kLocales) {
    const auto catalogue = catalogue_of(locale);
    ASSERT_TRUE(catalogue) << locale << ": the catalogue cannot be read";
    QStringList translated;
    for (const auto& message : catalogue->messages) {
      if (message.finished) translated << message.forms;
    }
    // English is the source catalogue: its texts are the sources.
    if (translated.isEmpty()) {
      for (const auto& message : catalogue->messages) translated << message.source;
    }
    QFont font(QStringLiteral("Ubuntu"));
    font.setPixelSize(20);
    // Letters only: a symbol or two from the script faces (arrows, marks) is in English too.
    QString letters;
    for (const QChar c : characters_of(translated)) {
      if (c.isLetter()) letters += c;
    }
    const Drawing drawing = draw(letters, font);
    const bool from_script_faces = drawing.faces.intersects(script_faces_lower);
    EXPECT_EQ(text_render_type(QString::fromLatin1(locale)),
              from_script_faces ? QQuickWindow::NativeTextRendering : QQuickWindow::QtTextRendering)
        << locale << (from_script_faces ? " takes letters from " : " is drawn by ")
        << QStringList(drawing.faces.values()).join(", ").toStdString();
  }
}

}  // namespace
