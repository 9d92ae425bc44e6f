#include "client/ui/window_display_filter.h"

WindowDisplayFilter::WindowDisplayFilter() = default;

WindowDisplayFilter::~WindowDisplayFilter() = default;

// The display messages it reacts to ("windows_generic_MSG") do not occur on this system; the
// windowing system re-synchronises DPI itself here.
bool WindowDisplayFilter::nativeEventFilter(const QByteArray&, void*, qintptr*) { return false; }
