#pragma once

#include <QObject>
#include <QString>

// Signal carrier for the blurred overlay over the main window; the QML root window draws it.
// Core code posts changes from any thread; the signals are emitted on the instance's thread.
class BlurInterface : public QObject {
  Q_OBJECT

 public:
  explicit BlurInterface(QObject* parent = nullptr);
  ~BlurInterface() override;

  // The process-wide instance, created on first use without a parent.
  static BlurInterface* instance();

  static void postDisplayBlur(BlurInterface* blur, const QString& statusText,
                              const QString& progressText);
  static void postHideBlur(BlurInterface* blur);
  static void postUpdateProgress(BlurInterface* blur, const QString& progressText, bool isFinished);

 signals:
  void displayBlur(const QString& initialStatusText,
                   const QString& initialStatusProgress = QString());
  void hideBlur();
  void updateProgress(const QString& newStatusProgress, bool isFinished);
};
