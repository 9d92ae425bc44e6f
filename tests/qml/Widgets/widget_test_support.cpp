// Test-only services for the widget suite: the artifact folder and stand-ins for the image
// providers that the program registers on its engine ("coloredsvg") plus synthetic pictures.
#include <QtQml/qqml.h>
#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "tests/qml/item_image.h"

namespace {

// Atomic because the engine may request images from a loader thread. The count covers the whole
// process and is not reset, so a test should compare values from before and after its step.
QAtomicInt g_colored_svg_requests;

// Turns a URL into a name that Qt's file classes open: "qrc:/icons/a.svg" becomes ":/icons/a.svg".
// Text without a scheme passes through unchanged.
QString localPathOf(const QUrl& url) {
  if (url.scheme() == QLatin1String("qrc")) return QLatin1Char(':') + url.path();
  if (url.isLocalFile()) return url.toLocalFile();
  return url.toString();
}

// Renders an SVG at the requested size and replaces the colour of every drawn pixel by the tint.
class ColoredSvgProvider : public QQuickImageProvider {
 public:
  ColoredSvgProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize& requested) override {
    g_colored_svg_requests.ref();
    // The id is a percent-encoded URL with an optional colour suffix, 7 characters up to the
    // value: "qrc%3A%2Fa.svg?color=%23ff0000" gives "qrc:/a.svg" and "#ff0000". Without the suffix
    // the tint is invalid and the picture keeps its own colours.
    const qsizetype cut = id.lastIndexOf(QLatin1String("?color="));
    const QString url_text = QUrl::fromPercentEncoding((cut < 0 ? id : id.left(cut)).toUtf8());
    const QColor tint(cut < 0 ? QString() : QUrl::fromPercentEncoding(id.mid(cut + 7).toUtf8()));
    QSvgRenderer renderer(localPathOf(QUrl(url_text)));
    if (!renderer.isValid()) return {};
    QSize target = renderer.defaultSize();
    // Both sides must be given; a request with just a width falls back to the SVG's default size.
    if (requested.width() >= 1 && requested.height() >= 1) target = requested;
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSizeF box = renderer.viewBoxF().size();
    if (box.isEmpty()) box = target;
    // Fits the drawing into the target without distortion and centres it: a 24x24 view box in a
    // 100x50 target becomes 50x50, drawn at x 25, y 0.
    box.scale(target, Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF((target.width() - box.width()) / 2,
                                             (target.height() - box.height()) / 2),
                                     box));
    // SourceIn keeps the alpha already drawn and takes the colour from the tint, so smoothed edges
    // survive. A fully transparent tint would wipe the picture out, hence the alpha test.
    if (tint.isValid() && tint.alpha() > 0) {
      painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
      painter.fillRect(image.rect(), tint);
    }
    painter.end();
    if (size) *size = image.size();
    return image;
  }
};

// "image://testpattern/wide" and ".../tall": three stripes (red, green, blue) across the long
// side, the outer stripes a quarter each, so a centred square crop shows green only.
class TestPatternProvider : public QQuickImageProvider {
 public:
  TestPatternProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize&) override {
    // Any id other than "tall" yields the wide picture. The requested size is ignored, so the
    // stripes keep their exact pixel positions.
    const bool wide = id != QLatin1String("tall");
    QImage image(wide ? QSize(200, 100) : QSize(100, 200), QImage::Format_ARGB32);
    QPainter painter(&image);
    if (wide) {
      painter.fillRect(0, 0, 50, 100, Qt::red);
      // Covers x 50 to 149, exactly the centred 100x100 square of the 200x100 picture.
      painter.fillRect(50, 0, 100, 100, Qt::green);
      painter.fillRect(150, 0, 50, 100, Qt::blue);
    } else {
      painter.fillRect(0, 0, 100, 50, Qt::red);
      painter.fillRect(0, 50, 100, 100, Qt::green);
      painter.fillRect(0, 150, 100, 50, Qt::blue);
    }
    painter.end();
    if (size) *size = image.size();
    return image;
  }
};

class TestSupport : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString artifactsDir READ artifactsDir CONSTANT)
  Q_PROPERTY(int coloredSvgRequests READ coloredSvgRequests)
  Q_PROPERTY(QString scratchDir READ scratchDir CONSTANT)

 public:
  // Runs when QML first uses the singleton, so a test must touch TestSupport before it loads a
  // picture from these providers. A provider already on the engine under the same name stays, and
  // its requests are then not counted. The engine takes ownership of the ones added here.
  explicit TestSupport(QQmlEngine* engine) {
    if (!engine->imageProvider(QStringLiteral("coloredsvg")))
      engine->addImageProvider(QStringLiteral("coloredsvg"), new ColoredSvgProvider);
    if (!engine->imageProvider(QStringLiteral("testpattern")))
      engine->addImageProvider(QStringLiteral("testpattern"), new TestPatternProvider);
  }

  QString artifactsDir() const {
    QString dir = qEnvironmentVariable("VQ_TEST_ARTIFACTS");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("vq-test-artifacts"));
    QDir().mkpath(dir);
    return dir;
  }

  // The property has no change signal, so a binding to it won't update; read it afresh each time.
  int coloredSvgRequests() const { return g_colored_svg_requests.loadRelaxed(); }

  Q_INVOKABLE bool saveItemImage(QQuickItem* item, const QString& path) {
    return save_item_image(item, path);
  }

  // A folder for intermediate files, removed when the suite ends.
  QString scratchDir() const { return scratch_.path(); }

 private:
  QTemporaryDir scratch_;
};

void registerTestSupport() {
  qmlRegisterSingletonType<TestSupport>(
      "VelquorWidgetsTest", 1, 0, "TestSupport",
      [](QQmlEngine* engine, QJSEngine*) -> QObject* { return new TestSupport(engine); });
}

}  // namespace

// Runs as the application object is constructed, so the type is known before an engine created
// afterwards imports the module.
Q_COREAPP_STARTUP_FUNCTION(registerTestSupport)

#include "widget_test_support.moc"
