/*
 * Binds QML files from a directory fixed at build time to the module and type names that pages
 * import, so a page resolves its controllers to the doubles without being changed.
 */
#include "tests/qml/pages/home/support/home_doubles.h"

#include <QtQml/qqml.h>
#include <QString>
#include <QUrl>

#include "client/http/track_reasons.h"
#include "client/shell/apps_filter_model.h"

void register_home_doubles() {
  const QString doubles = QStringLiteral(VQ_HOME_DOUBLES_DIR "/");
  for (const char* name :
       {"AppController", "TrackManager", "LoginController", "ProfileController",
        "OnBoardingController", "SysMonController", "RecentAppsController", "AppIconsController"}) {
    // One string serves as file name and type name: "TrackManager" loads TrackManager.qml, so the
    // two must match.
    qmlRegisterSingletonType(QUrl::fromLocalFile(doubles + QLatin1String(name) + ".qml"), "velquor",
                             1, 0, name);
  }
  qmlRegisterSingletonType(QUrl::fromLocalFile(doubles + QStringLiteral("Recorder.qml")),
                           "HomeTest", 1, 0, "Recorder");
  qmlRegisterUncreatableType<TrackReasons>("velquor", 1, 0, "TrackReasons",
                                           QStringLiteral("TrackReasons is not creatable"));
  qmlRegisterType<AppsFilterModel>("AppsModel", 1, 0, "AppsModel");
}
