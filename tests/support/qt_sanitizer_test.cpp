// The sanitizer build's exceptions for Qt's own leaks (tests/support/qt_sanitizer.cpp): the
// proxy that Qt QML leaves for a signal whose object went first is let through, and a leak of
// ours made under Qt's frames is still reported. Each case runs in a child program of its own,
// judged by the leak check at its exit, with its work done on a thread that has ended, whose
// stack the leak check does not read.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace {

// The child programs take their allocation stacks with the full unwinder, as the program's own
// tests take them (Qt's libraries have no frame pointers): the stack of a block made under a QML
// signal handler holds Qt's frames of the signal's delivery.
void take_full_allocation_stacks() {
  const char* options = std::getenv("ASAN_OPTIONS");
  std::string all = options != nullptr ? options : "";
  all += (all.empty() ? "" : ":") + std::string("fast_unwind_on_malloc=0:malloc_context_size=40");
  setenv("ASAN_OPTIONS", all.c_str(), 1);
}

// A signal's argument whose copy leaves a block nothing refers to (code of ours).
struct Payload {
  Payload() = default;
  Payload(const Payload&) {
    char* volatile block = new char[4322];
    block[0] = 'v';
    block = nullptr;
  }
  Payload& operator=(const Payload&) = default;
};

}  // namespace

Q_DECLARE_METATYPE(Payload)

namespace {

class Emitter : public QObject {
  Q_OBJECT

 public:
  // What a handler calls: code of ours that leaves a block nothing refers to.
  Q_INVOKABLE void leaveABlock() {
    char* volatile block = new char[4321];
    block[0] = 'v';
    block = nullptr;
  }

 signals:
  void ping();
  void carried(Payload payload);
};

// An engine with handlers of `emitter`'s signals: ping() calls `body`, carried() does nothing.
std::unique_ptr<QObject> handle_pings(QQmlEngine& engine, Emitter& emitter, const char* body) {
  engine.rootContext()->setContextProperty(QStringLiteral("emitter"), &emitter);
  QQmlComponent component(&engine);
  component.setData(QByteArray("import QtQml\nConnections { target: emitter\n"
                               "function onPing() { ") +
                        body + " }\nfunction onCarried() {} }",
                    QUrl());
  std::unique_ptr<QObject> handler(component.create());
  if (!handler) ADD_FAILURE() << component.errorString().toStdString();
  return handler;
}

// Runs `work` on a thread that then ends, and exits.
[[noreturn]] void run_and_exit(void (*work)()) {
  std::thread(work).join();
  std::exit(0);
}

// What other threads handed to this one, delivered.
void deliver_posted_events() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void leave_a_block_from_a_qml_handler() {
  QQmlEngine engine;
  Emitter emitter;
  std::unique_ptr<QObject> handler = handle_pings(engine, emitter, "emitter.leaveABlock()");
  emit emitter.ping();
}

// Emitted on another thread, the signal's argument is copied by Qt QML, which hands it to the
// emitter's thread; delivered there, the proxy goes, and the copy's block stays.
void leave_a_block_from_a_copy_qt_makes() {
  QQmlEngine engine;
  Emitter emitter;
  qRegisterMetaType<Payload>();
  std::unique_ptr<QObject> handler = handle_pings(engine, emitter, "");
  std::thread([&emitter] { emit emitter.carried(Payload()); }).join();
  deliver_posted_events();
}

TEST(QtSanitizerDeathTest, ReportsABlockOfOursLeftByACopyQtQmlMakes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  take_full_allocation_stacks();
  EXPECT_EXIT(
      run_and_exit(leave_a_block_from_a_copy_qt_makes),
      [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; },
      // The copy that signalEmitted makes (QML's own copy for the handler is reported as well).
      "LeakSanitizer: detected memory leaks.*Direct leak of 4322 byte.*"
      "in QMetaType::construct[^\n]*\n[^\n]*in QQmlData::signalEmitted\\(");
}

TEST(QtSanitizerDeathTest, ReportsABlockOfOursLeftByAQmlHandler) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  take_full_allocation_stacks();
  EXPECT_EXIT(
      run_and_exit(leave_a_block_from_a_qml_handler),
      [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; },
      "LeakSanitizer: detected memory leaks.*Direct leak of 4321 byte.*leaveABlock");
}

// Emitted on another thread, the ping goes to the emitter's thread through Qt's proxy; the
// emitter goes before that thread delivers it, and the proxy stays.
void leave_a_proxy_of_qt() {
  QQmlEngine engine;
  auto emitter = std::make_unique<Emitter>();
  std::unique_ptr<QObject> handler = handle_pings(engine, *emitter, "");
  std::thread([&emitter] { emit emitter->ping(); }).join();
  emitter.reset();
  deliver_posted_events();
}

TEST(QtSanitizerDeathTest, LetsThroughTheProxyQtLeavesForASignalWhoseObjectWent) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  take_full_allocation_stacks();
  EXPECT_EXIT(run_and_exit(leave_a_proxy_of_qt), testing::ExitedWithCode(0), "");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

#include "qt_sanitizer_test.moc"
