#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSEngine>

#include "client/ui/user_presence.h"

// The module's singleton UserPresence: the process-wide instance, which the engine shares and
// never deletes, so that every engine of the process (a test runner's too) binds to the one state.
struct UserPresenceType {
  Q_GADGET
  QML_FOREIGN(UserPresence)
  QML_NAMED_ELEMENT(UserPresence)
  QML_SINGLETON

 public:
  static UserPresence* create(QQmlEngine*, QJSEngine*) {
    UserPresence* presence = UserPresence::instance();
    QJSEngine::setObjectOwnership(presence, QJSEngine::CppOwnership);
    return presence;
  }
};
