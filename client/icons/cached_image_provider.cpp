#include "client/icons/cached_image_provider.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QQuickTextureFactory>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThread>
#include <QThreadStorage>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include "client/http/request_tracker.h"
#include "client/log/log.h"

namespace {

const QString kQrcPrefix = QStringLiteral("qrc:");

// The relay of one thread that asks for pictures from another than the provider's (Qt Quick's
// image-loading thread): a response's later end is announced through it, on that thread. It is
// made there with the thread's first request, and goes when the thread ends, on that thread
// itself: its deletion needs no event loop, which has stopped by then.
struct RelayLink {
  std::mutex mutex;
  QObject* relay = nullptr;  // null once the thread has ended
};

class ThreadRelay {
 public:
  ThreadRelay() : link_(std::make_shared<RelayLink>()) { link_->relay = new QObject; }
  ~ThreadRelay() {
    QObject* relay = nullptr;
    {
      std::lock_guard lock(link_->mutex);
      relay = std::exchange(link_->relay, nullptr);
    }
    // Takes the calls that the ended loop left undelivered with it.
    delete relay;
  }
  ThreadRelay(const ThreadRelay&) = delete;
  ThreadRelay& operator=(const ThreadRelay&) = delete;

  const std::shared_ptr<RelayLink>& link() const { return link_; }

  // The current thread's relay, made on its first call there.
  static std::shared_ptr<RelayLink> of_current_thread() {
    // Never destroyed: a thread that ends after the program's statics still finds it.
    static auto* const relays = new QThreadStorage<ThreadRelay*>;
    if (!relays->hasLocalData()) relays->setLocalData(new ThreadRelay);
    return relays->localData()->link();
  }

 private:
  std::shared_ptr<RelayLink> link_;
};

// One request of the provider. Made on the thread that asks for it, then moved to the provider's
// thread where every attempt, timer and the result run.
//
// Its end is announced on the thread that asked, never on the provider's: Qt Quick's loader
// connects to finished() only after the request has returned, and then reads the response's own
// finished mark to catch an end it missed. An end announced from another thread between the two
// reached the loader twice, and its second delivery handed the already deleted response back to
// Qt (a crash, or a hang in a later event post). A picture that is there at once is announced
// before the request returns; a later end goes through the asking thread's relay, and so comes
// after the loader has done with the request.
class CachedImageResponse : public QQuickImageResponse {
 public:
  CachedImageResponse(CachedImageProvider* provider, const QString& id, const QSize& requestedSize)
      : link_(QThread::currentThread() == provider->thread() ? nullptr
                                                             : ThreadRelay::of_current_thread()),
        provider_(provider),
        requestedSize_(requestedSize),
        id_(id),
        isBannerCdnImage_(id.startsWith(provider->cdn().banner_base)) {
    if (id.startsWith(kQrcPrefix)) {
      image_ = QImage(id.mid(3));
      if (image_.isNull()) error_ = QStringLiteral("Loading the \"%1\" image failed").arg(id);
      ready_ = true;
      return;
    }
    // Only pictures of the web's secure addresses are fetched: other schemes (file:, http:,
    // data:, ...) would reach local files or travel in clear.
    const QUrl url(id, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
      error_ = QStringLiteral("Unsupported image address \"%1\"").arg(id);
      ready_ = true;
      return;
    }
    image_ = provider->cachedImage(id);
    if (!image_.isNull()) ready_ = true;
  }

  ~CachedImageResponse() override {
    // A response Qt Quick drops while a transfer runs takes the transfer with it.
    if (reply_) reply_->deleteLater();
  }

  bool ready() const { return ready_; }

  // The end of a response whose picture was there at once, on the thread that asks for it.
  void finishAtOnce() {
    fitToRequestedSize();
    finishedSent_ = true;
    emit finished();
  }

  QQuickTextureFactory* textureFactory() const override {
    return QQuickTextureFactory::textureFactoryForImage(image_);
  }
  QString errorString() const override { return error_; }

  // Qt Quick calls this when no item wants the picture any more, its engine's end among them,
  // and forgets the response: no one of Qt Quick deletes it then, and it would keep its
  // transfer, its retries and the provider (which Qt Quick keeps alive for it) to the end of
  // the process. It is called on Qt Quick's image-loading thread, or on this one when the
  // engine goes. A response whose result went out already is Qt Quick's to delete.
  void cancel() override {
    if (QThread::currentThread() == thread()) {
      abandon();
    } else {
      QMetaObject::invokeMethod(
          this, [this] { abandon(); }, Qt::QueuedConnection);
    }
  }

  void start() {
    useFallback_ = false;
    if (isBannerCdnImage_ && provider_->services().account_country &&
        provider_->services().account_country() == QLatin1String("VN")) {
      useFallback_ = true;
    }
    startDownload();
  }

 private:
  void startDownload() {
    if (abandoned_) return;
    const CachedImageProvider::Cdn& cdn = provider_->cdn();
    url_ = useFallback_ ? cdn.fallback_base + id_.mid(cdn.banner_base.size()) : id_;
    if (log_exists()) {
      log_debug_format(make_log_format("[ImagesCache] Download %1% [%2%/%3%]") %
                       url_.toStdString() % (attempts_ + 1) % CachedImageProvider::kMaxAttempts);
    }
    QNetworkAccessManager* network =
        provider_->services().network ? provider_->services().network() : nullptr;
    if (!network) {
      error_ = QStringLiteral("No network access");
      signalImage();
      return;
    }
    QNetworkRequest request(QUrl(url_, QUrl::TolerantMode));
    request.setTransferTimeout(CachedImageProvider::kTransferTimeoutMs);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    QNetworkReply* reply = network->get(request);
    reply_ = reply;
    auto* tracker = new RequestTracker(reply, url_.toStdString());
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, tracker] { onRequestFinished(reply, tracker); });
  }

  void onRequestFinished(QNetworkReply* reply, RequestTracker* tracker) {
    reply->deleteLater();
    if (reply->error() == QNetworkReply::NoError) {
      image_ = QImage::fromData(reply->readAll());
      if (!image_.isNull()) {
        if (log_exists()) log_debug("[ImagesCache] Success " + url_.toStdString());
        provider_->storeImage(id_, image_);
        error_.clear();
      }
      signalImage();
      return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    error_ = reply->errorString();
    if (log_exists()) {
      log_warning_format(make_log_format("[ImagesCache] Download of %1% failed[%2%]: %3% (%4%)") %
                         url_.toStdString() % static_cast<int>(reply->error()) %
                         error_.toStdString() % status);
    }
    if (status == 404) {
      signalImage();
      return;
    }
    ++attempts_;
    if (attempts_ < CachedImageProvider::kMaxAttempts) {
      if (attempts_ == 2 && isBannerCdnImage_) {
        useFallback_ = !useFallback_;
        if (log_exists()) log_debug("[ImagesCache] Retry with fallback URL now");
        QTimer::singleShot(0, this, [this] { startDownload(); });
      } else {
        const int delay = attempts_ * 500;
        if (log_exists()) {
          log_debug_format(make_log_format("[ImagesCache] Will retry in %1% ms") % delay);
        }
        QTimer::singleShot(delay, this, [this] { startDownload(); });
      }
      return;
    }
    if (id_.contains(provider_->cdn().marker)) {
      provider_->trackFetchError(tracker->toVariantMap(id_));
    }
    signalImage();
  }

  // The end of the response, on the provider's thread.
  void signalImage() {
    if (abandoned_) return;
    fitToRequestedSize();
    finishedSent_ = true;
    if (!link_) {
      emit finished();
      return;
    }
    {
      std::lock_guard lock(link_->mutex);
      if (link_->relay) {
        QMetaObject::invokeMethod(link_->relay, EndDelivery(this), Qt::QueuedConnection);
        return;
      }
    }
    // The asking thread has ended, and Qt Quick's loader with it: no one is left to read the
    // result or to delete the response.
    deleteLater();
  }

  // The end of a response handed to its asking thread's relay. Delivered there, it announces the
  // end, and the response is the loader's from then on: it deletes it once it has read the
  // result. Dropped undelivered, when the thread ended first, the loader is gone and the delivery
  // deletes the response.
  class EndDelivery {
   public:
    explicit EndDelivery(CachedImageResponse* response) : response_(response) {}
    EndDelivery(EndDelivery&& other) noexcept
        : response_(std::exchange(other.response_, nullptr)) {}
    EndDelivery(const EndDelivery&) = delete;
    EndDelivery& operator=(const EndDelivery&) = delete;
    EndDelivery& operator=(EndDelivery&&) = delete;
    ~EndDelivery() {
      if (response_) response_->deleteLater();
    }
    void operator()() { emit std::exchange(response_, nullptr)->finished(); }

   private:
    CachedImageResponse* response_;
  };

  // A requested size of one dimension (a source width alone, as the home cards ask) scales to
  // it with the aspect kept; a picture is never made larger.
  void fitToRequestedSize() {
    const int width = requestedSize_.width();
    const int height = requestedSize_.height();
    if (!image_.isNull() && width >= 1 && height >= 1) {
      image_ = image_.scaled(requestedSize_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } else if (!image_.isNull() && width >= 1 && width < image_.width()) {
      image_ = image_.scaledToWidth(width, Qt::SmoothTransformation);
    } else if (!image_.isNull() && height >= 1 && height < image_.height()) {
      image_ = image_.scaledToHeight(height, Qt::SmoothTransformation);
    }
  }

  // Nothing goes out after this: Qt Quick would delete a response that it no longer knows.
  void abandon() {
    if (finishedSent_ || abandoned_) return;
    abandoned_ = true;
    // The transfer goes with the response; its retry timers too.
    deleteLater();
  }

  // The asking thread's relay; null when the provider's thread asked.
  const std::shared_ptr<RelayLink> link_;
  CachedImageProvider* provider_;
  QPointer<QNetworkReply> reply_;
  const QSize requestedSize_;
  QImage image_;
  const QString id_;
  QString url_;
  QString error_;
  int attempts_ = 0;
  bool ready_ = false;
  const bool isBannerCdnImage_;
  bool useFallback_ = false;
  bool finishedSent_ = false;
  bool abandoned_ = false;
};

}  // namespace

CachedImageProvider::CachedImageProvider() {
  set_cache_folder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                   QStringLiteral("/velquor_images_cache"));
}

CachedImageProvider::~CachedImageProvider() = default;

void CachedImageProvider::set_cache_folder(const QString& folder) {
  cacheDir_ = QDir(folder);
  cacheDir_.mkpath(QStringLiteral("."));
}

QQuickImageResponse* CachedImageProvider::requestImageResponse(const QString& id,
                                                               const QSize& requestedSize) {
  auto* response = new CachedImageResponse(this, id, requestedSize);
  if (response->ready()) {
    response->finishAtOnce();
    response->moveToThread(thread());
    return response;
  }
  response->moveToThread(thread());
  QMetaObject::invokeMethod(
      response, [response] { response->start(); }, Qt::QueuedConnection);
  return response;
}

QString CachedImageProvider::cacheFilePath(const QString& id) const {
  const QByteArray digest = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Md5).toHex();
  const QString path = QUrl(id).path(QUrl::FullyDecoded);
  const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  const int dot = fileName.lastIndexOf(QLatin1Char('.'));
  const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1);
  return cacheDir_.filePath(QStringLiteral("%1.%2").arg(QString::fromLatin1(digest), suffix));
}

QImage CachedImageProvider::cachedImage(const QString& id) const {
  if (debugBanners()) return QImage();
  const QString path = cacheFilePath(id);
  if (!QFileInfo::exists(path)) return QImage();
  return QImage(path);
}

void CachedImageProvider::storeImage(const QString& id, const QImage& image) {
  if (id.startsWith(kQrcPrefix) || debugBanners()) return;
  image.save(cacheFilePath(id));
  std::lock_guard lock(mutex_);
  if (trimScheduled_) return;
  trimScheduled_ = true;
  QTimer::singleShot(kTrimDelayMs, this, [this] { trimCache(); });
}

int64_t CachedImageProvider::trim_limit(int64_t size, int64_t free, int64_t cap) {
  return std::min<int64_t>(cap, (free + size) / 2);
}

void CachedImageProvider::trimCache() {
  const int64_t free = QStorageInfo(cacheDir_.path()).bytesAvailable();
  int64_t size = cacheSize();
  const int64_t limit = trim_limit(size, free, cacheSizeLimit_);
  if (log_exists()) {
    log_debug_format(make_log_format("[ImagesCache] Size: %1%, free disk space: %2%, limit: %3%") %
                     format_byte_size(size).toStdString() % format_byte_size(free).toStdString() %
                     format_byte_size(limit).toStdString());
  }
  if (size >= limit) {
    if (log_exists()) log_debug("[ImagesCache] Trimming cache");
    const QFileInfoList files =
        cacheDir_.entryInfoList(QDir::Files | QDir::Hidden, QDir::Time | QDir::Reversed);
    for (const QFileInfo& file : files) {
      if (size <= limit / 2) break;
      QFile::remove(file.absoluteFilePath());
      size -= file.size();
    }
    if (log_exists()) {
      log_debug("[ImagesCache] Cache size after cleanup: " + format_byte_size(size).toStdString());
    }
  }
  std::lock_guard lock(mutex_);
  trimScheduled_ = false;
}

int64_t CachedImageProvider::cacheSize() const {
  int64_t total = 0;
  for (const QFileInfo& file :
       cacheDir_.entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
    total += file.size();
  }
  return total;
}

void CachedImageProvider::trackFetchError(QVariantMap properties) {
  const QString id = properties.value(QStringLiteral("image_id")).toString();
  bool first = false;
  {
    std::lock_guard lock(mutex_);
    if (!trackedImageIds_.contains(id)) {
      trackedImageIds_.insert(id);
      first = true;
    }
  }
  if (first && services_.track_fetch_error) services_.track_fetch_error(properties);
}

QString format_byte_size(uint64_t bytes) {
  if (bytes < 1024) return QStringLiteral("%1 B").arg(bytes);
  const char* unit = "TB";
  float scale = 1.0f / 1099511627776.0f;
  if (bytes < (uint64_t(1) << 20)) {
    unit = "KB";
    scale = 1.0f / 1024.0f;
  } else if (bytes < (uint64_t(1) << 30)) {
    unit = "MB";
    scale = 1.0f / 1048576.0f;
  } else if (bytes < (uint64_t(1) << 40)) {
    unit = "GB";
    scale = 1.0f / 1073741824.0f;
  }
  const float value = static_cast<float>(bytes) * scale;
  QString text = QString::number(value, 'g', 3);
  if (text.contains(QLatin1Char('e'))) text = QString::number(static_cast<int64_t>(value));
  return QStringLiteral("%1 %2").arg(text, QLatin1String(unit));
}
