#pragma once

#include <QByteArray>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <map>

// Base of the controllers whose settings take noticeable time to apply. QML asks for a change
// through asyncSetProperty: the property's WRITE accessor then runs on a worker of the global
// thread pool, its NOTIFY signal reaches bindings on the GUI thread, and when the control's
// writes have ended the control is enabled again and its load indicator hidden (the descendant
// named "AsyncChangeHandler" and its "loadIndicator").
//
// Writes of one property run one after another in the order asked, so the last request wins (a
// request overtaken by a newer one before it started is dropped); writes of different properties
// run side by side. Every control is restored when its own
// writes have ended, also while other controls' writes are still running.
//
// A derived class's WRITE accessors reached this way run off the GUI thread: they must guard
// what they share with GUI-thread code. A derived destructor calls waitForPendingWrites() first,
// so that no accessor runs on a half-destroyed object.
class AsyncController : public QObject {
  Q_OBJECT
  // Writes asked for and not yet ended, on all properties.
  Q_PROPERTY(int pendingWrites READ pendingWrites NOTIFY pendingWritesChanged)

 public:
  explicit AsyncController(QObject* parent = nullptr);
  ~AsyncController() override;

  // Starts writing `value` into this object's property `property` on a worker and returns at
  // once. `item` is the control that asked; it may be null or be destroyed meanwhile.
  Q_INVOKABLE void asyncSetProperty(const QString& property, const QVariant& value,
                                    QQuickItem* item);

  int pendingWrites() const { return pending_; }

 signals:
  void pendingWritesChanged();
  // A write of `property` asked through asyncSetProperty has run (its accessor returned); on the
  // GUI thread, after the NOTIFY signals the write sent.
  void propertyWritten(const QString& property);

 protected:
  // Blocks until every started write has returned. Ends of writes still queued are not
  // delivered afterwards.
  void waitForPendingWrites();

 private:
  struct Write {
    QVariant value;
    QPointer<QQuickItem> item;
    bool has_item = false;
  };

  void startFront(const QByteArray& property);
  void onWriteEnded(const QByteArray& property);
  void endWrite(const Write& write);
  bool hasWritesFor(const QQuickItem* item) const;
  static void restoreControl(QQuickItem* item);

  // Per property: the writes asked for, in order; the first one is running.
  std::map<QByteArray, QList<Write>> queues_;
  // One watcher per running write (the first write of each property).
  QList<QFutureWatcher<void>*> running_;
  quint16 pending_ = 0;
  bool shutting_down_ = false;
};
