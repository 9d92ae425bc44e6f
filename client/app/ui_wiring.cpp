#include "client/app/ui_wiring.h"

#include <QGuiApplication>
#include <QObject>
#include <QUrl>

#include <utility>

#include "client/app/client_context.h"
#include "client/app/startup.h"
#include "client/app/velquor_app.h"
#include "client/common/language_codes.h"
#include "client/common/startup_trace.h"
#include "client/settings/disk_storage.h"
#include "client/ui/find_main_window.h"
#include "client/ui/font_substitutions.h"
#include "client/ui/qml_engine.h"

std::unique_ptr<QQmlApplicationEngine> load_user_interface(VelquorApp& app, ClientContext& context,
                                                           ProgramQmlServices services) {
  install_font_substitutions();
  apply_default_text_face();
  // The first items the engine makes read the render type: chosen before them, from the stored
  // language that the application controller applies once it exists.
  DiskStorage* storage = context.storage();
  apply_text_render_type(language_entry(storage ? storage->user.language.value() : QString()).code);
  startup_trace("font substitutions installed");
  register_program_qml_types(std::move(services));
  startup_trace("QML types registered");
  std::unique_ptr<QQmlApplicationEngine> engine(create_program_qml_engine(&app, context));
  startup_trace("QML engine made");
  // A font added shows in the trace: one added once a window exists has that window lay out all
  // of its text anew at its next frame.
  if (startup_trace_enabled()) {
    QObject::connect(&app, &QGuiApplication::fontDatabaseChanged, &app,
                     [] { startup_trace("font added"); });
  }
  load_theme_fonts(*engine);
  startup_trace("theme fonts loaded");
  bool rootCreated = true;
  QObject::connect(engine.get(), &QQmlApplicationEngine::objectCreated, &app,
                   [&app, &rootCreated](QObject* object, const QUrl& url) {
                     if (!handle_root_object(&app, object, url)) rootCreated = false;
                   });
  const QUrl rootUrl(QString::fromLatin1(kRootComponentUrl));
  engine->load(rootUrl);
  if (!rootCreated || engine->rootObjects().isEmpty()) {
    throw LoggedStartupError("Loading of module " + rootUrl.toString().toStdString() + " failed");
  }
  startup_trace("root component created");
  // What the core's start sets off in the background waits for the login page's first frame.
  app.holdCoreStartUntilFirstFrame(find_main_window());
  log_rhi_backend();
  return engine;
}
