#include "client/app/ui_wiring.h"

#include <QObject>
#include <QUrl>

#include <utility>

#include "client/app/startup.h"
#include "client/app/velquor_app.h"
#include "client/ui/font_substitutions.h"
#include "client/ui/qml_engine.h"

std::unique_ptr<QQmlApplicationEngine> load_user_interface(VelquorApp& app, ClientContext& context,
                                                           ProgramQmlServices services) {
  install_font_substitutions();
  register_program_qml_types(std::move(services));
  std::unique_ptr<QQmlApplicationEngine> engine(create_program_qml_engine(&app, context));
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
  log_rhi_backend();
  return engine;
}
