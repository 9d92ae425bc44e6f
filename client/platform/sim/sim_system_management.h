#pragma once

#include <QMap>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "client/platform/system_management.h"

// The management service in memory, with the shapes of its answers: namespaces of classes with
// their objects, refused queries, method calls recorded; the repair's message boxes answered
// from a script. By default "ROOT\CIMV2" answers for a healthy machine with drive C:.
class SimSystemManagement : public SystemManagement {
 public:
  using Objects = std::vector<QVariantMap>;

  SimSystemManagement();

  std::unique_ptr<ManagementConnection> connect(const QString& name_space) override;
  QString system_directory() override { return system_folder; }
  QString windows_directory() override { return windows_folder; }
  bool ask_yes_no(const QString& caption, const QString& text, bool warning) override;
  void show_error_box(const QString& caption, const QString& text) override;
  bool remove_tree(const QString& path, QString* error) override;
  bool reboot_for_repair(QString* error) override;

  // The objects of a class, by namespace.
  QMap<QString, QMap<QString, Objects>> namespaces;
  // connect() throws this text when not empty (a broken service).
  QString connect_error;
  // Runs before every query with its text (tests change the objects there).
  std::function<void(const QString&)> on_query;
  // Makes the root-directory check fail or pass.
  void set_healthy(bool healthy);

  QString system_folder = QStringLiteral("C:\\Windows\\system32");
  QString windows_folder = QStringLiteral("C:\\Windows");
  // Answers of the yes/no questions in order; no answer left means no.
  std::deque<bool> answers;
  QStringList questions;
  QStringList error_boxes;
  // Results of the folder removals in order; none left means success.
  std::deque<bool> removals;
  QStringList removed;
  bool reboot_accepted = false;
  int reboots = 0;
  // Method calls as "Class path Method", and the methods' own return value.
  QStringList method_calls;
  unsigned method_return_value = 0;
};
