#pragma once

#include <QCoreApplication>
#include <QString>

#include "client/platform/linux/helper_requests.h"
#include "client/platform/prefetch_service.h"

class CommandRunner;

// Debian's preload daemon (preload.service), the prefetch service where it is installed: any user
// reads its state with systemd's tool; a change of a system service needs root, so the helper
// makes it (prefetch_service), on the unit it chooses itself, with only "stop" and "give back" to
// ask for.
class PreloadService : public PrefetchService {
  Q_DECLARE_TR_FUNCTIONS(PreloadService)

 public:
  // systemd's tool; tests give a stand-in.
  PreloadService(CommandRunner& commands, HelperRequest ask,
                 QString systemctl = QStringLiteral("/usr/bin/systemctl"));

  State state() override;
  bool switch_off(bool off, const SystemWait& wait, std::string* error) override;

 private:
  QString query(const char* verb);

  CommandRunner& commands_;
  HelperRequest ask_;
  QString systemctl_;
};
