#pragma once

#include <functional>
#include <memory>

class ClientBase;
class DiskStorage;
class QObject;

// Keeps what the routing library reads of the settings current: every change of one of them,
// whoever wrote it and from whichever thread, reaches the library at once (the routes' dual
// bridges, high QoS, high UDP ports and real-time optimisation are posted to the running host's
// API on its I/O thread; smart optimisation switches the background ping filter; the ping
// protocols go to the library's protocol choice). `host` gives the current routing-library host
// (empty while none runs). The binding ends when `context` goes.
void bind_library_settings(DiskStorage& storage, std::function<std::shared_ptr<ClientBase>()> host,
                           const QObject* context);
