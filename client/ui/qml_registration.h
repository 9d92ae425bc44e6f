#pragma once

#include <QtQml/qqml.h>
#include <QString>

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
