#include "client/common/json_inspector.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kRootText = QStringLiteral("[JsonInspector] Root is neither an object nor an array");

bool isContainer(const QJsonValue& value) { return value.isObject() || value.isArray(); }

}  // namespace

JsonInspector::JsonInspector(const QByteArray& text) : text_(text), root_(QJsonValue::Null) {
  parse();
}

QString JsonInspector::typeName(int type) {
  switch (type) {
    case QJsonValue::Null:
      return QStringLiteral("Null");
    case QJsonValue::Bool:
      return QStringLiteral("Bool");
    case QJsonValue::Double:
      return QStringLiteral("Number");
    case QJsonValue::String:
      return QStringLiteral("String");
    case QJsonValue::Array:
      return QStringLiteral("Array");
    case QJsonValue::Object:
      return QStringLiteral("Object");
    case QJsonValue::Undefined:
      return QStringLiteral("Undefined");
    default:
      return QStringLiteral("Unknown");
  }
}

void JsonInspector::parse() {
  const QJsonDocument document = QJsonDocument::fromJson(text_);
  if (document.isArray()) {
    root_ = document.array();
  } else if (document.isObject()) {
    root_ = document.object();
  } else {
    errors_.append(kRootText);
  }
}

QString JsonInspector::fullPath(const QStringList& keys) const {
  return QStringLiteral("%1/%2").arg(path_, keys.join(QLatin1Char('/')));
}

bool JsonInspector::checkPath(const QJsonValue& value, const QStringList& keys, int type,
                              const QString& full_path) {
  QJsonValue current = value;
  for (const QString& key : keys) {
    if (!current.isObject() || !current.toObject().contains(key)) {
      errors_.append(
          QStringLiteral("[JsonInspector] Missing key %1, in path %2").arg(key, full_path));
      return false;
    }
    current = current.toObject().value(key);
  }
  if (current.type() != type) {
    errors_.append(QStringLiteral("[JsonInspector] Type in path %1 is %2, but expected %3")
                       .arg(full_path, typeName(current.type()), typeName(type)));
    return false;
  }
  return true;
}

JsonInspector& JsonInspector::expectType(const QStringList& path, int type) {
  if (!isContainer(root_)) {
    errors_.append(kRootText);
    return *this;
  }
  if (path.isEmpty()) {
    if (root_.type() != type) {
      errors_.append(QStringLiteral("[JsonInspector] Root type is %1, but expected %2")
                         .arg(typeName(root_.type()), typeName(type)));
    }
    return *this;
  }
  const QString full = fullPath(path);
  if (root_.isArray()) {
    const QJsonArray array = root_.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
      if (!checkPath(array.at(i), path, type, full)) {
        errors_.append(
            QStringLiteral("[JsonInspector] In array %1 index: %2").arg(path_, QString::number(i)));
      }
    }
  } else {
    checkPath(root_, path, type, full);
  }
  return *this;
}

JsonInspector& JsonInspector::expectOneOf(const QStringList& path, const QList<int>& types,
                                          bool optional) {
  const QString full = fullPath(path);
  auto check = [&](const QJsonValue& value, const QString& suffix) {
    QJsonValue current = value;
    for (const QString& key : path) {
      if (!current.isObject() || !current.toObject().contains(key)) {
        if (!optional) {
          errors_.append(QStringLiteral("[JsonInspector] Missing key %1, in path %2%3")
                             .arg(key, full, suffix));
        }
        return;
      }
      current = current.toObject().value(key);
    }
    if (!types.contains(current.type())) {
      QStringList names;
      for (int type : types) names.append(typeName(type));
      errors_.append(
          QStringLiteral("[JsonInspector] Type in path %1%2 is %3, but expected one "
                         "of [%4]")
              .arg(full, suffix, typeName(current.type()), names.join(QStringLiteral(", "))));
    }
  };
  if (root_.isArray()) {
    const QJsonArray array = root_.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
      check(array.at(i), QStringLiteral(" (array index %1)").arg(QString::number(i)));
    }
  } else {
    check(root_, QString());
  }
  return *this;
}

JsonInspector& JsonInspector::enter(const QStringList& path) {
  parse();
  const QString joined = path.join(QLatin1Char('/'));
  QJsonValue current = root_;
  for (const QString& key : path) {
    const QJsonObject object = current.toObject();
    if (!object.contains(key)) {
      errors_.append(QStringLiteral("[JsonInspector] Missing key %1 in path %2").arg(key, joined));
      return *this;
    }
    current = object.value(key);
  }
  if (isContainer(current)) {
    root_ = current;
    path_ = joined;
  } else {
    errors_.append(
        QStringLiteral("[JsonInspector] Type is neither an object nor an array, in path : %1")
            .arg(joined));
  }
  return *this;
}
