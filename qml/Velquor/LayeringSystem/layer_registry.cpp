/*
 * Maps layer names to managers through weak pointers, in one instance shared by C++ and QML.
 * Managers enter and remove themselves; entries look them up to register and to forward requests.
 */
#include "layer_registry.h"

#include <QJSEngine>
#include <QMessageLogger>

#include "layer_manager.h"

LayerRegistry::LayerRegistry() = default;

LayerRegistry::~LayerRegistry() = default;

LayerRegistry* LayerRegistry::instance() {
  static LayerRegistry registry;
  return &registry;
}

LayerRegistry* LayerRegistry::create(QQmlEngine*, QJSEngine*) {
  LayerRegistry* registry = instance();
  // The instance lives until process exit; no engine may delete it.
  QJSEngine::setObjectOwnership(registry, QJSEngine::CppOwnership);
  return registry;
}

LayerManager* LayerRegistry::manager(const QString& layer) const {
  const auto it = m_managersByLayer.constFind(layer);
  if (it == m_managersByLayer.constEnd()) return nullptr;
  // Null too when the manager died without being removed, as the weak pointer has cleared.
  return it->data();
}

bool LayerRegistry::registerManager(LayerManager* manager) {
  const QPointer<LayerManager> guard(manager);
  if (!guard) return false;
  const QString key = guard->layerName();
  if (m_managersByLayer.contains(key)) {
    QMessageLogger().warning() << "LayerRegistry: duplicate layer name" << key << "- ignoring";
    return false;
  }
  m_managersByLayer.insert(key, guard);
  return true;
}

bool LayerRegistry::unregisterManager(LayerManager* manager) {
  if (!manager) return false;
  // Goes by name without comparing pointers, so only a manager whose registerManager succeeded may
  // call this; a refused duplicate would remove the holder's record.
  return m_managersByLayer.remove(manager->layerName()) > 0;
}
