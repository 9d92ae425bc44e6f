#pragma once

#include <QStringList>

// The locales whose catalogues the build compiles into the program's resources, each at
// ":/translations/velquor_<locale>.qm", in the order of the language list.
QStringList translation_catalogue_locales();
