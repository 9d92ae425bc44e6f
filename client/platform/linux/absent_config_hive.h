#pragma once

#include "client/platform/config_hive.h"

// This system keeps its settings in files of each program, not in one hive: no key exists, and
// creating or writing one is not supported. Nothing is stored anywhere in its place.
class AbsentConfigHive : public ConfigHive {
 public:
  bool present() const override { return false; }
  int open_key(int, const QString&, bool, int, Handle*) override { return kNotFound; }
  int create_key(int, const QString&, Handle*) override { return kNotSupported; }
  void close_key(Handle) override {}
  int query_value(Handle, const QString&, std::uint32_t*, QByteArray*) override {
    return kInvalidHandle;
  }
  int set_value(Handle, const QString&, std::uint32_t, const QByteArray&) override {
    return kInvalidHandle;
  }
  int delete_value(Handle, const QString&) override { return kInvalidHandle; }
  int value_names(Handle, QStringList*) override { return kInvalidHandle; }
  int subkey_names(Handle, QStringList*) override { return kInvalidHandle; }
};
