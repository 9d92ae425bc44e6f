// ThreadSanitizer build only: the hand-overs of work from one thread to another that the
// program's code makes through Qt, made visible to ThreadSanitizer. Qt is not built for it, and
// its queues are guarded by QMutex, which waits on futexes of its own: a function given to a
// thread pool or queued to another thread's object reads as raced with everything its caller
// wrote before. The build's client test programs and the probe link this file: its definitions
// of Qt's entry points below take the place of Qt's for the program's own calls (calls inside Qt
// go on to Qt's), mark the hand-over (the caller releases, the receiving thread acquires) and
// call Qt's. Only the order that Qt itself gives is added: two threads that Qt does not order
// stay unordered, and their races are reported.
#include <QMetaObject>
#include <QThreadPool>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);

namespace {

template <typename Function>
Function qt_entry(const char* symbol) {
  void* const entry = dlsym(RTLD_NEXT, symbol);
  if (entry == nullptr) {
    std::fprintf(stderr, "tsan_qt_handovers: Qt has no %s\n", symbol);
    std::abort();
  }
  return reinterpret_cast<Function>(entry);
}

// A function handed to a pool thread. It acquires at its own address, which it knows without
// reading memory that the caller wrote.
struct HandedOverFunction {
  std::function<void()> function;
  void operator()() {
    __tsan_acquire(this);
    function();
  }
};

std::function<void()> hand_over(std::function<void()> function) {
  std::function<void()> handed{HandedOverFunction{std::move(function)}};
  __tsan_release(handed.target<HandedOverFunction>());
  return handed;
}

// A slot object queued to another thread (QMetaObject::invokeMethod with a function): each thread
// acquires what the other released before it calls or destroys the slot, and a blocking call's
// caller acquires what the receiver released after the call.
class HandedOverSlot : public QtPrivate::QSlotObjectBase {
 public:
  HandedOverSlot(QtPrivate::QSlotObjectBase* slot, void* returned)
      : QSlotObjectBase(&impl), slot_(slot), returned_(returned) {}

 private:
  static void impl(int which, QSlotObjectBase* base, QObject* receiver, void** args, bool* ret) {
    __tsan_acquire(base);
    auto* self = static_cast<HandedOverSlot*>(base);
    switch (which) {
      case Destroy:
        self->slot_->destroyIfLastRef();
        delete self;
        break;
      case Call: {
        void* const returned = self->returned_;
        self->slot_->call(receiver, args);
        // The slot's last reference may go on the caller's thread (a blocking call's).
        __tsan_release(base);
        if (returned != nullptr) __tsan_release(returned);
        break;
      }
      case Compare:
        if (ret != nullptr) *ret = false;
        break;
    }
  }

  QtPrivate::QSlotObjectBase* const slot_;
  // The blocking caller's token, on its stack until the call has returned.
  void* const returned_;
};

}  // namespace

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot,
                                   Qt::ConnectionType type, void* ret) {
  using Entry = bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
  static const Entry qt = qt_entry<Entry>(
      "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14"
      "ConnectionTypeEPv");
  char returned = 0;
  auto* handed =
      new HandedOverSlot(slot, type == Qt::BlockingQueuedConnection ? &returned : nullptr);
  __tsan_release(handed);
  const bool invoked = qt(object, handed, type, ret);
  __tsan_acquire(&returned);
  return invoked;
}

void QThreadPool::start(std::function<void()> function, int priority) {
  using Entry = void (*)(QThreadPool*, std::function<void()>, int);
  static const Entry qt = qt_entry<Entry>("_ZN11QThreadPool5startESt8functionIFvvEEi");
  qt(this, hand_over(std::move(function)), priority);
}

bool QThreadPool::tryStart(std::function<void()> function) {
  using Entry = bool (*)(QThreadPool*, std::function<void()>);
  static const Entry qt = qt_entry<Entry>("_ZN11QThreadPool8tryStartESt8functionIFvvEE");
  return qt(this, hand_over(std::move(function)));
}

void QThreadPool::startOnReservedThread(std::function<void()> function) {
  using Entry = void (*)(QThreadPool*, std::function<void()>);
  static const Entry qt =
      qt_entry<Entry>("_ZN11QThreadPool21startOnReservedThreadESt8functionIFvvEE");
  qt(this, hand_over(std::move(function)));
}
