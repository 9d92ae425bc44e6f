#pragma once

// GradientBrushHelper (creatable) and TrafficShaperModel (enumerations only).
void register_shaper_qml_types();
