#pragma once

#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <vector>

// A font family the user interface names literally and the shipped or system family drawn in its
// place.
struct FontSubstitution {
  QString family;
  QString stand_in;
  // A text face: what its stand-in does not draw (Arabic, Chinese, Cyrillic and Vietnamese
  // letters: the shipped faces are Latin subsets) comes from the script faces, in their order.
  bool text = true;
};

std::vector<FontSubstitution> font_substitutions();

// The faces, from the package's dependencies, that draw the interface languages' scripts beside
// a text face: Arabic, then the Latin, Cyrillic and Greek letters the shipped faces lack, then
// Chinese in both its scripts.
QStringList script_faces();

// What Qt draws a family with, in order: its stand-in and, for a text face, the script faces.
QStringList font_fallbacks(const FontSubstitution& substitution);

// Maps every family of font_substitutions() to its fallbacks, process-wide (QFont's substitution
// table). Called before the user interface is created.
void install_font_substitutions();

// Makes the text face ("Ubuntu", through its substitution) the application's default family, at
// the default's size: a text that names no family (a button's caption) is drawn in it, not in
// whatever face the system matches for its default.
void apply_default_text_face();

// How Qt Quick draws the text of an interface language ("en_US", ...). The languages whose
// letters come from the script faces (Cyrillic, Vietnamese, Chinese, Arabic) draw them from the
// glyphs FreeType renders at their size: as distance fields, each of their glyphs would be made on
// the render thread before the first frame, in faces that the English start does not open. The
// languages the shipped faces draw alone keep distance fields.
QQuickWindow::TextRenderType text_render_type(const QString& language);

// Makes text_render_type(language) the type of the text items created from now on. Called before
// the user interface is created; after a language switch the items already made keep theirs.
void apply_text_render_type(const QString& language);
