/*
 * Declares the entry's QML face: write-once name and layer, a style source, and a state and an id
 * that QML can only read. Objects nested in the entry land in m_childObjects through the default
 * property. Registration starts from the two write-once setters and runs through
 * scheduleRegistration and tryRegister.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QVariantMap>

// One showable item of a named layer. It registers itself with the manager of its layer and
// forwards show and close requests to it; what showing means is up to the layer implementation.
class LayerEntry : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_CLASSINFO("DefaultProperty", "__children")
  Q_PROPERTY(QQmlListProperty<QObject> __children READ children)
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
  Q_PROPERTY(QString layer READ layer WRITE setLayer NOTIFY layerChanged)
  Q_PROPERTY(QString styleSource READ styleSource WRITE setStyleSource NOTIFY styleSourceChanged)
  Q_PROPERTY(State state READ state NOTIFY stateChanged)
  Q_PROPERTY(bool registered READ registered NOTIFY registeredChanged)
  Q_PROPERTY(int registeredId READ registeredId NOTIFY registeredChanged)

 public:
  // Zero is free to mean unregistered because the manager hands out ids from 1.
  enum Constants { InvalidId = 0 };
  Q_ENUM(Constants)

  enum class State {
    // The starting state; the property setters, show and close leave it alone.
    Idle = 0,
    Queued = 1,
    AboutToBeShown = 2,
    Visible = 3,
    AboutToBeClosed = 4,
    Closed = 5,
    Discarded = 6,
  };
  Q_ENUM(State)

  explicit LayerEntry(QObject* parent = nullptr);
  ~LayerEntry() override;

  QQmlListProperty<QObject> children();

  QString name() const { return m_name; }
  void setName(const QString& name);
  QString layer() const { return m_layer; }
  void setLayer(const QString& layer);
  QString styleSource() const { return m_styleSource; }
  void setStyleSource(const QString& styleSource);
  State state() const { return m_state; }
  bool registered() const { return m_registeredId != InvalidId; }
  int registeredId() const { return m_registeredId; }

  // The priority is passed to the manager's signal without being interpreted here.
  Q_INVOKABLE void show(int priority = 0);
  Q_INVOKABLE void close();

  // Only the manager's setEntryState changes the state.
  void setState(State state);

 signals:
  // setState emits stateChanged alone, not shown or closed.
  void shown();
  void closed(QVariantMap response);
  void nameChanged();
  void layerChanged();
  void styleSourceChanged();
  void stateChanged();
  // Serves both registered and registeredId, which come from the same field.
  void registeredChanged();

 private:
  void scheduleRegistration();
  void tryRegister();

  // Static because QQmlListProperty takes plain function pointers; the object list arrives through
  // the data pointer.
  static void childAppend(QQmlListProperty<QObject>* list, QObject* object);
  static qsizetype childCount(QQmlListProperty<QObject>* list);
  static QObject* childAt(QQmlListProperty<QObject>* list, qsizetype index);
  static void childClear(QQmlListProperty<QObject>* list);
  static void childReplace(QQmlListProperty<QObject>* list, qsizetype index, QObject* object);
  static void childRemoveLast(QQmlListProperty<QObject>* list);

  QString m_name;
  QString m_layer;
  QString m_styleSource;
  State m_state = State::Idle;
  // Written only by tryRegister; the destructor uses it to tell whether there is anything to
  // unregister.
  int m_registeredId = InvalidId;
  bool m_registrationPending = false;
  QList<QObject*> m_childObjects;
};
