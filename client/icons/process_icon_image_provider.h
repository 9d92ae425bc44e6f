#pragma once

#include <QQuickImageProvider>

// Icons of running processes.
class ProcessIconImageProvider : public QQuickImageProvider {
 public:
  ProcessIconImageProvider();
  ~ProcessIconImageProvider() override;

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
