#include "client/ui/font_substitutions.h"

#include <QFont>

std::vector<std::pair<QString, QString>> font_substitutions() {
  return {
      // Text of the pages and the shell.
      {QStringLiteral("Ubuntu"), QStringLiteral("Ubuntu Sans derivative Velquor")},
      // The display face of the headings.
      {QStringLiteral("Organetto"), QStringLiteral("Anek Latin")},
      // The headlines' words in the display face's bold cut (the onboarding, the guided tour, the
      // scanner's share headline) ...
      {QStringLiteral("Organetto Bold Ext"), QStringLiteral("Anek Latin")},
      // ... and those in its light cuts, which no shipped face has: the system's own sans (the
      // package's fonts) draws them thin beside the bold words, named here instead of searched
      // for at each start.
      {QStringLiteral("Organetto Light Ext"), QStringLiteral("DejaVu Sans")},
      {QStringLiteral("Organetto-RegularExt"), QStringLiteral("DejaVu Sans")},
      // The overlay's capsule over games: the text face at its bold weight.
      {QStringLiteral("Inter"), QStringLiteral("Ubuntu Sans derivative Velquor")},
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
