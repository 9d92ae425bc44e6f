#pragma once

#include <QString>
#include <utility>
#include <vector>

// The font families the user interface names literally, each with the shipped or system family
// that is drawn in its place.
std::vector<std::pair<QString, QString>> font_substitutions();

// Maps every family of font_substitutions() to its stand-in, process-wide (QFont's substitution
// table). Called before the user interface is created.
void install_font_substitutions();
