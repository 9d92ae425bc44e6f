// Offers every text a Qt Quick window draws to assistive technology. Qt 6.4 exposes the texts of
// Qt Quick Controls (labels, buttons, fields) on the accessibility bus but not plain Text items,
// so a screen reader, and the road walk that reads the window as one, would not hear most of
// what a page says. Loaded into the program under test as a generic plugin
// (QT_QPA_GENERIC_PLUGINS=velquor-text-reader with this folder on QT_PLUGIN_PATH), it gives each
// Text item the static-text role as it appears; the item's name then follows its text.
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <QAccessible>

#include <atomic>
#include <memory>
#include <utility>

namespace {

// Writes a Text item's text into its accessible name whenever it changes.
class NameFollower : public QObject {
  Q_OBJECT
 public:
  NameFollower(QObject* item, std::shared_ptr<QQmlProperty> name) : QObject(item), name_(name) {}
 public slots:
  void follow(const QString& text) { name_->write(text); }

 private:
  std::shared_ptr<QQmlProperty> name_;
};

class TextReader : public QObject {
 public:
  TextReader() {
    timer_.setInterval(100);
    QObject::connect(&timer_, &QTimer::timeout, this, &TextReader::offerTexts);
    timer_.start();
  }

 private:
  // A text appears on the screen only with a frame: the items are walked again only after a
  // window has drawn one, not at rest.
  void offerTexts() {
    for (QWindow* window : QGuiApplication::allWindows()) {
      auto* quick = qobject_cast<QQuickWindow*>(window);
      if (!quick || watched_.contains(quick)) continue;
      watched_.insert(quick);
      // Emitted on the render thread.
      QObject::connect(
          quick, &QQuickWindow::frameSwapped, this, [this] { drawn_ = true; },
          Qt::DirectConnection);
      QObject::connect(quick, &QObject::destroyed, this, [this, quick] { watched_.remove(quick); });
      drawn_ = true;
    }
    if (!drawn_.exchange(false)) return;
    for (QQuickWindow* quick : std::as_const(watched_)) offer(quick->contentItem());
  }

  void offer(QQuickItem* item) {
    if (!item) return;
    if (!offered_.contains(item) && item->inherits("QQuickText")) {
      offered_.insert(item);
      QObject::connect(item, &QObject::destroyed, this,
                       [this, item] { offered_.remove(item); });
      QQmlContext* context = qmlContext(item);
      if (context && context->isValid() && context->engine()) {
        QQmlProperty role(item, QStringLiteral("Accessible.role"), context);
        if (role.isValid() && role.read().toInt() == QAccessible::NoRole) {
          role.write(int(QAccessible::StaticText));
          // The name follows the text (the role alone gives the bus no name in Qt 6.4).
          auto name = std::make_shared<QQmlProperty>(item, QStringLiteral("Accessible.name"),
                                                     context);
          name->write(item->property("text"));
          QObject::connect(item, SIGNAL(textChanged(QString)), new NameFollower(item, name),
                           SLOT(follow(QString)));
        }
      }
    }
    for (QQuickItem* child : item->childItems()) offer(child);
  }

  QTimer timer_;
  QSet<QObject*> offered_;
  QSet<QQuickWindow*> watched_;
  std::atomic<bool> drawn_{false};
};

class TextReaderPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "text_reader_plugin.json")

 public:
  QObject* create(const QString&, const QString&) override { return new TextReader; }
};

}  // namespace

#include "text_reader_plugin.moc"
