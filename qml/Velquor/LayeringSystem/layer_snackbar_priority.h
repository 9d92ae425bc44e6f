#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// Priority constants of the snackbar layer, reachable from QML only as Layers.snackbarPriority.
class LayerSnackbarPriority : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int normal READ normal CONSTANT)

 public:
  explicit LayerSnackbarPriority(QObject* parent = nullptr);
  ~LayerSnackbarPriority() override;

  int normal() const { return 0; }
};
