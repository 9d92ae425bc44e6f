#include "client/http/register_qml_types.h"

#include <QtQml/qqml.h>

#include "client/http/track_manager.h"
#include "client/http/track_reasons.h"

void register_http_qml_types() {
  qmlRegisterSingletonType<TrackManager>(
      "velquor", 1, 0, "TrackManager",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new TrackManager; });
  qmlRegisterUncreatableType<TrackReasons>("velquor", 1, 0, "TrackReasons",
                                           QStringLiteral("TrackReasons is not creatable"));
}
