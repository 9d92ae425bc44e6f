/*
 * Keeps icon files on disk, their paths in memory and their records in the database. Paths come
 * either from stored rows or from a download, which passes through the active set, a limited
 * number of slots and a queue served from its back. A finished transfer leaves the active set,
 * answers the trackers waiting for that app and then passes its slot on. Descriptors registered by
 * update_icons are what later requests download from, so an app has to be registered there before
 * request_icon can fetch it.
 */
#include "client/icons/icon_cache.h"

#include <QFile>
#include <QImageReader>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include "client/http/file_downloader.h"
#include "client/log/log.h"
#include "client/netmap/initial_data.h"
#include "client/settings/disk_storage.h"

IconCacheRequestTracker::IconCacheRequestTracker(QObject* parent) : QObject(parent) {
  // Deferred deletion lets the other slots connected to this signal finish with the tracker before
  // it goes away.
  connect(this, &IconCacheRequestTracker::icon_result, this, &QObject::deleteLater);
}

IconCacheRequestTracker::~IconCacheRequestTracker() = default;

IconCache::IconCache(HttpContext& http, DiskStorage& storage, std::function<bool()> closing,
                     QObject* parent)
    : QObject(parent), http_(http), storage_(storage), closing_(std::move(closing)) {}

IconCache::~IconCache() = default;

QString IconCache::file_name(libvelquor::AppID app_id) {
  // The URL's suffix is the service's text and may hold anything ("x.png?v=1", "a/../b"); the
  // image reader finds the format from the content.
  return QStringLiteral("app%1.icon").arg(app_id.value());
}

QString IconCache::folder() const { return folder_.path(); }

void IconCache::restore_local_paths(const InitialData& data) {
  {
    auto database = storage_.database.lock();
    QSqlQuery query(*database);
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS icons (app_id INTEGER PRIMARY KEY, "
                                   "file_hash TEXT, remote_path TEXT, local_path TEXT)"))) {
      if (log_exists()) log_error("Cannot create table to store icons");
    }
  }
  for (const AppDescriptor& app : data.apps) {
    // The storage lock is taken anew for each app, so other users of the database can get in
    // between two queries.
    auto database = storage_.database.lock();
    QSqlQuery query(*database);
    query.prepare(QStringLiteral(
        "SELECT local_path FROM icons WHERE app_id=? AND file_hash=? AND remote_path=?"));
    query.addBindValue(app.id.value());
    query.addBindValue(app.icon_md5);
    query.addBindValue(app.icon_url);
    if (!query.exec()) {
      if (log_exists()) {
        log_error_format(make_log_format("Cannot get app #%1% icon path: %2%") % app.id.value() %
                         database->lastError().text().toStdString());
      }
      continue;
    }
    if (query.next()) {
      const QString path = query.value(0).toString();
      // The lock order is database first, then stateMutex_. Nothing here takes the database while
      // holding stateMutex_, and keeping it that way avoids a deadlock. The path is stored without
      // looking at the disk; is_icon_available checks that the file exists.
      std::lock_guard lock(stateMutex_);
      paths_[app.id.value()] = path;
    }
  }
}

void IconCache::update_icons(const InitialData& data) {
  const QString base = baseFolder_.isEmpty()
                           ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                           : baseFolder_;
  // The folder must be set before the loop below, because start_download builds each local path
  // from it.
  folder_ = QDir(base + QLatin1Char('/') + QLatin1String(kFolderName));
  if (!folder_.exists()) folder_.mkpath(QStringLiteral("."));
  for (const AppDescriptor& app : data.apps) {
    if (app.icon_url.isEmpty() || app.icon_md5.isEmpty()) continue;
    // Registered even when the file is already there: if it later proves unreadable, request_icon
    // needs the URL and hash to fetch it again.
    descriptors_[app.id.value()] = {app.icon_md5, app.icon_url};
    if (!is_icon_available(app.id)) download(app.id, app.icon_md5, app.icon_url);
  }
}

bool IconCache::in_active_set(int32_t app) const {
  std::lock_guard lock(stateMutex_);
  return active_.count(app) != 0;
}

void IconCache::download(libvelquor::AppID app_id, const QString& file_hash,
                         const QString& remote_path) {
  const int32_t app = app_id.value();
  if (in_active_set(app)) {
    // Asked again while queued: it becomes the next to start.
    auto queued = std::find_if(pending_.begin(), pending_.end(),
                               [app](const Job& job) { return job.app == app; });
    // The back of the vector is served first. With A, B, C queued, asking for A again gives B, C,
    // A, and A starts next. A job already at the back stays where it is, and a running one is not
    // found in the queue at all.
    if (pending_.size() > 1 && queued != pending_.end() && queued + 1 != pending_.end()) {
      Job job = std::move(*queued);
      pending_.erase(queued);
      pending_.push_back(std::move(job));
    }
    if (log_exists()) {
      log_debug(QStringLiteral("[IconCache] Download %1 already in progress").arg(app).toStdString());
    }
    return;
  }
  {
    std::lock_guard lock(stateMutex_);
    // From here until completion the app counts as unavailable, so a partly written file is not
    // reported as an icon.
    active_.insert(app);
  }
  Job job{app, file_hash, remote_path};
  if (running_.load() < kMaxDownloads) {
    // The slot is taken before the job runs: a download refused at once completes inside it.
    running_.fetch_add(1);
    start_download(job);
  } else {
    pending_.push_back(std::move(job));
  }
}

// The caller must already hold a slot for this job. Each way out has to end in exactly one
// release_slot, either here on a database failure or in on_download_completed; otherwise the
// running count never returns to zero.
void IconCache::start_download(const Job& job) {
  if (log_exists()) {
    log_debug(QStringLiteral("[IconCache] Download: %1...").arg(job.remote_path).toStdString());
  }
  const QString localPath = folder_.filePath(file_name(libvelquor::AppID(job.app)));
  bool stored = false;
  {
    auto database = storage_.database.lock();
    QSqlQuery update(*database);
    update.prepare(
        QStringLiteral("UPDATE icons SET file_hash=?, remote_path=?, local_path=? WHERE app_id=%1")
            .arg(job.app));
    update.addBindValue(job.file_hash);
    update.addBindValue(job.remote_path);
    update.addBindValue(localPath);
    if (update.exec()) {
      // No affected row means the app has no record yet, so one is inserted. An app seen before
      // keeps its single row with the new hash and URL.
      stored = update.numRowsAffected() > 0;
      if (!stored) {
        QSqlQuery insert(*database);
        insert.prepare(QStringLiteral(
            "INSERT INTO icons (app_id, file_hash, remote_path, local_path) VALUES (?, ?, ?, ?)"));
        insert.addBindValue(job.app);
        insert.addBindValue(job.file_hash);
        insert.addBindValue(job.remote_path);
        insert.addBindValue(localPath);
        stored = insert.exec();
      }
    }
    if (!stored && log_exists()) {
      log_error("Cannot save icon due to internal database error: " +
                database->lastError().text().toStdString());
    }
  }
  // The storage lock is released before the downloader starts: a download refused at once
  // completes inside download() and may start the next job, which takes the lock again.
  if (!stored) {
    {
      std::lock_guard lock(stateMutex_);
      active_.erase(job.app);
    }
    release_slot();
    return;
  }
  {
    std::lock_guard lock(stateMutex_);
    // The path is published before the file is complete; the app's entry in active_ keeps
    // is_icon_available false in the meantime.
    paths_[job.app] = localPath;
  }
  auto* downloader = new FileDownloader(http_, this);
  // The queued connection makes each cancel run from the event loop, not inside the emit in
  // cancel_downloads.
  connect(this, &IconCache::cancel_downloads_requested, downloader, &FileDownloader::cancel,
          Qt::QueuedConnection);
  const int32_t app = job.app;
  connect(downloader, &FileDownloader::completed, this,
          [this, app, localPath](const QString& error) {
            on_download_completed(app, localPath, error);
          });
  connect(downloader, &FileDownloader::completed, downloader, &QObject::deleteLater);
  downloader->download(job.remote_path, localPath, kTransferTimeoutMs);
}

void IconCache::on_download_completed(int32_t app, const QString& local_path,
                                      const QString& error) {
  const bool success = error.isEmpty();
  {
    std::lock_guard lock(stateMutex_);
    // This precedes the tracker answers, so a receiver that calls is_icon_available sees the
    // finished file, and one that asks for the icon again can start a new download.
    active_.erase(app);
  }
  if (log_exists()) {
    if (success) {
      log_debug("[IconCache] Downloaded: " + local_path.toStdString());
    } else {
      log_error("[IconCache] Cannot download icon: " + error.toStdString());
    }
  }
  // What a failed transfer wrote (an error page, half a picture) is not the icon: without the
  // file the icon reads as missing and a later request fetches it again.
  if (!success) QFile::remove(local_path);
  // The trackers are taken out first: an answer may lead to a new request of the same app.
  std::vector<QPointer<IconCacheRequestTracker>> waiting;
  const auto range = trackers_.equal_range(app);
  for (auto it = range.first; it != range.second; ++it) waiting.push_back(it->second);
  trackers_.erase(range.first, range.second);
  for (const auto& tracker : waiting) {
    // The QPointer is null when a tracker was destroyed while it waited; such a tracker is
    // skipped.
    if (tracker) emit tracker->icon_result(libvelquor::AppID(app), success);
  }
  release_slot();
}

// Passing a slot on leaves running_ unchanged: with 10 running and 3 queued, a completion leaves
// 10 running and 2 queued. The count drops only when nothing is queued or the program is closing,
// and the drop from 1 to 0 announces completion.
void IconCache::release_slot() {
  if (pending_.empty() || (closing_ && closing_())) {
    if (running_.fetch_sub(1) - 1 == 0) emit icon_cache_completed();
    return;
  }
  Job job = std::move(pending_.back());
  pending_.pop_back();
  start_download(job);
}

IconCacheRequestTracker* IconCache::request_icon(libvelquor::AppID app_id) {
  auto* tracker = new IconCacheRequestTracker(this);
  if (is_icon_available(app_id)) {
    // The zero timer answers from the event loop, after the caller has had the chance to connect.
    // With the tracker as context, nothing fires if it is deleted first.
    QTimer::singleShot(0, tracker, [tracker, app_id] { emit tracker->icon_result(app_id, true); });
    return tracker;
  }
  const auto descriptor = descriptors_.find(app_id.value());
  if (descriptor != descriptors_.end()) {
    // For an app already being fetched this starts no second transfer; the one completion answers
    // all trackers stored under that app.
    download(app_id, descriptor->second.first, descriptor->second.second);
    trackers_.emplace(app_id.value(), tracker);
  } else if (log_exists()) {
    log_warning_format(make_log_format("[IconCache] Unknown app icon: %1%") % app_id.value());
  }
  return tracker;
}

bool IconCache::is_icon_available(libvelquor::AppID app_id) const {
  QString path;
  {
    std::lock_guard lock(stateMutex_);
    if (active_.count(app_id.value())) return false;
    const auto found = paths_.find(app_id.value());
    if (found == paths_.end()) return false;
    path = found->second;
  }
  // The disk is checked after the lock is released, so slow file access does not hold up other
  // threads that need the path map.
  return !path.isEmpty() && QFile::exists(path);
}

QString IconCache::icon_path(libvelquor::AppID app_id) const {
  std::lock_guard lock(stateMutex_);
  const auto found = paths_.find(app_id.value());
  return found == paths_.end() ? QString() : found->second;
}

QImage IconCache::icon_image(libvelquor::AppID app_id) {
  const QString path = icon_path(app_id);
  if (path.isEmpty()) return QImage();
  QImageReader reader(path);
  // The stored name ends in ".icon" whatever the picture type, so the format has to come from the
  // content.
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  if (!image.isNull()) return image;
  if (log_exists()) log_warning_format(make_log_format("Icon is corrupted: %1%") % path.toStdString());
  QFile::remove(path);
  // The new request belongs to the GUI thread; from the image-loading thread it is handed over.
  auto again = [this, app_id] {
    // insert().second is true only for the first failure of an app, which stops a permanently
    // broken picture from being fetched over and over.
    if (redownloaded_.insert(app_id.value()).second) request_icon(app_id);
  };
  if (QThread::currentThread() == thread()) {
    again();
  } else {
    QMetaObject::invokeMethod(this, again, Qt::QueuedConnection);
  }
  return QImage();
}

void IconCache::cancel_downloads() {
  if (log_exists()) log_debug("[IconCache] Cancelling active downloads on shutdown");
  // The queue is emptied before the signal, so the aborted downloads find no job to start when
  // they release their slots.
  pending_.clear();
  emit cancel_downloads_requested();
}

namespace {

std::mutex& current_mutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<IconCache>& current_slot() {
  static std::shared_ptr<IconCache> cache;
  return cache;
}

}  // namespace

std::shared_ptr<IconCache> current_icon_cache() {
  std::lock_guard lock(current_mutex());
  return current_slot();
}

void set_current_icon_cache(std::shared_ptr<IconCache> cache) {
  // Declared outside the locked block so that the old cache's last reference, and with it the
  // deleter, is let go after the mutex is released.
  std::shared_ptr<IconCache> previous;
  {
    std::lock_guard lock(current_mutex());
    previous = std::exchange(current_slot(), std::move(cache));
  }
}

std::shared_ptr<IconCache> make_shared_icon_cache(IconCache* cache) {
  return std::shared_ptr<IconCache>(cache, [](IconCache* c) { c->deleteLater(); });
}
