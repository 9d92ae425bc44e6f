#pragma once

#include <QObject>

// Helps QML paint gradient brushes.
class GradientBrushHelper : public QObject {
  Q_OBJECT

 public:
  explicit GradientBrushHelper(QObject* parent = nullptr);
  ~GradientBrushHelper() override;
};
