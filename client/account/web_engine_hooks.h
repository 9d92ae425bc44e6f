#pragma once

#include <QObject>
#include <QUrl>

// The few calls into Qt WebEngine's C++ interface that the web views need. They live in a module
// of their own that the program loads with the first web view, so that a start that shows no web
// page never loads the engine's libraries (the QML view loads them through its own import).

// Whether a page may make a request to the URL; called for each request of every page.
using VqWebRequestCheck = bool (*)(const QUrl& url);

// Installs `check` on the profile of `view` (a WebEngineView): requests it refuses are blocked.
// False when `view` has no profile or `check` is null. GUI thread.
using VqInstallWebRequestCheck = bool (*)(QObject* view, VqWebRequestCheck check);

// The module's entry point, as resolved by name.
inline constexpr char kVqInstallWebRequestCheckSymbol[] = "vq_install_web_request_check";
