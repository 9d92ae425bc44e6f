/*
 * Reads and writes the key repeat in kcminputrc, converting between the interval in milliseconds
 * that callers use and the repeats a second that the file holds. The helpers treat the file as a
 * list of lines, so other groups, comments and the order of entries survive a rewrite. set() reads
 * the file, changes the keys it must, replaces the file and only then sends the signal, because
 * whoever hears the signal reads the file again.
 */
#include "client/platform/linux/kde_key_repeat.h"

#include <QByteArrayList>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringList>

#include <atomic>
#include <cmath>

#include "client/log/log.h"

namespace {

// Bits of FilterKeysSettings::flags: get() fills in both, set() looks at this one only.
constexpr std::uint32_t kKdeRepeatOn = 0x1;
constexpr std::uint32_t kKdeRepeatAvailable = 0x2;
// What get() and set() return on failure; from set() it can also mean that the file was written
// but the signal was not sent.
constexpr std::uint32_t kKdeFileFailed = 5;
// KDE's own defaults where the file names none.
constexpr int kKdeDefaultDelay = 600;
constexpr double kKdeDefaultRate = 25.0;
const QString kKeyboardGroup = QStringLiteral("[Keyboard]");

// Numbers the private connections. Qt hands back the existing connection for a name already in
// use, so with a shared name one object's destructor would cut off another.
std::atomic<unsigned> kde_connection_count{0};

// The entries of the group "Keyboard" of the file's lines.
QString entry(const QStringList& lines, const QString& key) {
  bool inGroup = false;
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      // The whole header must match, so any other group, a nested one included, ends this one.
      inGroup = line == kKeyboardGroup;
      continue;
    }
    if (!inGroup) continue;
    const int equals = line.indexOf(QLatin1Char('='));
    // The first match wins, and only the first '=' splits the line. A missing key gives a null
    // string, which callers take as not set.
    if (equals > 0 && line.left(equals).trimmed() == key) return line.mid(equals + 1).trimmed();
  }
  return {};
}

// The lines with the group's `key` set to `value`, everything else as it was.
void set_entry(QStringList* lines, const QString& key, const QString& value) {
  // `group` is the index of the header, -1 until it is found; `end` is the index just past the
  // group, which is the end of the file when no other header follows.
  int group = -1;
  int end = static_cast<int>(lines->size());
  for (int i = 0; i < lines->size(); ++i) {
    const QString line = (*lines)[i].trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      if (group >= 0) {
        end = i;
        break;
      }
      if (line == kKeyboardGroup) group = i;
      continue;
    }
    const int equals = line.indexOf(QLatin1Char('='));
    if (group >= 0 && equals > 0 && line.left(equals).trimmed() == key) {
      (*lines)[i] = key + QLatin1Char('=') + value;
      return;
    }
  }
  if (group < 0) {
    if (!lines->isEmpty() && !lines->last().isEmpty()) lines->append(QString());
    lines->append(kKeyboardGroup);
    lines->append(key + QLatin1Char('=') + value);
    return;
  }
  // After the group's last entry, before the blank lines that end it.
  while (end > group + 1 && (*lines)[end - 1].trimmed().isEmpty()) --end;
  // With "[Keyboard]", "RepeatDelay=600", "" and "[Mouse]", `end` goes from 3 back to 2 and the
  // new entry lands right below RepeatDelay.
  lines->insert(end, key + QLatin1Char('=') + value);
}

}  // namespace

// The initializers build on each other, so places_, connectionName_ and bus_ must stay declared in
// this order.
KdeKeyRepeat::KdeKeyRepeat(Places places)
    : places_(std::move(places)),
      connectionName_(places_.bus_address.isEmpty()
                          ? QString()
                          : QStringLiteral("velquor-kde-keys-%1").arg(++kde_connection_count)),
      bus_(places_.bus_address.isEmpty()
               ? QDBusConnection::sessionBus()
               : QDBusConnection::connectToBus(places_.bus_address, connectionName_)) {
  // Both types must be known to QtDBus before set() can send them as a signal's argument.
  qDBusRegisterMetaType<QByteArrayList>();
  qDBusRegisterMetaType<QHash<QString, QByteArrayList>>();
}

KdeKeyRepeat::~KdeKeyRepeat() {
  // An empty name stands for the process's shared session bus, which is not this object's to
  // disconnect.
  if (!connectionName_.isEmpty()) QDBusConnection::disconnectFromBus(connectionName_);
}

QString KdeKeyRepeat::file() const {
  return QDir(places_.config_home).filePath(QStringLiteral("kcminputrc"));
}

QString KdeKeyRepeat::rate_text(std::uint32_t repeat_ms) {
  const double exact = 1000.0 / std::max<std::uint32_t>(repeat_ms, 1);
  const double whole = std::round(exact);
  // The whole rate is used if it rounds back to the same interval: 30 ms is 33.33 a second, and
  // 1000/33 rounds to 30, so "33" is written. For 300 ms, 1000/3 rounds to 333, so "3.33" is
  // written.
  if (whole >= 1 && std::lround(1000.0 / whole) == static_cast<long>(repeat_ms)) {
    return QString::number(static_cast<int>(whole));
  }
  return QString::number(exact, 'f', 2);
}

std::uint32_t KdeKeyRepeat::get(FilterKeysSettings* settings) {
  QStringList lines;
  QFile in(file());
  if (in.open(QIODevice::ReadOnly)) {
    lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
  } else if (in.exists()) {
    // A file that exists but cannot be opened is an error and leaves *settings untouched; a
    // missing one means the defaults.
    return kKdeFileFailed;
  }
  bool ok = false;
  int delay = entry(lines, QStringLiteral("RepeatDelay")).toInt(&ok);
  if (!ok) delay = kKdeDefaultDelay;
  double rate = entry(lines, QStringLiteral("RepeatRate")).toDouble(&ok);
  // A rate of zero or less would break the division below.
  if (!ok || rate <= 0) rate = kKdeDefaultRate;
  const QString mode = entry(lines, QStringLiteral("KeyRepeat"));
  const bool repeats =
      mode.isEmpty() || mode == QLatin1String("repeat") || mode == QLatin1String("accent");
  *settings = FilterKeysSettings{};
  settings->flags = kKdeRepeatAvailable | (repeats ? kKdeRepeatOn : 0);
  settings->delay_ms = static_cast<std::uint32_t>(std::max(delay, 0));
  // A rate of 25 gives 40 ms. Rates above 2000 would round to 0 and are raised to 1 ms.
  settings->repeat_ms = static_cast<std::uint32_t>(std::max(1L, std::lround(1000.0 / rate)));
  return 0;
}

std::uint32_t KdeKeyRepeat::set(const FilterKeysSettings& settings) {
  QStringList lines;
  QFile in(file());
  if (in.open(QIODevice::ReadOnly)) {
    lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    in.close();
    // The final newline leaves an empty last element after the split. It is dropped here and the
    // newline is added again on writing, so the file does not grow by a blank line each time.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  } else if (in.exists()) {
    return kKdeFileFailed;
  }
  FilterKeysSettings current;
  get(&current);
  const QString mode = entry(lines, QStringLiteral("KeyRepeat"));
  const bool on = settings.flags & kKdeRepeatOn;
  // The user's "accent" stays theirs: it repeats too.
  if (on != bool(current.flags & kKdeRepeatOn) || mode.isEmpty()) {
    set_entry(&lines, QStringLiteral("KeyRepeat"),
              on ? (mode == QLatin1String("accent") ? mode : QStringLiteral("repeat"))
                 : QStringLiteral("nothing"));
  }
  set_entry(&lines, QStringLiteral("RepeatDelay"), QString::number(settings.delay_ms));
  // Rewritten only for another interval or a missing entry: a user's 33.4 reads as 30 ms, and
  // writing that back would turn it into 33.
  if (current.repeat_ms != settings.repeat_ms ||
      entry(lines, QStringLiteral("RepeatRate")).isEmpty()) {
    set_entry(&lines, QStringLiteral("RepeatRate"), rate_text(settings.repeat_ms));
  }
  QDir().mkpath(places_.config_home);
  QSaveFile out(file());
  const QByteArray content = lines.join(QLatin1Char('\n')).toUtf8() + '\n';
  // QSaveFile puts the new content in place only at commit(), so a failure before that leaves the
  // user's old file whole.
  if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit()) {
    log_error("[FastKeys] " + file().toStdString() +
              " could not be written: " + out.errorString().toStdString());
    return kKdeFileFailed;
  }
  // The compositor's watcher of the file reads the group again.
  QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/kcminputrc"),
                                                    QStringLiteral("org.kde.kconfig.notify"),
                                                    QStringLiteral("ConfigChanged"));
  // KConfig's own form of the notice: the changed keys by group (a{saay}).
  QHash<QString, QByteArrayList> groups;
  groups.insert(QStringLiteral("Keyboard"), {"KeyRepeat", "RepeatDelay", "RepeatRate"});
  changed << QVariant::fromValue(groups);
  if (!bus_.isConnected() || !bus_.send(changed)) {
    log_error("[FastKeys] The change of the key repeat could not be told on the session bus");
    return kKdeFileFailed;
  }
  return 0;
}
