#pragma once

#include <functional>

class ShaperHost;

// The program's shaper host; it must outlive the QML engine.
using ShaperQmlServicesSource = std::function<ShaperHost*()>;

// GradientBrushHelper (creatable), TrafficShaperModel (enumerations only) and the singleton
// TrafficShaperController over the host `source` gives (a neutral one without), read when the
// engine asks for it (a later call replaces the source).
void register_shaper_qml_types(ShaperQmlServicesSource source = {});
