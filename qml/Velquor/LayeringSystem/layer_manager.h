#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "layer_entry.h"

// Host of one named layer: keeps the entries registered with it and turns show and close
// requests into signals for the layer's QML implementation. Draws nothing itself.
class LayerManager : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString layerName READ layerName WRITE setLayerName NOTIFY layerNameChanged)
  Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
  Q_PROPERTY(bool registered READ registered NOTIFY registeredChanged)

 public:
  explicit LayerManager(QQuickItem* parent = nullptr);
  ~LayerManager() override;

  QString layerName() const { return m_layerName; }
  void setLayerName(const QString& layerName);
  bool active() const { return m_active; }
  void setActive(bool active);
  bool registered() const { return !m_registeredLayerName.isEmpty(); }

  Q_INVOKABLE LayerEntry* entry(const QString& name) const;
  Q_INVOKABLE void show(const QString& name, int priority = 0);
  Q_INVOKABLE void close(const QString& name);
  Q_INVOKABLE void setEntryState(LayerEntry* entry, LayerEntry::State state);

  // Returns the entry's id (1, 2, ... never reused), or InvalidId for a dead entry.
  int registerEntry(LayerEntry* entry);
  void unregisterEntry(LayerEntry* entry);

 signals:
  void showRequested(LayerEntry* entry, int priority);
  void closeRequested(LayerEntry* entry);
  void layerNameChanged();
  void activeChanged();
  void registeredChanged();

 private:
  void scheduleRegistrationUpdate();
  void updateRegistration();

  QString m_layerName;
  QString m_registeredLayerName;
  bool m_active = false;
  bool m_updatePending = false;
  int m_lastRegisteredId = 0;
  QHash<int, QPointer<LayerEntry>> m_entriesById;
};
