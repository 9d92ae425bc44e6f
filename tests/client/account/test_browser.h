#pragma once

#include <QObject>
#include <QUrl>

#include <vector>

// Stands in for the user's browser: keeps every URL the program opens.
class SsoTestBrowser : public QObject {
  Q_OBJECT

 public:
  std::vector<QUrl> opened;

 public slots:
  void openUrl(const QUrl& url) { opened.push_back(url); }
};
