#pragma once

#include <QObject>
#include <QString>

// The remote configuration of the program.
class RemoteConfig : public QObject {
  Q_OBJECT

 public:
  explicit RemoteConfig(QObject* parent = nullptr);
  ~RemoteConfig() override;

  // The remote configuration's "win_default_method"; empty until a configuration arrives.
  QString defaultMethod;
};
