/*
 * Builds two-button questions and turns what the error interface's callback reports into the
 * dialog's own signals. A factory fills in the texts and logs the question; show() then hands them
 * over and connects the callback. Connect to the signals before calling show(), since the answer
 * arrives only through them.
 */
#include "client/system/message_dialog.h"

#include <QCoreApplication>

#include "client/log/log.h"
#include "client/ui/dialog_callback.h"
#include "client/ui/error_interface.h"

namespace {

void log_question(const QString& title, const QString& text) {
  if (log_exists()) {
    // Both places are filled in one call, so a "%2" inside the title is not replaced by the text.
    log_info(QStringLiteral("Question: [%1] %2").arg(title, text).toStdString());
  }
}

}  // namespace

MessageDialog::MessageDialog(ErrorInterface& errors) : errors_(&errors) {
  // Deletion waits for the event loop, so the other receivers of dismissed() can still use the
  // dialog.
  connect(this, &MessageDialog::dismissed, this, &QObject::deleteLater);
}

MessageDialog* MessageDialog::question(ErrorInterface& errors, const QString& name,
                                       const QString& title, const QString& text,
                                       const QString& details) {
  auto* dialog = new MessageDialog(errors);
  dialog->name_ = name;
  dialog->title_ = title;
  dialog->message_ = text + QStringLiteral("\n\n") + details;
  dialog->buttonLeftText_ = QCoreApplication::translate("MessageDialog", "Yes");
  dialog->buttonRightText_ = QCoreApplication::translate("MessageDialog", "No");
  log_question(title, text);
  return dialog;
}

MessageDialog* MessageDialog::questionWithButtons(ErrorInterface& errors, const QString& name,
                                                  const QString& title, const QString& text,
                                                  const QString& subBody, const QString& leftLabel,
                                                  const QString& rightLabel,
                                                  bool leftButtonActive) {
  auto* dialog = new MessageDialog(errors);
  dialog->name_ = name;
  dialog->title_ = title;
  dialog->message_ = text;
  dialog->subBodyText_ = subBody;
  dialog->buttonLeftText_ = leftLabel;
  dialog->buttonRightText_ = rightLabel;
  dialog->leftButtonActive_ = leftButtonActive;
  dialog->rightButtonAccepts_ = true;
  log_question(title, text);
  return dialog;
}

void MessageDialog::show() {
  // The interface is held by a QPointer, which reads null once it is destroyed; the dialog then
  // stays unshown.
  if (wasShown_ || !errors_) return;
  DialogCallback* callback =
      errors_->showDialog(name_, title_, message_, kDialogSeverityInfo, buttonLeftText_,
                          buttonRightText_, leftButtonActive_, subBodyText_);
  // Without a callback wasShown_ stays false: show() may be tried again, and the creator still has
  // to delete the dialog.
  if (!callback) return;
  wasShown_ = true;
  const auto accept = [this] {
    wasAccepted_ = true;
    emit accepted();
  };
  const auto reject = [this] {
    wasRejected_ = true;
    emit rejected();
  };
  connect(callback, &DialogCallback::dismissed, this, [this, reject] {
    // A button's answer must come before the dismissal, or it would count as a rejection here.
    // Left button of question(): accepted, then dismissed; closed without a button: rejected, then
    // dismissed.
    if (!wasAccepted_ && !wasRejected_) reject();
    emit dismissed();
  });
  connect(callback, &DialogCallback::leftButtonClicked, this,
          [this, accept, reject] { rightButtonAccepts_ ? reject() : accept(); });
  connect(callback, &DialogCallback::rightButtonClicked, this,
          [this, accept, reject] { rightButtonAccepts_ ? accept() : reject(); });
}
