#pragma once

#include <QDir>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "client/common/service_hooks.h"
#include "libvelquor/network_map/ids.h"

class DiskStorage;
class HttpContext;
struct InitialData;

// The answer to one icon request: icon_result once, then the tracker deletes itself.
class IconCacheRequestTracker : public QObject {
  Q_OBJECT

 public:
  explicit IconCacheRequestTracker(QObject* parent);
  ~IconCacheRequestTracker() override;

 signals:
  void icon_result(libvelquor::AppID app_id, bool success);
};

// Local copies of the icons of the session's apps: downloaded (at most ten at a time, the most
// recently asked for first) into a folder of the per-user cache location, each recorded in the
// settings database's table "icons" so that a later session reuses the file while the icon's
// URL and MD5 text stay the same. One per signed-in session.
//
// GUI thread, except restore_local_paths (the apps-data worker) and icon_path,
// is_icon_available and icon_image, which may also run on Qt Quick's image-loading thread: the
// path map and the active set they read are guarded by a lock of their own.
class IconCache : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxDownloads = 10;
  static constexpr int kTransferTimeoutMs = 15000;
  static constexpr const char* kFolderName = "velquor_client_base_icons";

  // `http` and `storage` must outlive the cache. `closing` tells whether the program is closing
  // (completions then start no queued download); none: never.
  IconCache(HttpContext& http, DiskStorage& storage, std::function<bool()> closing = {},
            QObject* parent = nullptr);
  ~IconCache() override;
  // The hook above, for the check of the one who makes the cache.
  ServiceHooks hooks() const { return {{"closing", bool(closing_)}}; }

  // The folder the icons folder is made in; the per-user cache location unless set (tests).
  void set_base_folder(const QString& folder) { baseFolder_ = folder; }

  // Worker thread: the stored files whose app, MD5 text and URL still match.
  void restore_local_paths(const InitialData& data);
  // GUI thread: registers every app's icon and downloads the ones that are not on disk.
  void update_icons(const InitialData& data);
  // A tracker that answers once the app's icon is on disk (never before this call returned),
  // or never for an app whose icon is unknown.
  IconCacheRequestTracker* request_icon(libvelquor::AppID app_id);
  bool is_icon_available(libvelquor::AppID app_id) const;
  QString icon_path(libvelquor::AppID app_id) const;
  // The icon's image; null when there is none. A file that does not load is deleted and asked
  // for once more in this session.
  QImage icon_image(libvelquor::AppID app_id);
  // Drops the queued downloads and aborts the running ones (each completes as a failure).
  void cancel_downloads();
  void download(libvelquor::AppID app_id, const QString& file_hash, const QString& remote_path);

  int running_count() const { return running_.load(); }
  int queued_count() const { return static_cast<int>(pending_.size()); }
  QString folder() const;
  // The file name of an app's icon: from the id alone, whatever the URL ends with.
  static QString file_name(libvelquor::AppID app_id);

 signals:
  void icon_cache_completed();
  void cancel_downloads_requested();

 private:
  struct Job {
    int32_t app = 0;
    QString file_hash;
    QString remote_path;
  };

  void start_download(const Job& job);
  void on_download_completed(int32_t app, const QString& local_path, const QString& error);
  // Hands a finished job's slot to the most recently queued job, or gives it back.
  void release_slot();
  bool in_active_set(int32_t app) const;

  HttpContext& http_;
  DiskStorage& storage_;
  std::function<bool()> closing_;
  QString baseFolder_;
  QDir folder_;
  std::unordered_map<int32_t, std::pair<QString, QString>> descriptors_;
  mutable std::mutex stateMutex_;  // guards paths_ and active_
  std::unordered_map<int32_t, QString> paths_;
  std::unordered_set<int32_t> active_;
  std::atomic<int32_t> running_{0};
  std::vector<Job> pending_;
  std::unordered_set<int32_t> redownloaded_;
  std::multimap<int32_t, QPointer<IconCacheRequestTracker>> trackers_;
};

// The icon cache of the signed-in session, for the icon controller and the image provider,
// which may run before, during and after a session. A copy keeps the cache alive for the length
// of one request; the last copy hands the cache to its thread for deletion.
std::shared_ptr<IconCache> current_icon_cache();
void set_current_icon_cache(std::shared_ptr<IconCache> cache);
// A shared pointer that deletes the cache on its own thread's event loop.
std::shared_ptr<IconCache> make_shared_icon_cache(IconCache* cache);
