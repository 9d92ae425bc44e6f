/*
 * Ties an entry to the manager of its layer. Setting the name or the layer posts one deferred
 * registration attempt, which needs both and asks LayerRegistry for the manager; the id that comes
 * back marks the entry as registered. Show and close look the manager up anew and emit its request
 * signals, and the entry's state changes only through setState.
 */
#include "layer_entry.h"

#include <QMessageLogger>
#include <QMetaObject>
#include <QPointer>

#include "layer_manager.h"
#include "layer_registry.h"

LayerEntry::LayerEntry(QObject* parent) : QObject(parent) {}

LayerEntry::~LayerEntry() {
  // Runs while the entry is still whole, so the manager's weak reference still matches it.
  if (m_registeredId == InvalidId) return;
  const QPointer<LayerManager> manager = LayerRegistry::instance()->manager(m_layer);
  if (manager) manager->unregisterEntry(this);
}

QQmlListProperty<QObject> LayerEntry::children() {
  // The list works on m_childObjects in place: its address travels as the list's data pointer and
  // the static callbacks cast it back, so the type in those casts must match the member's.
  return QQmlListProperty<QObject>(this, &m_childObjects, &LayerEntry::childAppend,
                                   &LayerEntry::childCount, &LayerEntry::childAt,
                                   &LayerEntry::childClear, &LayerEntry::childReplace,
                                   &LayerEntry::childRemoveLast);
}

void LayerEntry::setName(const QString& name) {
  // Write-once even for the same value: a second call only warns. An empty first value is dropped
  // and leaves the property open.
  if (!m_name.isEmpty()) {
    QMessageLogger().warning() << "LayerEntry: name is write-once;" << m_name
                               << "cannot be changed to" << name;
    return;
  }
  if (name.isEmpty()) return;
  m_name = name;
  emit nameChanged();
  scheduleRegistration();
}

void LayerEntry::setLayer(const QString& layer) {
  if (!m_layer.isEmpty()) {
    QMessageLogger().warning() << "LayerEntry: layer is write-once;" << m_layer
                               << "cannot be changed to" << layer;
    return;
  }
  if (layer.isEmpty()) return;
  m_layer = layer;
  emit layerChanged();
  scheduleRegistration();
}

void LayerEntry::setStyleSource(const QString& styleSource) {
  // Unlike name and layer this may change again, but not back to empty.
  if (styleSource.isEmpty() || styleSource == m_styleSource) return;
  m_styleSource = styleSource;
  emit styleSourceChanged();
}

void LayerEntry::show(int priority) {
  const QPointer<LayerManager> manager = LayerRegistry::instance()->manager(m_layer);
  if (!manager) {
    QMessageLogger().warning() << "LayerEntry::show: no active manager for layer" << m_layer;
    return;
  }
  emit manager->showRequested(this, priority);
}

void LayerEntry::close() {
  const QPointer<LayerManager> manager = LayerRegistry::instance()->manager(m_layer);
  if (!manager) {
    QMessageLogger().warning() << "LayerEntry::close: no active manager for layer" << m_layer;
    return;
  }
  emit manager->closeRequested(this);
}

void LayerEntry::setState(State state) {
  if (state == m_state) return;
  m_state = state;
  emit stateChanged();
}

// A name and a layer set in the same turn of the event loop share one attempt: the first setter
// posts the call, the second finds the flag set.
void LayerEntry::scheduleRegistration() {
  if (m_registrationPending) return;
  m_registrationPending = true;
  // Bound to this object: the call is dropped if the entry dies first.
  QMetaObject::invokeMethod(this, &LayerEntry::tryRegister, Qt::QueuedConnection);
}

void LayerEntry::tryRegister() {
  // Cleared before the checks, so an attempt that stops for lack of a layer does not block the one
  // setLayer posts later.
  m_registrationPending = false;
  if (m_name.isEmpty() || m_layer.isEmpty() || m_registeredId != InvalidId) return;
  const QPointer<LayerManager> manager = LayerRegistry::instance()->manager(m_layer);
  if (!manager) return;
  m_registeredId = manager->registerEntry(this);
  emit registeredChanged();
}

void LayerEntry::childAppend(QQmlListProperty<QObject>* list, QObject* object) {
  static_cast<QList<QObject*>*>(list->data)->append(object);
}

qsizetype LayerEntry::childCount(QQmlListProperty<QObject>* list) {
  return static_cast<QList<QObject*>*>(list->data)->size();
}

QObject* LayerEntry::childAt(QQmlListProperty<QObject>* list, qsizetype index) {
  return static_cast<QList<QObject*>*>(list->data)->at(index);
}

void LayerEntry::childClear(QQmlListProperty<QObject>* list) {
  static_cast<QList<QObject*>*>(list->data)->clear();
}

void LayerEntry::childReplace(QQmlListProperty<QObject>* list, qsizetype index, QObject* object) {
  static_cast<QList<QObject*>*>(list->data)->replace(index, object);
}

void LayerEntry::childRemoveLast(QQmlListProperty<QObject>* list) {
  static_cast<QList<QObject*>*>(list->data)->removeLast();
}
