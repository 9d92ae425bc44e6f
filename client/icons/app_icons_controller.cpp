/*
 * Makes image items wait for an icon's download through two maps: apps_ lists, per app id, the
 * item addresses waiting for it, and items_ holds the source that an address waits for. load()
 * fills both and requests an icon only for an app without a list; on_icon_result() takes the list
 * and checks each address against items_. So an item's change of source needs no search through
 * the lists: an outdated address is skipped when its result arrives.
 */
#include "client/icons/app_icons_controller.h"

#include <QQmlEngine>
#include <QVariant>

#include "client/icons/icon_cache.h"
#include "client/log/log.h"

namespace {

const QString kAppIconPrefix = QStringLiteral("image://appicon/");

// The app of an "image://appicon/<id>" source; false for any other source.
bool app_of(const QString& source, int32_t& app) {
  if (!source.startsWith(kAppIconPrefix)) return false;
  bool ok = false;
  app = source.mid(kAppIconPrefix.size()).toInt(&ok, 10);
  return ok;
}

}  // namespace

AppIconsController::AppIconsController(QObject* parent) : QObject(parent) {}

AppIconsController::~AppIconsController() = default;

void AppIconsController::load(const QString& source, QObject* icon) {
  if (!source.startsWith(kAppIconPrefix)) {
    if (log_exists()) {
      log_debug("[AppIconsController] Unsupported icon source: " + source.toStdString());
    }
    set_item_source(icon, source);
    return;
  }
  int32_t id = 0;
  if (!app_of(source, id)) {
    if (log_exists()) {
      log_debug("[AppIconsController] Invalid icon source: " + source.toStdString());
    }
    set_item_source(icon, source);
    return;
  }
  const std::shared_ptr<IconCache> cache = current_icon_cache();
  if (!cache) {
    if (log_exists()) log_error("[AppIconsController] Icon cache is not available");
    // Nothing is recorded here, so the item stays without this source until load() is called
    // again.
    return;
  }
  const auto existing = items_.find(icon);
  if (existing != items_.end()) {
    // The key is a bare address, which a new item can get after the old one is destroyed; the
    // QPointer is null by then.
    if (existing->second.item) {
      if (existing->second.source == source) {
        if (log_exists()) log_debug("[AppIconsController] Source not changed");
        return;
      }
      // If the new icon is on disk, load() returns below with this entry left in place; its null
      // item stops the older download from overwriting the new source.
      existing->second.item = nullptr;
    } else {
      if (log_exists()) log_debug("[AppIconsController] Image address reused");
      items_.erase(existing);
    }
  }
  const libvelquor::AppID app(id);
  if (cache->is_icon_available(app)) {
    set_item_source(icon, source);
    return;
  }
  items_[icon] = Pending{source, QPointer<QObject>(icon)};
  auto waiting = apps_.find(id);
  if (waiting == apps_.end()) {
    apps_[id].push_back(icon);
    if (log_exists()) {
      log_debug_format(make_log_format("[AppIconsController] Icon %1% started loading") % id);
    }
    IconCacheRequestTracker* tracker = cache->request_icon(app);
    connect(tracker, &IconCacheRequestTracker::icon_result, this,
            &AppIconsController::on_icon_result);
  } else {
    if (log_exists()) {
      log_debug_format(make_log_format("[AppIconsController] Icon %1% already loading") % id);
    }
    waiting->second.push_back(icon);
  }
}

void AppIconsController::on_icon_result(libvelquor::AppID app_id, bool success) {
  if (log_exists()) {
    log_debug_format(make_log_format("[AppIconsController] Icon loaded: %1%: success=%2%") %
                     app_id.value() % (success ? 1 : 0));
  }
  const auto waiting = apps_.find(app_id.value());
  if (waiting == apps_.end()) return;
  const std::vector<QObject*> items = std::move(waiting->second);
  // Erased on failure too, so that a later load() requests the icon again.
  apps_.erase(waiting);
  for (QObject* address : items) {
    const auto entry = items_.find(address);
    // An address can be listed twice: loading 7, 9, then 7 again during the downloads lists it
    // twice under 7. The first pass erases its entry, the second finds none.
    if (entry == items_.end()) continue;
    // The item was given another app's icon since (a delegate taken for another row): it waits
    // for that one, whose icon may still be downloading.
    int32_t wanted = 0;
    if (!app_of(entry->second.source, wanted) || wanted != app_id.value()) continue;
    if (success && entry->second.item) set_item_source(entry->second.item, entry->second.source);
    items_.erase(entry);
  }
}

void AppIconsController::set_item_source(QObject* item, const QString& source) {
  if (!item || !qmlEngine(item)) return;
  item->setProperty("source", source);
}
