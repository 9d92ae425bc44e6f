#pragma once

#include <QObject>
#include <QString>

#include "libvelquor/network_map/ids.h"

// The remote configuration of the program.
class RemoteConfig : public QObject {
  Q_OBJECT

 public:
  explicit RemoteConfig(QObject* parent = nullptr);
  ~RemoteConfig() override;

  // Whether the redirected-login configuration lists the app for the user's country. No such
  // configuration is read yet: no app is listed.
  bool isLoginRedirected(libvelquor::AppID app) const;

  // The remote configuration's "win_default_method"; empty until a configuration arrives.
  QString defaultMethod;
};
