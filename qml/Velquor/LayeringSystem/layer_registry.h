#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class LayerManager;
class QJSEngine;
class QQmlEngine;

// Process-wide table from layer name to the manager entered for that layer.
class LayerRegistry : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  ~LayerRegistry() override;

  static LayerRegistry* instance();
  static LayerRegistry* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

  // The live manager entered under exactly this name, or null.
  Q_INVOKABLE LayerManager* manager(const QString& layer) const;

  // Enters the manager under its layer name; false when the name is taken (even by a dead one).
  bool registerManager(LayerManager* manager);
  // Removes the record under the manager's layer name; false when there is none.
  bool unregisterManager(LayerManager* manager);

 private:
  LayerRegistry();

  QHash<QString, QPointer<LayerManager>> m_managersByLayer;
};
