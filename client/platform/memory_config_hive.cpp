#include "client/platform/memory_config_hive.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

MemoryConfigHive::MemoryConfigHive(QString file) : file_(std::move(file)) {
  if (!file_.isEmpty()) load();
}

QString MemoryConfigHive::normalized(int root, const QString& path) {
  QStringList parts;
  for (const QString& part : path.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
    parts << part.toLower();
  }
  return QString::number(root) + QLatin1Char(':') + parts.join(QLatin1Char('\\'));
}

MemoryConfigHive::Key* MemoryConfigHive::find(Handle key) {
  const auto handle = handles_.constFind(key);
  if (handle == handles_.constEnd()) return nullptr;
  const auto found = keys_.find(*handle);
  return found == keys_.end() ? nullptr : &*found;
}

int MemoryConfigHive::open_key(int root, const QString& path, bool, int, Handle* key) {
  std::lock_guard lock(mutex_);
  if (root != 0 && root != 1) return kInvalidHandle;
  const QString name = normalized(root, path);
  if (!keys_.contains(name)) return kNotFound;
  *key = next_handle_++;
  handles_.insert(*key, name);
  return kSuccess;
}

int MemoryConfigHive::create_key(int root, const QString& path, Handle* key) {
  std::lock_guard lock(mutex_);
  if (root != 0 && root != 1) return kInvalidHandle;
  const QString name = normalized(root, path);
  if (!keys_.contains(name)) {
    if (read_only_) return kAccessDenied;
    // Every missing parent too.
    QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i <= parts.size(); ++i) {
      const QString partial = parts.mid(0, i).join(QLatin1Char('\\'));
      const QString normal = normalized(root, partial);
      if (!keys_.contains(normal)) keys_.insert(normal, Key{partial, {}});
    }
    save();
  }
  *key = next_handle_++;
  handles_.insert(*key, name);
  return kSuccess;
}

void MemoryConfigHive::close_key(Handle key) {
  std::lock_guard lock(mutex_);
  handles_.remove(key);
}

int MemoryConfigHive::query_value(Handle key, const QString& name, std::uint32_t* type,
                                  QByteArray* data) {
  std::lock_guard lock(mutex_);
  Key* found = find(key);
  if (!found) return kInvalidHandle;
  for (const Value& value : found->values) {
    if (value.name.compare(name, Qt::CaseInsensitive) != 0) continue;
    if (type) *type = value.type;
    if (data) *data = value.data;
    return kSuccess;
  }
  return kNotFound;
}

int MemoryConfigHive::set_value(Handle key, const QString& name, std::uint32_t type,
                                const QByteArray& data) {
  std::lock_guard lock(mutex_);
  Key* found = find(key);
  if (!found) return kInvalidHandle;
  if (read_only_) return kAccessDenied;
  for (Value& value : found->values) {
    if (value.name.compare(name, Qt::CaseInsensitive) == 0) {
      value.type = type;
      value.data = data;
      save();
      return kSuccess;
    }
  }
  found->values.push_back(Value{name, type, data});
  save();
  return kSuccess;
}

int MemoryConfigHive::delete_value(Handle key, const QString& name) {
  std::lock_guard lock(mutex_);
  Key* found = find(key);
  if (!found) return kInvalidHandle;
  if (read_only_) return kAccessDenied;
  for (auto it = found->values.begin(); it != found->values.end(); ++it) {
    if (it->name.compare(name, Qt::CaseInsensitive) == 0) {
      found->values.erase(it);
      save();
      return kSuccess;
    }
  }
  return kNotFound;
}

int MemoryConfigHive::value_names(Handle key, QStringList* names) {
  std::lock_guard lock(mutex_);
  Key* found = find(key);
  if (!found) return kInvalidHandle;
  names->clear();
  for (const Value& value : found->values) *names << value.name;
  return kSuccess;
}

int MemoryConfigHive::subkey_names(Handle key, QStringList* names) {
  std::lock_guard lock(mutex_);
  const auto handle = handles_.constFind(key);
  if (handle == handles_.constEnd() || !keys_.contains(*handle)) return kInvalidHandle;
  names->clear();
  const QString prefix =
      *handle + (handle->endsWith(QLatin1Char(':')) ? QString() : QStringLiteral("\\"));
  for (auto it = keys_.constBegin(); it != keys_.constEnd(); ++it) {
    if (!it.key().startsWith(prefix) || it.key() == *handle) continue;
    const QString rest = it.key().mid(prefix.size());
    if (rest.contains(QLatin1Char('\\'))) continue;
    *names << it->path.section(QLatin1Char('\\'), -1);
  }
  return kSuccess;
}

void MemoryConfigHive::set_read_only(bool read_only) {
  std::lock_guard lock(mutex_);
  read_only_ = read_only;
}

void MemoryConfigHive::save() {
  if (file_.isEmpty()) return;
  QJsonArray keys;
  for (auto it = keys_.constBegin(); it != keys_.constEnd(); ++it) {
    QJsonArray values;
    for (const Value& value : it->values) {
      values.append(QJsonObject{{"name", value.name},
                                {"type", static_cast<qint64>(value.type)},
                                {"data", QString::fromLatin1(value.data.toBase64())}});
    }
    keys.append(QJsonObject{{"root", it.key().section(QLatin1Char(':'), 0, 0).toInt()},
                            {"path", it->path},
                            {"values", values}});
  }
  QSaveFile file(file_);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(QJsonDocument(keys).toJson(QJsonDocument::Compact));
  file.commit();
}

void MemoryConfigHive::load() {
  QFile file(file_);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  for (const QJsonValue& entry : document.array()) {
    const QJsonObject object = entry.toObject();
    const int root = object.value(QStringLiteral("root")).toInt(-1);
    const QString path = object.value(QStringLiteral("path")).toString();
    if (root != 0 && root != 1) continue;
    Key key{path, {}};
    for (const QJsonValue& item : object.value(QStringLiteral("values")).toArray()) {
      const QJsonObject value = item.toObject();
      key.values.push_back(
          Value{value.value(QStringLiteral("name")).toString(),
                static_cast<std::uint32_t>(value.value(QStringLiteral("type")).toInteger()),
                QByteArray::fromBase64(value.value(QStringLiteral("data")).toString().toLatin1())});
    }
    keys_.insert(normalized(root, path), key);
  }
}
