#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

// Checks the shape of a JSON document before anything reads values from it. Checks chain; each
// failed check appends one text to `errors()`, and the document has the expected shape exactly
// when that list is empty. Never throws, never stops at the first problem. Keeps a reference to
// the text, so it must not outlive it.
class JsonInspector {
 public:
  explicit JsonInspector(const QByteArray& text);

  // "Null", "Bool", "Number", "String", "Array", "Object", "Undefined"; "Unknown" otherwise.
  static QString typeName(int type);

  // Typed check of the value at `path` under the current root; an array root checks each element.
  JsonInspector& expectType(const QStringList& path, int type);
  JsonInspector& expectBool(const QStringList& path) { return expectType(path, QJsonValue::Bool); }
  JsonInspector& expectNumber(const QStringList& path) {
    return expectType(path, QJsonValue::Double);
  }
  JsonInspector& expectString(const QStringList& path) {
    return expectType(path, QJsonValue::String);
  }
  JsonInspector& expectArray(const QStringList& path) {
    return expectType(path, QJsonValue::Array);
  }
  JsonInspector& expectObject(const QStringList& path) {
    return expectType(path, QJsonValue::Object);
  }

  // Check against a list of accepted types; with `optional` a missing key is no error.
  JsonInspector& expectOneOf(const QStringList& path, const QList<int>& types,
                             bool optional = false);
  JsonInspector& expectOptionalNumber(const QStringList& path) {
    return expectOneOf(path, {QJsonValue::Double, QJsonValue::Null}, true);
  }
  JsonInspector& expectOptionalString(const QStringList& path) {
    return expectOneOf(path, {QJsonValue::String, QJsonValue::Null}, true);
  }
  JsonInspector& expectNullableObject(const QStringList& path) {
    return expectOneOf(path, {QJsonValue::Object, QJsonValue::Null}, false);
  }

  // Makes the object or array at `path` (always from the document root) the current root.
  JsonInspector& enter(const QStringList& path);

  const QStringList& errors() const { return errors_; }

 private:
  void parse();
  QString fullPath(const QStringList& keys) const;
  bool checkPath(const QJsonValue& value, const QStringList& keys, int type,
                 const QString& full_path);

  const QByteArray& text_;
  QJsonValue root_;
  QString path_;
  QStringList errors_;
};
