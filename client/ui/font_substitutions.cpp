#include "client/ui/font_substitutions.h"

#include <QFont>

std::vector<std::pair<QString, QString>> font_substitutions() {
  return {
      // Text of the pages and the shell.
      {QStringLiteral("Ubuntu"), QStringLiteral("Ubuntu Sans derivative Velquor")},
      // The display face of the headings.
      {QStringLiteral("Organetto"), QStringLiteral("Anek Latin")},
      // The scanner's share headline: the same display face at its bold weight.
      {QStringLiteral("Organetto Bold Ext"), QStringLiteral("Anek Latin")},
      // The in-app console.
      {QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono")},
      // The icon family the pages name; the free edition has the same code points.
      {QStringLiteral("Font Awesome 7 Pro"), QStringLiteral("Font Awesome 7 Free")},
      // Code points the free edition lacks are drawn at the same places in the program's own
      // icon font, which stands in for each missing glyph.
      {QStringLiteral("Font Awesome 7 Free"), QStringLiteral("Velquor Icons")},
  };
}

void install_font_substitutions() {
  for (const auto& [family, standIn] : font_substitutions()) {
    QFont::insertSubstitution(family, standIn);
  }
}
