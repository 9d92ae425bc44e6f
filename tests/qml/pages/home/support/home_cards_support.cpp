// Services of the home cards' suite: the controllers' doubles (home_doubles.h) and HomeTest,
// which installs the test picture cache, fills a games list with rows and reads the QR code
// picture module by module.
#include <qpa/qwindowsysteminterface.h>
#include <qrencode.h>

#include <QtQml/qqml.h>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QStandardItemModel>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QWindow>

#include <memory>

#include "client/shell/apps_filter_model.h"
#include "client/shell/apps_model.h"
#include "client/ui/user_presence.h"
#include "tests/qml/pages/home/support/home_doubles.h"

namespace {

// The picture cache as the cards ask it: "qrc:" addresses from the program's resources, and
// "https://pictures.test/NAME" a small picture, except that a NAME beginning with "broken"
// fails. Every other address fails too. It keeps the addresses it was asked for.
class TestPictureCache : public QQuickImageProvider {
 public:
  TestPictureCache() : QQuickImageProvider(QQuickImageProvider::Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize& requested) override {
    {
      QMutexLocker lock(&mutex_);
      asked_.append(id);
    }
    QImage image;
    if (id.startsWith(QLatin1String("qrc:"))) {
      image.load(id.mid(3));
    } else if (id.startsWith(QLatin1String("https://pictures.test/")) &&
               !id.mid(22).startsWith(QLatin1String("broken"))) {
      image = QImage(560, 250, QImage::Format_RGB32);
      image.fill(QColor(64, 131, 255));
    }
    if (!image.isNull() && requested.width() > 0) image = image.scaledToWidth(requested.width());
    if (size) *size = image.size();
    return image;
  }

  QStringList asked() const {
    QMutexLocker lock(&mutex_);
    return asked_;
  }
  void clear() {
    QMutexLocker lock(&mutex_);
    asked_.clear();
  }

 private:
  mutable QMutex mutex_;
  QStringList asked_;
};

class HomeTest : public QObject {
  Q_OBJECT

 public:
  explicit HomeTest(QQmlEngine* engine) : cache_(new TestPictureCache) {
    // The engine owns the provider.
    engine->addImageProvider(QStringLiteral("cache"), cache_);
  }

  // The addresses the picture cache was asked for, in order.
  Q_INVOKABLE QStringList askedPictures() const { return cache_->asked(); }
  Q_INVOKABLE void clearAskedPictures() { cache_->clear(); }

  // The program in front (`active`) or behind another program's window, as the windowing system
  // tells it.
  Q_INVOKABLE void setApplicationActive(bool active) const {
    QWindowSystemInterface::handleApplicationStateChanged<
        QWindowSystemInterface::SynchronousDelivery>(
        active ? Qt::ApplicationActive : Qt::ApplicationInactive, true);
  }
  // The window whose state the presence follows, as start-up gives it the main window; null: none.
  Q_INVOKABLE void watchWindow(QObject* window) const {
    UserPresence::instance()->watchWindow(qobject_cast<QWindow*>(window));
  }

  // Makes `rows` ({id, name, category, icon, createdAt}) the source of an apps filter model.
  Q_INVOKABLE void fillApps(QObject* filterModel, const QVariantList& rows) {
    auto* filter = qobject_cast<AppsFilterModel*>(filterModel);
    if (!filter) return;
    auto* source = new QStandardItemModel(filter);
    for (const QVariant& value : rows) {
      const QVariantMap row = value.toMap();
      auto* item = new QStandardItem;
      item->setData(row.value("id"), AppsModel::Id);
      item->setData(row.value("name"), AppsModel::Name);
      item->setData(row.value("category"), AppsModel::Category);
      item->setData(row.value("icon"), AppsModel::Icon);
      item->setData(row.value("createdAt"), AppsModel::CreatedAt);
      source->appendRow(item);
    }
    source->setItemRoleNames({{AppsModel::Id, "id"},
                              {AppsModel::Name, "name"},
                              {AppsModel::Category, "category"},
                              {AppsModel::Icon, "icon"},
                              {AppsModel::CreatedAt, "createdAt"}});
    filter->setSourceModel(source);
  }

  // The dark modules of the QR code in the picture at `path`, row by row ("1" dark, "0" light),
  // read at the module centres: the symbol's extent is that of its dark pixels and its size
  // (21, 25, 29 ... modules) the one that divides it evenly. Empty when nothing fits.
  Q_INVOKABLE QStringList pictureModules(const QString& path) const {
    QImage image(path.startsWith(QLatin1String("qrc:")) ? path.mid(3) : path);
    if (image.isNull()) return {};
    image = image.convertToFormat(QImage::Format_Grayscale8);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) >= 128) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    const int extent = right - left + 1;
    if (right < 0 || extent != bottom - top + 1) return {};
    for (int modules = 21; modules <= 57; modules += 4) {
      if (extent % modules != 0) continue;
      const int scale = extent / modules;
      QStringList rows;
      for (int my = 0; my < modules; ++my) {
        QString row;
        for (int mx = 0; mx < modules; ++mx) {
          const QRgb pixel =
              image.pixel(left + mx * scale + scale / 2, top + my * scale + scale / 2);
          row.append(qGray(pixel) < 128 ? QLatin1Char('1') : QLatin1Char('0'));
        }
        rows.append(row);
      }
      return rows;
    }
    return {};
  }

  // The modules of `text` encoded as the smallest symbol with low error correction, in the form
  // of pictureModules().
  Q_INVOKABLE QStringList encodedModules(const QString& text) const {
    const QByteArray bytes = text.toUtf8();
    std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1), QRcode_free);
    if (!code) return {};
    QStringList rows;
    for (int y = 0; y < code->width; ++y) {
      QString row;
      for (int x = 0; x < code->width; ++x) {
        row.append(code->data[y * code->width + x] & 1 ? QLatin1Char('1') : QLatin1Char('0'));
      }
      rows.append(row);
    }
    return rows;
  }

 private:
  TestPictureCache* cache_;
};

void registerHomeTestTypes() {
  register_home_doubles();
  qmlRegisterSingletonType<HomeTest>(
      "HomeTest", 1, 0, "HomeTest",
      [](QQmlEngine* engine, QJSEngine*) -> QObject* { return new HomeTest(engine); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerHomeTestTypes)

#include "home_cards_support.moc"
