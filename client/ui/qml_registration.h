#pragma once

#include <QtQml/qqml.h>
#include <QString>

#include <functional>
#include <mutex>
#include <utility>

// Helpers for the areas' register_<area>_qml_types(): each type gets a URI of its own,
// version 1.0.

inline constexpr char kUncreatableReason[] = "This component cannot be created by QML";

// Registers T under the URI `name` as the creatable type `name`.
template <typename T>
void register_creatable_qml_type(const char* name) {
  qmlRegisterType<T>(name, 1, 0, name);
}

// Registers T so that QML sees its enumerations but cannot create it.
template <typename T>
void register_uncreatable_qml_type(const char* uri, const char* name) {
  qmlRegisterUncreatableType<T>(uri, 1, 0, name, QString::fromLatin1(kUncreatableReason));
}

// Where an area's QML types find the program's services. The area's
// register_<area>_qml_types(source) keeps the source here and each of its factories reads it when
// the engine makes the type, so that an object QML creates is handed what it needs instead of
// reaching for process-wide objects. A later registration replaces the source for types not made
// yet; without a source the factories see default-made services (a program without them).
template <typename Services>
class QmlServicesSource {
 public:
  using Source = std::function<Services()>;

  static void set(Source source) { slot() = std::move(source); }
  // Keeps `source` and runs `register_types` the first time only: the engine's type registry is
  // the process's.
  template <typename Register>
  static void set(Source source, Register register_types) {
    set(std::move(source));
    static std::once_flag once;
    std::call_once(once, register_types);
  }
  static Services get() {
    const Source& source = slot();
    return source ? source() : Services{};
  }

 private:
  static Source& slot() {
    static Source source;
    return source;
  }
};
