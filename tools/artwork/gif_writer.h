#pragma once

#include <QImage>
#include <QString>

#include <vector>

// Writes an endlessly looping animated GIF: every frame is mapped onto one 6x6x6 colour cube and
// LZW-compressed. Frames share the size of the first; `delay_cs` is each frame's time in 1/100 s.
bool write_looping_gif(const QString& path, const std::vector<QImage>& frames, int delay_cs);
