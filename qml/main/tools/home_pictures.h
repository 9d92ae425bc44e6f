// The home and help pages' pictures (see home_pictures.cpp).
#pragma once

#include <QString>

// Draws them under `out`; false, with a message on the standard error, when one cannot be made.
bool draw_home_pictures(const QString& out);
