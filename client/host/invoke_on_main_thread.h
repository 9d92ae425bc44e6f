#pragma once

#include <QPointer>

#include <functional>

class QObject;

// Runs `fn` later on the GUI thread, unless `context` has been destroyed by then; returns at
// once. Callable from any thread; functions handed over from one thread run in the order of the
// calls. A null context, or no application object, drops the call.
void invoke_on_main_thread(QObject* context, std::function<void()> fn);

// Runs `fn` later on the GUI thread if `alive` (asked there) still answers true.
void invoke_on_main_thread_while(std::function<bool()> alive, std::function<void()> fn);

// The same for a context that the GUI thread may destroy meanwhile: the caller's guard is
// copied, never made anew from a raw pointer (which would read the object while it goes).
template <typename T>
void invoke_on_main_thread(const QPointer<T>& context, std::function<void()> fn) {
  if (context.isNull()) return;
  invoke_on_main_thread_while([context] { return !context.isNull(); }, std::move(fn));
}
