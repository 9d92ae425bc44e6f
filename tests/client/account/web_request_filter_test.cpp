// Which requests the program's web pages may make: loopback, the named remote hosts, and the
// schemes that reach no network.
#include <gtest/gtest.h>

#include <QStringList>
#include <QUrl>

#include "client/account/web_request_filter.h"

namespace {

TEST(WebRequestFilterTest, AllowsLoopbackTheNamedHostsAndLocalSchemesOnly) {
  const QStringList provider{QStringLiteral("www.captcha.test")};
  // The same address appears with and without the provider, which shows that the list alone lets
  // it through.
  const struct {
    const char* url;
    bool with_provider;
    bool allowed;
  } cases[] = {
      {"http://127.0.0.1:4000/recaptcha.html", false, true},
      {"http://localhost:4000/callback?token=t", false, true},
      {"http://LOCALHOST:4000/", false, true},
      {"http://127.9.8.7/", false, true},
      {"http://[::1]:4000/", false, true},
      {"ws://127.0.0.1:9/socket", false, true},
      {"data:text/html,<p>x</p>", false, true},
      {"blob:http://127.0.0.1/abc", false, true},
      {"about:blank", false, true},
      {"https://www.captcha.test/api.js", false, false},
      {"https://www.captcha.test/api.js", true, true},
      {"https://WWW.CAPTCHA.TEST/api.js", true, true},
      {"https://sub.www.captcha.test/api.js", true, false},
      {"https://www.captcha.test.example/api.js", true, false},
      {"http://192.0.2.1/", true, false},
      {"http://10.0.0.1/", false, false},
      {"http://localhost.example/", false, false},
      {"file:///etc/passwd", true, false},
      {"qrc:/velquor/account/recaptcha.html", false, false},
      {"ftp://127.0.0.1/", false, false},
      {"http:///nohost", false, false},
  };
  for (const auto& c : cases) {
    // The hosts are passed in, so the result does not depend on what setRemoteHosts last stored.
    EXPECT_EQ(WebRequestFilter::isAllowed(QUrl(QString::fromLatin1(c.url)),
                                          c.with_provider ? provider : QStringList()),
              c.allowed)
        << c.url << (c.with_provider ? " (provider named)" : "");
  }
}

TEST(WebRequestFilterTest, NamedHostsAreKeptInLowerCase) {
  // QUrl gives hosts in lower case, so a name kept as written here would not equal one.
  WebRequestFilter::setRemoteHosts({QStringLiteral("WWW.Captcha.Test")});
  EXPECT_EQ(WebRequestFilter::remoteHosts(), QStringList{QStringLiteral("www.captcha.test")});
  // The list is static and outlives the test, so it is emptied again. This also shows that a new
  // list replaces the old one.
  WebRequestFilter::setRemoteHosts({});
  EXPECT_TRUE(WebRequestFilter::remoteHosts().isEmpty());
}

}  // namespace
