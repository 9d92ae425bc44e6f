/*
 * Shows dialogs one at a time, in the order they were asked for. A request is displayed at once
 * when no callback is current and otherwise waits in the queue. The user interface reports back
 * through dismissed() and the click methods, which pass the event to the current dialog's
 * callback. Only dismissed() moves the queue on, so waiting dialogs stay hidden until it is
 * called.
 */
#include "client/ui/error_interface.h"

#include <QTimer>

#include "client/log/log.h"
#include "client/ui/dialog_callback.h"

QString severity_to_string(DialogSeverity severity) {
  switch (severity) {
    case kDialogSeveritySuccess:
      return QStringLiteral("success");
    case kDialogSeverityInfo:
      return QStringLiteral("info");
    case kDialogSeverityWarning:
      return QStringLiteral("warning");
    case kDialogSeverityError:
      return QStringLiteral("error");
    default:
      return QString();
  }
}

ErrorInterface::ErrorInterface(QObject* parent) : QObject(parent) {}

ErrorInterface::~ErrorInterface() = default;

DialogCallback* ErrorInterface::showDialog(const QString& name, const QString& title,
                                           const QString& message, DialogSeverity severity,
                                           const QString& buttonLeftText,
                                           const QString& buttonRightText, bool leftButtonActive,
                                           const QString& subBodyText) {
  // The parent deletes the callback if the interface goes away before the dialog is dismissed.
  auto* callback = new DialogCallback(this);
  QueuedDialog dialog{name,           title,           message,          severity,
                      buttonLeftText, buttonRightText, leftButtonActive, subBodyText,
                      callback};

  if (!currentCallback_) {
    display(dialog);
  } else if (queue_.size() < kMaxQueuedDialogs) {
    queue_.push_back(std::move(dialog));
  } else {
    // The limit does not count the dialog on screen: with one shown and five waiting, the seventh
    // is discarded.
    if (log_exists()) {
      log_error_format(
          make_log_format("Max number of queued dialogs reached, discarding %1%: %2% - %3%") %
          name.toStdString() % title.toStdString() % message.toStdString());
    }
    // Posted so the caller has connected to the callback before it hears of the discard.
    QTimer::singleShot(0, this, [callback] { emit callback->dismissed(); });
  }
  return callback;
}

void ErrorInterface::display(const QueuedDialog& dialog) {
  emit displayDialog(dialog.name, dialog.title, dialog.message, severity_to_string(dialog.severity),
                     dialog.buttonLeftText, dialog.buttonRightText, dialog.leftButtonActive,
                     dialog.subBodyText);
  emit dialog.callback->shown();
  currentCallback_ = dialog.callback;
}

void ErrorInterface::dismissed() {
  // Still current during this signal, so a dialog requested by a directly connected slot joins the
  // queue instead of overtaking those waiting.
  if (currentCallback_) emit currentCallback_->dismissed();
  currentCallback_ = nullptr;
  if (!queue_.empty()) {
    QueuedDialog next = std::move(queue_.front());
    queue_.pop_front();
    display(next);
  }
}

void ErrorInterface::leftButtonClicked() {
  // A click does not end the dialog: its callback stays current until dismissed().
  if (currentCallback_) emit currentCallback_->leftButtonClicked();
}

void ErrorInterface::rightButtonClicked() {
  if (currentCallback_) emit currentCallback_->rightButtonClicked();
}
