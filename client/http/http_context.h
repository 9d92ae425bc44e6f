#pragma once

#include <QNetworkAccessManager>
#include <QString>
#include <vector>

// What the HTTP clients need of the application: the program-wide access manager, the web
// service's base URLs and the signed-in account's token. The application implements it; tests
// give their own.
class HttpContext {
 public:
  virtual ~HttpContext();

  // The program-wide access manager (a CustomNetworkAccessManager); never null.
  virtual QNetworkAccessManager* networkAccessManager() = 0;
  // Base URLs of the web API, "https://host:port", fastest first; empty until the routing
  // library has reported its endpoints.
  virtual std::vector<QString> webServiceEndpoints() const = 0;
  // The signed-in account's API token; empty while nobody is signed in.
  virtual QString accountToken() const = 0;
};
