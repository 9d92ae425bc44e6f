#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "client/icons/icon_cache.h"
#include "client/netmap/initial_data.h"
#include "client/settings/disk_storage.h"
#include "tests/client/http/http_test_support.h"

namespace icons_test {

// PNG bytes of a `size` square of one colour.
QByteArray png(int size, QColor colour = Qt::red);
// Stores `bytes` as testbed picture `name`; the URL that serves it (with `query` appended).
QString serve_picture(const std::string& name, const QByteArray& bytes, const QString& query = {});
// An app of the initial data with an icon.
AppDescriptor app_with_icon(int32_t id, const QString& url, const QString& md5);

// A settings store of its own and the icon folder's base in a temporary folder.
class IconsFixture {
 public:
  IconsFixture();
  ~IconsFixture();

  // A new session's cache over the same store and folder, its table made; published as the
  // current one when `publish`.
  std::shared_ptr<IconCache> session(bool publish = true);
  // Processes events until the cache's downloads have all ended.
  bool idle(IconCache& cache, int limit_ms = 30000);

  QTemporaryDir dir;
  DiskStorage storage;
  http_test::TestHttpContext http;
  bool closing = false;
};

}  // namespace icons_test
