#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

#include "client/platform/process_table.h"

// A process list that tests (and the simulated program) set: by default only the program itself.
class SimProcessTable : public ProcessTable {
 public:
  struct Process {
    uint32_t pid = 0;
    QString path;
    QString name;
    uint32_t parent = 0;
  };

  void setProcesses(std::vector<Process> processes) { processes_ = std::move(processes); }
  void setProductName(const QString& path, const QString& name) { products_[path] = name; }
  // The error that listing fails with (0: listing works).
  void setListError(int error) { list_error_ = error; }
  void setCurrentProcessId(uint32_t pid) { own_pid_ = pid; }
  // How often an executable's details were asked for.
  int detailQueries() const { return detail_queries_; }

  bool list(std::vector<uint32_t>& pids, int& system_error) override {
    pids.clear();
    system_error = list_error_;
    if (list_error_ != 0) return false;
    for (const Process& process : processes_) pids.push_back(process.pid);
    return true;
  }
  bool entries(std::vector<ProcessEntry>& processes, int& system_error) override {
    processes.clear();
    system_error = list_error_;
    if (list_error_ != 0) return false;
    for (const Process& process : processes_) {
      processes.push_back({process.pid, process.parent, process.name});
    }
    return true;
  }
  uint32_t current_process_id() override { return own_pid_; }
  QString image_path(uint32_t pid) override {
    ++detail_queries_;
    const Process* process = find(pid);
    return process ? process->path : QString();
  }
  QString process_name(uint32_t pid) override {
    const Process* process = find(pid);
    return process ? process->name : QString();
  }
  QString product_name(const QString& path) override { return products_.value(path); }

 private:
  const Process* find(uint32_t pid) const {
    for (const Process& process : processes_) {
      if (process.pid == pid) return &process;
    }
    return nullptr;
  }

  std::vector<Process> processes_;
  QHash<QString, QString> products_;
  int list_error_ = 0;
  uint32_t own_pid_ = 1;
  int detail_queries_ = 0;
};
