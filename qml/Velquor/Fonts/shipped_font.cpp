#include "shipped_font.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlinfo.h>
#include <QByteArray>
#include <QFontDatabase>
#include <QHash>
#include <QQmlContext>
#include <QQmlFile>
#include <QResource>
#include <QStringList>

namespace {

// The font database's id of each source registered so far. A source that failed is tried again
// when asked for again, as FontLoader does.
QHash<QUrl, int>& registered_fonts() {
  static QHash<QUrl, int> ids;
  return ids;
}

int register_font(const QUrl& source) {
  QHash<QUrl, int>& ids = registered_fonts();
  if (const auto it = ids.constFind(source); it != ids.cend()) return it.value();
  const QString path = QQmlFile::urlToLocalFileOrQrc(source);
  int id = -1;
  if (path.startsWith(QLatin1Char(':'))) {
    // An uncompressed resource's bytes are the program's own, which the database keeps without
    // a copy; a compressed one is unpacked once, and its faces share that copy.
    const QByteArray bytes = QResource(path).uncompressedData();
    if (!bytes.isEmpty()) id = QFontDatabase::addApplicationFontFromData(bytes);
  } else if (!path.isEmpty()) {
    // A file on disk is opened from the file.
    id = QFontDatabase::addApplicationFont(path);
  }
  if (id != -1) ids.insert(source, id);
  return id;
}

}  // namespace

ShippedFont::ShippedFont(QObject* parent) : QObject(parent) {}

void ShippedFont::setSource(const QUrl& source) {
  if (source == source_) return;
  source_ = source;
  emit sourceChanged();
  QString name;
  Status status = Null;
  if (!source.isEmpty()) {
    const QQmlContext* context = qmlContext(this);
    const QUrl resolved = context ? context->resolvedUrl(source) : source;
    const int id = register_font(resolved);
    const QStringList families =
        id == -1 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
      status = Error;
      qmlWarning(this) << "Cannot load font: \"" << resolved.toString() << '"';
    } else {
      name = families.front();
      status = Ready;
    }
  }
  if (name != name_) {
    name_ = name;
    emit nameChanged();
  }
  if (status != status_) {
    status_ = status;
    emit statusChanged();
  }
}
