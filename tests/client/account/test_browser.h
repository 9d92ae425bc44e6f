#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <vector>

// Stands in for the user's browser: keeps every URL the program opens.
class SsoTestBrowser : public QObject {
  Q_OBJECT

 public:
  std::vector<QUrl> opened;

  // Takes the pages of `scheme`; with `present` false it stands for a desktop where no browser
  // opens them: QDesktopServices::openUrl then answers false, as where the desktop's opener finds
  // no browser (Qt answers false for a handler it cannot call, and no slot has that name).
  void serve(const QString& scheme, bool present = true) {
    QDesktopServices::setUrlHandler(scheme, this, present ? "openUrl" : "noBrowserHere");
  }

 public slots:
  void openUrl(const QUrl& url) { opened.push_back(url); }
};
