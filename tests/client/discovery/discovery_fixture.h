/*
 * Gives the discovery tests a temporary folder tree, removed together with its FixtureTree, and a
 * way to put text values into a ConfigHive.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "client/platform/memory_config_hive.h"

// A folder of fixture files.
class FixtureTree {
 public:
  std::string path(const std::string& relative = {}) const {
    return relative.empty() ? dir_.path().toStdString()
                            : dir_.filePath(QString::fromStdString(relative)).toStdString();
  }
  // Writes a file, making its folders.
  std::string write(const std::string& relative, const std::string& content = {}) {
    const QString file = dir_.filePath(QString::fromStdString(relative));
    // QFile does not create missing folders, so they are made before the open. An existing file is
    // replaced.
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << relative;
    out.write(content.data(), static_cast<qint64>(content.size()));
    return file.toStdString();
  }
  void mkdir(const std::string& relative) {
    QDir().mkpath(dir_.filePath(QString::fromStdString(relative)));
  }

 private:
  QTemporaryDir dir_;
};

// Sets a text value in the hive, creating its key.
inline void set_hive_string(ConfigHive& hive, int root, const QString& key, const QString& name,
                            const QString& value) {
  ConfigHive::Handle handle = 0;
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_EQ(hive.create_key(root, key, &handle), ConfigHive::kSuccess);
  // The value is stored as UTF-16 with a two-byte terminator, so "ab" takes 4 + 2 = 6 bytes.
  QByteArray data(reinterpret_cast<const char*>(value.utf16()), value.size() * 2);
  data.append(2, '\0');
  ASSERT_EQ(hive.set_value(handle, name, ConfigHive::kString, data), ConfigHive::kSuccess);
  hive.close_key(handle);
}
