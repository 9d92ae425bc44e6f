#pragma once

#include <QObject>

// Reports to one caller of ErrorInterface::showDialog what became of its dialog. Deletes itself
// once the dialog is dismissed (or discarded), so callers never own it.
class DialogCallback : public QObject {
  Q_OBJECT

 public:
  explicit DialogCallback(QObject* parent = nullptr);

 signals:
  void shown();
  void dismissed();
  void leftButtonClicked();
  void rightButtonClicked();
};
