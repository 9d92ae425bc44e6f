#include "client/ui/register_qml_types.h"

#include <QtQml/qqml.h>
#include <QJSEngine>

#include "client/ui/async_property_controller.h"
#include "client/ui/blur_interface.h"
#include "client/ui/build_info.h"
#include "client/ui/window_corners.h"

namespace {

// A process-wide object handed to an engine as a singleton stays the process's: an engine would
// delete it with itself, and the program's core, or a later engine, would be left holding it.
QObject* kept_by_the_process(QObject* object) {
  QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
  return object;
}

}  // namespace

void register_ui_qml_types() {
  qmlRegisterSingletonType<BlurInterface>(
      "BlurInterface", 1, 0, "BlurInterface",
      [](QQmlEngine*, QJSEngine*) { return kept_by_the_process(BlurInterface::instance()); });
  qmlRegisterSingletonType<BuildInfo>("BuildInfo", 1, 0, "BuildInfo", [](QQmlEngine*, QJSEngine*) {
    return kept_by_the_process(BuildInfo::instance());
  });
  qRegisterMetaType<AsyncController*>("AsyncController*");
  qmlRegisterType<WindowCorners>("velquor", 1, 0, "WindowCorners");
}
