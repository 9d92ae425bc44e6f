#include "client/account/vq_web_view.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVariantMap>

#include "client/account/web_engine_hooks.h"
#include "client/account/web_request_filter.h"
#include "client/common/install_paths.h"
#include "client/log/log.h"

namespace {

// The hosted view; its handlers report to the item given as `host`.
constexpr char kViewSource[] = R"(
import QtQuick
import QtWebEngine
WebEngineView {
  property QtObject host
  onLoadingChanged: function(info) { if (host) host.viewLoading(info.status, info.url) }
  onNavigationRequested: function(request) {
    if (host && !host.acceptNavigation(request.url)) request.reject()
  }
}
)";

// WebEngineView's load states.
constexpr int kEngineStarted = 0;
constexpr int kEngineSucceeded = 2;
constexpr int kEngineFailed = 3;

// The module with the engine's C++ calls: what the program ships (beside it in a build tree, in
// its private folder once installed), else, for a program of this build's own tree (a test
// program), where the build made it. An installed program never looks outside its own folders:
// code is loaded only from where the program itself came from.
QStringList hooks_candidates() {
  QStringList candidates;
  if (!QCoreApplication::instance()) return candidates;
  const QString programDir = QCoreApplication::applicationDirPath();
  candidates << shipped_file_path(programDir, QStringLiteral(VQ_WEB_ENGINE_HOOKS_FILE_NAME));
  const QString buildDir = QStringLiteral(VQ_BUILD_DIR);
  if (programDir == buildDir || programDir.startsWith(buildDir + QLatin1Char('/')))
    candidates << QStringLiteral(VQ_WEB_ENGINE_HOOKS_BUILD_PATH);
  return candidates;
}

// Loaded once, with the first view; null (and logged) when the module cannot be loaded.
VqInstallWebRequestCheck install_web_request_check() {
  static const VqInstallWebRequestCheck install = [] {
    QStringList errors;
    for (const QString& path : hooks_candidates()) {
      QLibrary library(path);
      if (auto function = reinterpret_cast<VqInstallWebRequestCheck>(
              library.resolve(kVqInstallWebRequestCheckSymbol))) {
        return function;  // the library stays loaded for the process
      }
      errors << library.errorString();
    }
    if (log_exists()) {
      log_error("[VQWebView] Cannot load the web engine module: " +
                errors.join(QStringLiteral("; ")).toStdString());
    }
    return VqInstallWebRequestCheck{nullptr};
  }();
  return install;
}

}  // namespace

VQWebView::VQWebView(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents, false); }

VQWebView::~VQWebView() = default;

void VQWebView::setUrl(const QUrl& url) {
  if (url == url_) return;
  url_ = url;
  emit urlChanged();
  if (view_) {
    view_->setProperty("url", url_);
  } else {
    ensureView();
  }
}

void VQWebView::setUserDataFolder(const QString& folder) {
  if (folder == userDataFolder_) return;
  userDataFolder_ = folder;
  emit userDataFolderChanged();
}

void VQWebView::loadHtml(const QString& html, const QString& baseUrl) {
  if (view_) {
    QMetaObject::invokeMethod(view_, "loadHtml", Q_ARG(QString, html), Q_ARG(QUrl, QUrl(baseUrl)));
    return;
  }
  pendingHtml_ = html;
  pendingBase_ = baseUrl;
  hasPendingHtml_ = true;
  ensureView();
}

void VQWebView::reload() {
  if (view_) QMetaObject::invokeMethod(view_, "reload");
}

void VQWebView::updateLayout() {
  if (!view_) return;
  view_->setSize(size());
  view_->setVisible(isVisible() && window() && window()->isVisible() && width() > 0 &&
                    height() > 0);
}

void VQWebView::runJavaScript(const QString& script) {
  if (view_) QMetaObject::invokeMethod(view_, "runJavaScript", Q_ARG(QString, script));
}

// The view's profile (the process's default one) gets the request filter.
bool VQWebView::installRequestFilter(QObject* view) {
  const VqInstallWebRequestCheck install = install_web_request_check();
  return install && install(view, &WebRequestFilter::checkRequest);
}

bool VQWebView::acceptNavigation(const QUrl& url) {
  if (url.host(QUrl::FullyDecoded) == QLatin1String(kReservedHost)) {
    // Refused, yet reported as started like any other navigation.
    QMetaObject::invokeMethod(
        this, [this, url] { emitLoadStatus(LoadStartedStatus, url); }, Qt::QueuedConnection);
    return false;
  }
  return true;
}

void VQWebView::viewLoading(int engineStatus, const QUrl& url) {
  if (engineStatus == kEngineStarted) {
    emitLoadStatus(LoadStartedStatus, url);
  } else if (engineStatus == kEngineSucceeded || engineStatus == kEngineFailed) {
    const bool success = engineStatus == kEngineSucceeded;
    const QUrl source = view_ ? view_->property("url").toUrl() : url;
    emitLoadStatus(success ? LoadSucceededStatus : LoadFailedStatus, source);
    emit navigationCompleted(success, source);
  }
}

void VQWebView::emitLoadStatus(LoadStatus status, const QUrl& url) {
  QVariantMap report;
  report.insert(QStringLiteral("status"), int(status));
  report.insert(QStringLiteral("url"), url);
  emit loadingChanged(report);
}

void VQWebView::ensureView() {
  if (view_ || failed_ || !window()) return;
  QQmlEngine* engine = qmlEngine(this);
  if (!engine) return;
  QQmlComponent component(engine);
  component.setData(kViewSource, QUrl(QStringLiteral("qrc:/velquor/account/VQWebViewHost.qml")));
  QObject* created = component.beginCreate(qmlContext(this));
  auto* view = qobject_cast<QQuickItem*>(created);
  // The filter is in place before the view loads anything; a view without it is not shown.
  const bool filtered = view && installRequestFilter(view);
  if (created) component.completeCreate();
  if (!filtered) {
    delete created;
    failed_ = true;
    if (log_exists()) {
      log_error("[VQWebView] Cannot create the web engine view: " +
                component.errorString().toStdString());
    }
    QMetaObject::invokeMethod(
        this, [this] { emitLoadStatus(LoadFailedStatus, QUrl()); }, Qt::QueuedConnection);
    return;
  }
  view_ = view;
  view->setParent(this);
  view->setParentItem(this);
  view->setProperty("host", QVariant::fromValue<QObject*>(this));
  updateLayout();
  if (hasPendingHtml_) {
    hasPendingHtml_ = false;
    loadHtml(pendingHtml_, pendingBase_);
    pendingHtml_.clear();
  } else if (!url_.isEmpty()) {
    view->setProperty("url", url_);
  }
}

void VQWebView::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemVisibleHasChanged) updateLayout();
  if (change == ItemSceneChange && value.window) {
    ensureView();
    QMetaObject::invokeMethod(this, &VQWebView::updateLayout, Qt::QueuedConnection);
  }
}

void VQWebView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  updateLayout();
}
