#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <string>

#include "client/common/service_hooks.h"
#include "client/http/simple_ws_client_base.h"

class DiskStorage;

// The banner carousel of the home page: the service's banner configuration, checked, resolved
// into the user's language and kept as JSON text; the last good list is also kept in the settings
// so that banners show before the first download of a run or when a download fails.
class RemoteBanners : public SimpleWsClientBase {
  Q_OBJECT

 public:
  // `storage` (may be null) must outlive the client.
  RemoteBanners(HttpContext& http, DiskStorage* storage, QObject* parent = nullptr);
  ~RemoteBanners() override;

  // The resolved list (indented JSON), or the cached one after a failed fetch; empty before.
  QString bannersJson;
  // The user's language code; unset: the stored language's entry.
  std::function<QString()> languageCode;
  // The hooks above, for the check of the one who makes the client.
  ServiceHooks hooks() const { return {{"languageCode", bool(languageCode)}}; }

  static bool validateBannersReply(const QByteArray& body);
  QJsonDocument resolveBanners(const QByteArray& body) const;
  QJsonObject resolveBanner(const QJsonValue& value) const;
  static bool validateCachedBanners(const QString& text);
  static bool validateCachedBanners(const std::string& text) {
    return validateCachedBanners(QString::fromStdString(text));
  }

 protected:
  bool handleReply(QNetworkReply* reply) override;
  std::optional<Request> getRequest() override;
  std::string name() const override { return "RemoteBanners"; }
  bool allowsRefetch() const override { return true; }

 private:
  QString language() const;
  QString cachedText() const;

  DiskStorage* storage_;
};
