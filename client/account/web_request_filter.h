#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QUrl>

// Which requests the program's web pages may make: every request to the loopback host (the
// program's own local pages), requests to the few remote hosts the program names (the captcha
// provider's), and requests of schemes that reach no network (data:, blob:, about:). Everything
// else is refused before it leaves the program. The remote hosts are process-wide and empty until
// the program names them, so a web view in a test reaches nothing beyond loopback.
class WebRequestFilter {
 public:
  static void setRemoteHosts(const QStringList& hosts);
  static QStringList remoteHosts();
  // Whether a page may load `url`; pure, for the interceptor and its tests.
  static bool isAllowed(const QUrl& url, const QStringList& remote_hosts);

  // The check every request of a web page passes (thread-safe): false for a refused one, which
  // is logged by its host alone.
  static bool checkRequest(const QUrl& url);

 private:
  static QMutex mutex_;
  static QStringList hosts_;
};
