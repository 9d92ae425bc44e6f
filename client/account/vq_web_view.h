#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariant>

// A web page inside a QML scene: hosts a Qt WebEngine view that fills the item, navigates to
// `url`, shows HTML given to `loadHtml`, and reports each load (`loadingChanged` with a map of
// "status" and "url") and each finished navigation. Navigations to the program's reserved host
// are refused (still reported as started), and the page's requests pass WebRequestFilter: the
// loopback host and the remote hosts the program names, nothing else. Every view uses the
// process's default profile, which keeps nothing on disk (`userDataFolder` is kept for callers
// and not applied: one process of the engine holds one profile in its single-process mode). The
// view is made once the item is in a scene; a view whose filter cannot be installed is not made
// (reported as a failed load). GUI thread. The engine's libraries load with the first view; the
// program shares OpenGL contexts and renders with OpenGL, as the engine needs, from its start.
class VQWebView : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
  Q_PROPERTY(QString userDataFolder READ userDataFolder WRITE setUserDataFolder NOTIFY
                 userDataFolderChanged)

 public:
  enum LoadStatus { LoadStartedStatus = 0, LoadSucceededStatus = 1, LoadFailedStatus = 2 };
  Q_ENUM(LoadStatus)

  // Navigations to this host never leave the program's page.
  static constexpr char kReservedHost[] = "velquor.app.internal";

  explicit VQWebView(QQuickItem* parent = nullptr);
  ~VQWebView() override;

  QUrl url() const { return url_; }
  void setUrl(const QUrl& url);
  QString userDataFolder() const { return userDataFolder_; }
  void setUserDataFolder(const QString& folder);

  // Shows `html`; relative references resolve against `baseUrl` (handed to the engine as a URL,
  // never written into the page).
  Q_INVOKABLE void loadHtml(const QString& html, const QString& baseUrl = QString());
  Q_INVOKABLE void reload();
  Q_INVOKABLE void updateLayout();
  // Runs `script` in the shown page; its result is not reported.
  Q_INVOKABLE void runJavaScript(const QString& script);

  // Called by the hosted view.
  Q_INVOKABLE void viewLoading(int engineStatus, const QUrl& url);
  Q_INVOKABLE bool acceptNavigation(const QUrl& url);

  // Whether the view exists (the engine loaded).
  bool hasView() const { return !view_.isNull(); }

 signals:
  void urlChanged();
  void userDataFolderChanged();
  void loadingChanged(QVariant loadRequest);
  void navigationCompleted(bool success, QUrl url);

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void ensureView();
  static bool installRequestFilter(QObject* view);
  void emitLoadStatus(LoadStatus status, const QUrl& url);

  QPointer<QQuickItem> view_;
  QUrl url_;
  QString userDataFolder_;
  QString pendingHtml_;
  QString pendingBase_;
  bool hasPendingHtml_ = false;
  bool failed_ = false;
};
