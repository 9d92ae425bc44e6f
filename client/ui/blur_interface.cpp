#include "client/ui/blur_interface.h"

#include <QTimer>
#include <atomic>

namespace {
std::atomic<BlurInterface*> g_blur_interface{nullptr};
}  // namespace

BlurInterface::BlurInterface(QObject* parent) : QObject(parent) {}

BlurInterface::~BlurInterface() {
  BlurInterface* self = this;
  g_blur_interface.compare_exchange_strong(self, nullptr);
}

BlurInterface* BlurInterface::instance() {
  BlurInterface* current = g_blur_interface.load();
  if (current) return current;
  auto* created = new BlurInterface();
  if (g_blur_interface.compare_exchange_strong(current, created)) return created;
  delete created;  // another thread won the race
  return current;
}

// A zero-delay timer with the interface as context runs the emission on the interface's thread,
// whatever thread posts, and keeps the order of posts from one thread.
void BlurInterface::postDisplayBlur(BlurInterface* blur, const QString& statusText,
                                    const QString& progressText) {
  QTimer::singleShot(0, blur, [blur, statusText, progressText] {
    emit blur->displayBlur(statusText, progressText);
  });
}

void BlurInterface::postHideBlur(BlurInterface* blur) {
  QTimer::singleShot(0, blur, [blur] { emit blur->hideBlur(); });
}

void BlurInterface::postUpdateProgress(BlurInterface* blur, const QString& progressText,
                                       bool isFinished) {
  QTimer::singleShot(0, blur, [blur, progressText, isFinished] {
    emit blur->updateProgress(progressText, isFinished);
  });
}
