#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "layer_snackbar_priority.h"

class QJSEngine;
class QQmlEngine;

// The names of the program's layers and the priorities QML passes when showing an entry.
class Layers : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString snackbar READ snackbar CONSTANT)
  Q_PROPERTY(LayerSnackbarPriority* snackbarPriority READ snackbarPriority CONSTANT)

 public:
  ~Layers() override;

  static Layers* instance();
  static Layers* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

  QString snackbar() const;
  LayerSnackbarPriority* snackbarPriority() const;

 private:
  Layers();

  // Handed to QML as a pointer from a const getter.
  mutable LayerSnackbarPriority m_snackbarPriority{this};
};
