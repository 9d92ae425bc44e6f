#pragma once

#include <QObject>
#include <QString>

// QML singleton that tells the user interface the program version.
class BuildInfo : public QObject {
  Q_OBJECT

 public:
  explicit BuildInfo(QObject* parent = nullptr);
  ~BuildInfo() override;

  // The process-wide instance, created on first use without a parent.
  static BuildInfo* instance();

  Q_INVOKABLE QString getVelquorVersion() const;
};
