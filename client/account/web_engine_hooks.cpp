/*
 * Puts a request check, given as a plain function pointer, into Qt WebEngine. The exported
 * function finds the profile of a view and sets an interceptor on it that blocks what the check
 * refuses. The interceptor is built once, from the first call's check, and later calls install the
 * same one.
 */
#include "client/account/web_engine_hooks.h"

#include <QVariant>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

namespace {

class RequestCheck : public QWebEngineUrlRequestInterceptor {
 public:
  explicit RequestCheck(VqWebRequestCheck check) : check_(check) {}

  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    if (!check_(info.requestUrl())) info.block(true);
  }

 private:
  VqWebRequestCheck check_;
};

}  // namespace

extern "C" Q_DECL_EXPORT bool vq_install_web_request_check(QObject* view,
                                                           VqWebRequestCheck check) {
  if (!view || !check) return false;
  auto* profile = view->property("profile").value<QQuickWebEngineProfile*>();
  if (!profile) return false;
  // One for every profile of the process: profiles do not own it and may outlive any view.
  static RequestCheck* const interceptor = new RequestCheck(check);
  profile->setUrlRequestInterceptor(interceptor);
  return true;
}
