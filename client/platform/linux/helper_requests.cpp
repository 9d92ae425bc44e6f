#include "client/platform/linux/helper_requests.h"

#include <QCoreApplication>

#include "client/platform/linux/helper_link.h"

namespace {

class RequestTexts {
  Q_DECLARE_TR_FUNCTIONS(HelperRequests)
};

std::string request_text(const QString& translated) { return translated.toStdString(); }

}  // namespace

std::string ask_helper(HelperLink* helper, const HelperAsk& ask) {
  if (!helper || helper->absence() == HelperAbsence::not_installed) {
    return request_text(
        RequestTexts::tr("%1, which Velquor does not have: its helper (velquor-helper) is not "
                         "installed.")
            .arg(ask.needed));
  }
  std::string unreachable;
  if (ask.wait.may_ask) {
    unreachable = helper->connect(ask.wait.waiting);
  } else if (!helper->connected()) {
    // The window's thread starts no helper: polkit's question would hold it.
    unreachable = helper->connect_to_running();
    if (!unreachable.empty()) {
      return request_text(
          RequestTexts::tr("%1, and Velquor's helper (velquor-helper) does not run: use this "
                           "setting's own switch, which starts the helper (the system asks for "
                           "an administrator's password).")
              .arg(ask.needed));
    }
  }
  if (!unreachable.empty()) {
    return request_text(ask.needed + QStringLiteral(": ") + QString::fromStdString(unreachable));
  }
  if ((helper->helper_features() & ask.feature) == 0) {
    return request_text(
        RequestTexts::tr("%1, and the helper that runs (velquor-helper) is of an older version "
                         "that cannot do it: restart it, or install Velquor's helper again.")
            .arg(ask.needed));
  }
  const HelperLink::Result result = helper->call(ask.command, ask.body);
  // The helper was reached, so its rights were not what was missing: its reason is the answer.
  if (!result.ok() && result.answered && !result.reason.empty()) {
    const QString refused = ask.refused.isEmpty()
                                ? RequestTexts::tr("Velquor's helper did not make the change")
                                : ask.refused;
    return request_text(refused + QStringLiteral(": ") +
                        QString::fromStdString(HelperLink::explain(result)));
  }
  if (!result.ok()) {
    return request_text(RequestTexts::tr("%1: Velquor's helper did not make the change: %2")
                            .arg(ask.needed, QString::fromStdString(HelperLink::explain(result))));
  }
  return {};
}

HelperRequest helper_requests(std::shared_ptr<HelperLink> helper) {
  return
      [helper = std::move(helper)](const HelperAsk& ask) { return ask_helper(helper.get(), ask); };
}
