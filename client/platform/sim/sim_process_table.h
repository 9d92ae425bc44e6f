/*
 * Answers process queries from a vector that the test replaces as a whole. One mutex guards all
 * the state, so each call sees one consistent list, but two calls in a row may see different ones.
 * A set list error fails both listing calls, while lookups by process id go on working.
 */
#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "client/platform/process_table.h"

// A process list that tests (and the simulated program) set: by default only the program itself.
// Safe to read from one thread while another sets it, as the process picker's worker does.
class SimProcessTable : public ProcessTable {
 public:
  struct Process {
    uint32_t pid = 0;
    QString path;
    QString name;
    uint32_t parent = 0;
  };

  void setProcesses(std::vector<Process> processes) {
    const std::lock_guard lock(mutex_);
    processes_ = std::move(processes);
  }
  void setProductName(const QString& path, const QString& name) {
    const std::lock_guard lock(mutex_);
    // Keyed by path and not by process, so the name stays when setProcesses replaces the list.
    products_[path] = name;
  }
  // The error that listing fails with (0: listing works).
  void setListError(int error) {
    const std::lock_guard lock(mutex_);
    list_error_ = error;
  }
  void setCurrentProcessId(uint32_t pid) {
    const std::lock_guard lock(mutex_);
    own_pid_ = pid;
  }
  // How often an executable's details were asked for.
  int detailQueries() const {
    const std::lock_guard lock(mutex_);
    return detail_queries_;
  }

  bool list(std::vector<uint32_t>& pids, int& system_error) override {
    const std::lock_guard lock(mutex_);
    // Cleared before the error check, so a failed listing leaves no stale ids behind. On success
    // system_error is set to 0.
    pids.clear();
    system_error = list_error_;
    if (list_error_ != 0) return false;
    for (const Process& process : processes_) pids.push_back(process.pid);
    return true;
  }
  bool entries(std::vector<ProcessEntry>& processes, int& system_error) override {
    const std::lock_guard lock(mutex_);
    processes.clear();
    system_error = list_error_;
    if (list_error_ != 0) return false;
    for (const Process& process : processes_) {
      processes.push_back({process.pid, process.parent, process.name});
    }
    return true;
  }
  uint32_t current_process_id() override {
    const std::lock_guard lock(mutex_);
    return own_pid_;
  }
  QString image_path(uint32_t pid) override {
    const std::lock_guard lock(mutex_);
    // Counted before the lookup, so unknown ids count too. Asking for a process name or a product
    // name does not.
    ++detail_queries_;
    const Process* process = find(pid);
    return process ? process->path : QString();
  }
  QString process_name(uint32_t pid) override {
    const std::lock_guard lock(mutex_);
    const Process* process = find(pid);
    return process ? process->name : QString();
  }
  QString product_name(const QString& path) override {
    const std::lock_guard lock(mutex_);
    // An unknown path gives an empty string and adds no entry.
    return products_.value(path);
  }

 private:
  // The caller must hold mutex_ and be done with the pointer before releasing it, as setProcesses
  // replaces the vector it points into. With duplicate ids the first entry wins.
  const Process* find(uint32_t pid) const {
    for (const Process& process : processes_) {
      if (process.pid == pid) return &process;
    }
    return nullptr;
  }

  mutable std::mutex mutex_;
  std::vector<Process> processes_;
  QHash<QString, QString> products_;
  int list_error_ = 0;
  uint32_t own_pid_ = 1;
  int detail_queries_ = 0;
};
