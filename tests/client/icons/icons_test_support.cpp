/*
 * Builds small PNG squares, posts them to the test server and hands back their https URL, which a
 * test then puts into an app descriptor. The fixture opens one settings store in a temporary
 * folder and makes icon caches that share this store, the folder, the HTTP context and the closing
 * flag. A test starts the downloads, waits with idle and then checks; on destruction the current
 * cache is withdrawn first.
 */
#include "tests/client/icons/icons_test_support.h"

#include <QBuffer>
#include <QDir>

#include "client/platform/sim/sim_secret_store.h"

namespace icons_test {

QByteArray png(int size, QColor colour) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QString serve_picture(const std::string& name, const QByteArray& bytes, const QString& query) {
  http_test::testbed().request("POST", "/testbed/picture/" + name, bytes.toStdString());
  QString url = http_test::base_url(http_test::testbed().https_ports()[0]) +
                QStringLiteral("/testbed/picture/") + QString::fromStdString(name);
  if (!query.isEmpty()) url += QLatin1Char('?') + query;
  return url;
}

AppDescriptor app_with_icon(int32_t id, const QString& url, const QString& md5) {
  AppDescriptor app;
  app.id = libvelquor::AppID(id);
  app.name = QStringLiteral("App %1").arg(id);
  app.icon_url = url;
  app.icon_md5 = md5;
  return app;
}

IconsFixture::IconsFixture() {
  http_test::testbed();
  QString error;
  EXPECT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
      << error.toStdString();
}

IconsFixture::~IconsFixture() {
  // Runs while storage, http and closing still exist, because members are destroyed only after
  // this body; the events drained next can still use them.
  set_current_icon_cache(nullptr);
  drain_events();
}

std::shared_ptr<IconCache> IconsFixture::session(bool publish) {
  // The callback holds a bare pointer to the fixture, so a cache must not call it once the fixture
  // is gone.
  auto cache = make_shared_icon_cache(
      new IconCache(http, storage, [this] { return closing; }));
  cache->set_base_folder(dir.path());
  // The table, as the apps-data build makes it at every login.
  cache->restore_local_paths(InitialData{});
  if (publish) set_current_icon_cache(cache);
  return cache;
}

bool IconsFixture::idle(IconCache& cache, int limit_ms) {
  // A timeout does not skip the draining below; the caller learns of it from the returned false.
  const bool done = wait_for([&] { return cache.running_count() == 0; }, limit_ms);
  drain_events();
  return done;
}

}  // namespace icons_test
