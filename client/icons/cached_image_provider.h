#pragma once

#include <QDir>
#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <mutex>

#include "client/common/service_hooks.h"

class QNetworkAccessManager;

// Remote pictures for QML ("image://cache/<absolute https URL>", or "image://cache/qrc:..." for
// a compiled-in one): answered from a disk cache in the per-user cache location when possible,
// otherwise downloaded with up to four attempts (banner pictures switch to the second CDN after
// two), stored, and the cache trimmed against a limit that also follows the free disk space.
// Requests arrive on Qt Quick's image-loading thread; downloads, stores and trims run on the
// provider's (GUI) thread.
class CachedImageProvider : public QQuickAsyncImageProvider {
 public:
  // What the provider needs of the program; set before the first request.
  struct Services {
    std::function<QNetworkAccessManager*()> network;
    // The "debug-banners" option: no disk cache at all.
    std::function<bool()> debug_banners;
    // The signed-in account's two-letter country code; empty without an account.
    std::function<QString()> account_country;
    // Reports a banner picture that could not be fetched (the usage event).
    std::function<void(const QVariantMap&)> track_fetch_error;
    // The hooks above, for the check of the one who gives them.
    ServiceHooks hooks() const {
      return {{"network", bool(network)},
              {"debug_banners", bool(debug_banners)},
              {"account_country", bool(account_country)},
              {"track_fetch_error", bool(track_fetch_error)}};
    }
  };
  // The banner content-delivery networks: the picture's own base (ending in "/"), the second
  // network serving the same paths, and a host-name fragment that both share.
  struct Cdn {
    QString banner_base = QStringLiteral("https://banners.velquor-cdn.com/");
    QString fallback_base = QStringLiteral("https://banners-edge.velquor-media.net/");
    QString marker = QStringLiteral("banners");
  };

  static constexpr int64_t kCacheSizeLimit = 134217728;  // 128 MiB
  static constexpr int kMaxAttempts = 4;
  static constexpr int kTransferTimeoutMs = 5000;
  static constexpr int kTrimDelayMs = 3000;

  CachedImageProvider();
  ~CachedImageProvider() override;

  void set_services(Services services) { services_ = std::move(services); }
  const Services& services() const { return services_; }
  void set_cdn(Cdn cdn) { cdn_ = std::move(cdn); }
  const Cdn& cdn() const { return cdn_; }
  // Moves the cache to `folder` (tests); made when missing.
  void set_cache_folder(const QString& folder);
  QString cache_folder() const { return cacheDir_.path(); }
  // The cache's upper bound (kCacheSizeLimit unless set).
  void set_cache_size_limit(int64_t bytes) { cacheSizeLimit_ = bytes; }

  QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

  QString cacheFilePath(const QString& id) const;
  QImage cachedImage(const QString& id) const;
  void storeImage(const QString& id, const QImage& image);
  void trimCache();
  int64_t cacheSize() const;
  void trackFetchError(QVariantMap properties);
  bool debugBanners() const { return services_.debug_banners && services_.debug_banners(); }

  // The limit of a cache of `size` bytes with `free` bytes available beside it.
  static int64_t trim_limit(int64_t size, int64_t free, int64_t cap = kCacheSizeLimit);

 private:
  int64_t cacheSizeLimit_ = kCacheSizeLimit;
  Services services_;
  Cdn cdn_;
  QDir cacheDir_;
  std::mutex mutex_;
  bool trimScheduled_ = false;
  QSet<QString> trackedImageIds_;
};

// "1023 B", "1.5 KB", "1023 KB", "128 MB": three significant digits, whole units from 999.5 on.
QString format_byte_size(uint64_t bytes);
