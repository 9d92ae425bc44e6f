#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// Baloo's tool (balooctl) as far as switching the indexer goes, a script in `folder` that keeps
// the indexer's state in a file beside it ("running", "stopped" or "disabled") and records each
// call with the locale it ran in. It answers "status", "enable" and "disable" as the tool does.
class BalooStandIn {
 public:
  explicit BalooStandIn(const QString& folder) : folder_(folder) {
    QFile script(tool());
    script.open(QIODevice::WriteOnly);
    script.write(
        "#!/bin/sh\n"
        "dir=$(dirname \"$0\")\n"
        "echo \"$1 LC_ALL=$LC_ALL\" >> \"$dir/baloo-calls\"\n"
        "state=$(cat \"$dir/baloo-state\")\n"
        "case \"$1\" in\n"
        "status)\n"
        "  case \"$state\" in\n"
        "  disabled) echo 'Baloo is currently disabled. To enable, please run balooctl enable';;\n"
        "  running) echo 'Baloo File Indexer is running'; echo 'Indexer state: Idle';;\n"
        "  *) echo 'Baloo File Indexer is not running';;\n"
        "  esac;;\n"
        "disable) echo disabled > \"$dir/baloo-state\"; echo 'Disabling and stopping the File "
        "Indexer';;\n"
        "enable) echo running > \"$dir/baloo-state\"; echo 'Enabling and starting the File "
        "Indexer';;\n"
        "*) exit 1;;\n"
        "esac\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    set_state(QStringLiteral("running"));
  }

  QString tool() const { return QDir(folder_).filePath(QStringLiteral("balooctl")); }
  void set_state(const QString& state) {
    QFile file(QDir(folder_).filePath(QStringLiteral("baloo-state")));
    file.open(QIODevice::WriteOnly);
    file.write(state.toUtf8() + '\n');
  }
  QString state() const {
    QFile file(QDir(folder_).filePath(QStringLiteral("baloo-state")));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll()).trimmed();
  }
  QStringList calls() const {
    QFile file(QDir(folder_).filePath(QStringLiteral("baloo-calls")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

 private:
  QString folder_;
};
