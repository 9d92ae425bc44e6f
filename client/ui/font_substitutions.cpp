#include "client/ui/font_substitutions.h"

#include <QFont>
#include <QGuiApplication>

std::vector<FontSubstitution> font_substitutions() {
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
      {QStringLiteral("Font Awesome 7 Pro"), QStringLiteral("Font Awesome 7 Free"), false},
      // Code points the free edition lacks are drawn at the same places in the program's own
      // icon fonts, which stand in for each missing glyph: first those where the kit's font has a
      // glyph of its own at the same code point, then the kit's font with the others.
      {QStringLiteral("Font Awesome 7 Free"), QStringLiteral("Velquor Icons Solid"), false},
      {QStringLiteral("Font Awesome 7 Free"), QStringLiteral("Velquor Icons"), false},
  };
}

QStringList script_faces() {
  // Arabic comes before DejaVu Sans, which draws Arabic at its regular weight only: at the light
  // weights of the headlines Qt would otherwise take the letters from the system's monospaced
  // face. Both Chinese scripts are in WenQuanYi Micro Hei.
  return {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans"),
          QStringLiteral("WenQuanYi Micro Hei")};
}

QStringList font_fallbacks(const FontSubstitution& substitution) {
  QStringList faces{substitution.stand_in};
  if (!substitution.text) return faces;
  for (const QString& face : script_faces()) {
    if (!faces.contains(face)) faces << face;
  }
  return faces;
}

void install_font_substitutions() {
  const std::vector<FontSubstitution> substitutions = font_substitutions();
  // A family may have several stand-ins, in their order.
  for (const FontSubstitution& substitution : substitutions) {
    QFont::removeSubstitutions(substitution.family);
  }
  for (const FontSubstitution& substitution : substitutions) {
    QFont::insertSubstitutions(substitution.family, font_fallbacks(substitution));
  }
}

QQuickWindow::TextRenderType text_render_type(const QString& language) {
  static const QStringList native{QStringLiteral("ru_RU"), QStringLiteral("vi_VN"),
                                  QStringLiteral("zh_CN"), QStringLiteral("zh_TW"),
                                  QStringLiteral("ar_SA")};
  return native.contains(language) ? QQuickWindow::NativeTextRendering
                                   : QQuickWindow::QtTextRendering;
}

void apply_text_render_type(const QString& language) {
  QQuickWindow::setTextRenderType(text_render_type(language));
}

void apply_default_text_face() {
  QFont font = QGuiApplication::font();
  font.setFamilies({QStringLiteral("Ubuntu")});
  QGuiApplication::setFont(font);
}
