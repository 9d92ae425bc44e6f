#include "layers.h"

#include <QJSEngine>

Layers::Layers() = default;

Layers::~Layers() = default;

Layers* Layers::instance() {
  static Layers layers;
  return &layers;
}

Layers* Layers::create(QQmlEngine*, QJSEngine*) {
  Layers* layers = instance();
  // The instance lives until process exit; no engine may delete it.
  QJSEngine::setObjectOwnership(layers, QJSEngine::CppOwnership);
  return layers;
}

QString Layers::snackbar() const { return QStringLiteral("snackbar"); }

LayerSnackbarPriority* Layers::snackbarPriority() const { return &m_snackbarPriority; }
