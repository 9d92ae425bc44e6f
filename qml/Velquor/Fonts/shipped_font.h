#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

// A font the program ships in its resources, loaded as FontLoader loads one (the same source, name
// and status) but registered from the resource's own bytes: FontLoader registers a resource font
// from a copy of its file, and Qt's font engine then reads the file into memory once more for
// each face it opens, where a font registered from memory is opened from that memory. Each
// source is registered once for the whole program. GUI thread.
class ShippedFont : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(QString name READ name NOTIFY nameChanged)
  Q_PROPERTY(Status status READ status NOTIFY statusChanged)

 public:
  // FontLoader's values, so that a status compares with FontLoader.Ready and FontLoader.Error.
  enum Status { Null = 0, Ready = 1, Loading = 2, Error = 3 };
  Q_ENUM(Status)

  explicit ShippedFont(QObject* parent = nullptr);

  QUrl source() const { return source_; }
  void setSource(const QUrl& source);
  QString name() const { return name_; }
  Status status() const { return status_; }

 signals:
  void sourceChanged();
  void nameChanged();
  void statusChanged();

 private:
  QUrl source_;
  QString name_;
  Status status_ = Null;
};
