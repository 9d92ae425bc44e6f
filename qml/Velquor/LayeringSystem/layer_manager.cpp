/*
 * Keeps a layer's registered entries by id and holds the layer's place in LayerRegistry. A change
 * of layerName or active posts one updateRegistration, which compares the wanted with the present
 * registration and enters or leaves the registry. Requests by name are resolved to an entry and
 * sent on as signals, while entries emit those same signals directly. Leaving the registry does
 * not empty the entry table.
 */
#include "layer_manager.h"

#include <QMessageLogger>
#include <QMetaObject>

#include "layer_registry.h"

LayerManager::LayerManager(QQuickItem* parent) : QQuickItem(parent) {}

LayerManager::~LayerManager() {
  // Not deferred: the registry must never hand out a manager that is being destroyed.
  if (!m_registeredLayerName.isEmpty()) LayerRegistry::instance()->unregisterManager(this);
}

void LayerManager::setLayerName(const QString& layerName) {
  if (!m_layerName.isEmpty()) {
    QMessageLogger().warning() << "LayerManager: layerName is write-once;" << m_layerName
                               << "cannot be changed to" << layerName;
    return;
  }
  if (layerName.isEmpty()) return;
  m_layerName = layerName;
  emit layerNameChanged();
  scheduleRegistrationUpdate();
}

void LayerManager::setActive(bool active) {
  if (active == m_active) return;
  m_active = active;
  emit activeChanged();
  scheduleRegistrationUpdate();
}

LayerEntry* LayerManager::entry(const QString& name) const {
  // Names are not checked for uniqueness; hash order decides between two equal ones.
  for (auto it = m_entriesById.cbegin(); it != m_entriesById.cend(); ++it) {
    const QPointer<LayerEntry>& entry = it.value();
    // An entry that dies while this manager is out of the registry cannot find it to unregister,
    // so a null pointer may remain here and is skipped.
    if (entry && entry->name() == name) return entry.data();
  }
  return nullptr;
}

void LayerManager::show(const QString& name, int priority) {
  const QPointer<LayerEntry> found = entry(name);
  if (!found) {
    QMessageLogger().warning() << "LayerManager::show: no entry named" << name;
    return;
  }
  emit showRequested(found.data(), priority);
}

void LayerManager::close(const QString& name) {
  const QPointer<LayerEntry> found = entry(name);
  if (!found) {
    QMessageLogger().warning() << "LayerManager::close: no entry named" << name;
    return;
  }
  emit closeRequested(found.data());
}

void LayerManager::setEntryState(LayerEntry* entry, LayerEntry::State state) {
  const QPointer<LayerEntry> guard(entry);
  if (guard) guard->setState(state);
}

int LayerManager::registerEntry(LayerEntry* entry) {
  const QPointer<LayerEntry> guard(entry);
  if (!guard) {
    QMessageLogger().warning() << "LayerManager::registerEntry: null entry";
    return LayerEntry::InvalidId;
  }
  for (auto it = m_entriesById.cbegin(); it != m_entriesById.cend(); ++it) {
    if (it.value().data() == entry) {
      QMessageLogger().warning() << "LayerManager::registerEntry: entry" << entry->name()
                                 << "is already registered with id" << it.key();
      return it.key();
    }
  }
  // Counts up before use, so the first id is 1, clear of InvalidId. After ids 1 and 2, removing 2
  // still makes the next one 3.
  ++m_lastRegisteredId;
  m_entriesById.insert(m_lastRegisteredId, guard);
  return m_lastRegisteredId;
}

void LayerManager::unregisterEntry(LayerEntry* entry) {
  const QPointer<LayerEntry> guard(entry);
  if (!guard) {
    QMessageLogger().warning() << "LayerManager::unregisterEntry: null entry";
    return;
  }
  for (auto it = m_entriesById.begin(); it != m_entriesById.end(); ++it) {
    if (it.value().data() == entry) {
      // Erasing invalidates the iterator, so the search ends here.
      m_entriesById.erase(it);
      return;
    }
  }
  QMessageLogger().warning() << "LayerManager::unregisterEntry: entry" << entry->name()
                             << "not found";
}

void LayerManager::scheduleRegistrationUpdate() {
  // Switching active off and on before the call runs costs one update, which sees the final value.
  if (m_updatePending) return;
  m_updatePending = true;
  // Bound to this object: the call is dropped if the manager dies first.
  QMetaObject::invokeMethod(this, &LayerManager::updateRegistration, Qt::QueuedConnection);
}

void LayerManager::updateRegistration() {
  m_updatePending = false;
  const bool wanted = m_active && !m_layerName.isEmpty();
  if (!m_registeredLayerName.isEmpty() && !wanted) {
    // The registry removes by layerName, which still equals m_registeredLayerName because the name
    // is write-once.
    LayerRegistry::instance()->unregisterManager(this);
    m_registeredLayerName.clear();
    emit registeredChanged();
    return;
  }
  if (m_registeredLayerName.isEmpty() && wanted) {
    // When the name is taken, m_registeredLayerName stays empty, so the destructor does not remove
    // the other manager's record.
    if (LayerRegistry::instance()->registerManager(this)) {
      m_registeredLayerName = m_layerName;
      emit registeredChanged();
    }
  }
}
