#pragma once

#include <QAbstractNativeEventFilter>

// Watches display, DPI and power-resume messages to re-synchronise the main window's DPI.
// Never consumes a message.
class WindowDisplayFilter : public QAbstractNativeEventFilter {
 public:
  WindowDisplayFilter();
  ~WindowDisplayFilter() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};
