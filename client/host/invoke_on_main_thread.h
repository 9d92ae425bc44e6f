#pragma once

#include <functional>

class QObject;

// Runs `fn` later on the GUI thread, unless `context` has been destroyed by then; returns at
// once. Callable from any thread; functions handed over from one thread run in the order of the
// calls. A null context, or no application object, drops the call.
void invoke_on_main_thread(QObject* context, std::function<void()> fn);
