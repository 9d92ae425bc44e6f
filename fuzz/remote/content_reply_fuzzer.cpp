// Any bytes as a banner or survey reply, and as the cached banner list: the JSON inspector's
// checks and the survey settings reader never read outside what they were given, and the settings
// they derive stay within their meaning.
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstddef>
#include <cstdint>

#include "client/remote/remote_banners.h"
#include "client/remote/remote_surveys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  (void)RemoteBanners::validateBannersReply(body);
  (void)RemoteBanners::validateCachedBanners(QString::fromUtf8(body));
  if (RemoteSurveys::validateSurveys(body)) {
    const CsatSettings settings =
        RemoteSurveys::parseCsatSettings(QJsonDocument::fromJson(body).object());
    if (settings.appCategories.isEmpty()) __builtin_trap();
    for (const QString& category : settings.appCategories) {
      if (category != category.toLower()) __builtin_trap();
    }
  }
  return 0;
}
