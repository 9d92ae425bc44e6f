#include "tests/client/ui/road_walk/screen_reader.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QThread>

namespace road_walk {
namespace {

// An object reference on the accessibility bus: its owner and its path.
struct Reference {
  QString service;
  QDBusObjectPath path;
};

const QDBusArgument& operator>>(const QDBusArgument& argument, Reference& reference) {
  argument.beginStructure();
  argument >> reference.service >> reference.path;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const Reference& reference) {
  argument.beginStructure();
  argument << reference.service << reference.path;
  argument.endStructure();
  return argument;
}

}  // namespace
}  // namespace road_walk

Q_DECLARE_METATYPE(road_walk::Reference)

namespace road_walk {
namespace {

constexpr char kAccessible[] = "org.a11y.atspi.Accessible";
constexpr char kComponent[] = "org.a11y.atspi.Component";
// AT-SPI's state bits.
constexpr int kChecked = 4;
constexpr int kEditable = 7;
constexpr int kEnabled = 8;
constexpr int kShowing = 25;
constexpr int kVisible = 30;

bool has_state(const QList<quint32>& words, int bit) {
  const int word = bit / 32;
  return word < words.size() && (words[word] >> (bit % 32)) & 1u;
}

QDBusMessage call(const QString& service, const QString& path, const char* interface,
                  const char* method, const QVariantList& arguments = {}) {
  QDBusMessage message = QDBusMessage::createMethodCall(service, path, QLatin1String(interface),
                                                        QLatin1String(method));
  message.setArguments(arguments);
  return message;
}

QList<Reference> references_of(const QDBusMessage& reply) {
  QList<Reference> references;
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return references;
  const QDBusArgument argument = reply.arguments().first().value<QDBusArgument>();
  argument >> references;
  return references;
}

}  // namespace

bool ScreenReader::connect(QString* error) {
  qDBusRegisterMetaType<Reference>();
  qDBusRegisterMetaType<QList<Reference>>();
  qDBusRegisterMetaType<QMap<QString, QString>>();
  QDBusConnection session = QDBusConnection::sessionBus();
  if (!session.isConnected()) {
    *error = QStringLiteral("no session bus: ") + session.lastError().message();
    return false;
  }
  // The accessibility bus's launcher, which the session starts on the first question, puts the
  // bus's socket in its runtime folder, and without one in the user's cache folder: one path for
  // every session of the user, so that walks run side by side would take over each other's bus.
  // This session's launcher gets a private folder of its own, one for the whole process: the
  // launcher, once started, keeps its bus there for every walk the process makes after.
  static std::unique_ptr<QTemporaryDir> runtime;
  if (!runtime) {
    runtime = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/road-walk-a11y-XXXXXX"));
    QDBusMessage update = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
    update << QVariant::fromValue(QMap<QString, QString>{{QStringLiteral("XDG_RUNTIME_DIR"), runtime->path()}});
    const QDBusMessage updated = session.call(update, QDBus::Block, 10000);
    if (!runtime->isValid() || updated.type() != QDBusMessage::ReplyMessage) {
      runtime.reset();
      *error = QStringLiteral("no private runtime folder for the accessibility bus: ") + updated.errorMessage();
      return false;
    }
  }
  const QDBusMessage reply = session.call(
      call(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), "org.a11y.Bus",
           "GetAddress"),
      QDBus::Block, 10000);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    *error = QStringLiteral("no accessibility bus: ") + reply.errorMessage();
    return false;
  }
  // A connection of the same name is handed back as it is, even when its bus has gone since
  // (the bus's launcher can end and start again between two runs of the program): a new one is
  // made for each run, to the address the session gives now.
  const QString address = reply.arguments().first().toString();
  const QString name = QStringLiteral("road-walk-a11y-%1").arg(++connections_);
  if (bus_) QDBusConnection::disconnectFromBus(bus_->name());
  bus_ = QDBusConnection::connectToBus(address, name);
  application_service_.clear();
  application_path_.clear();
  if (!bus_->isConnected()) {
    *error = QStringLiteral("the accessibility bus does not connect: ") +
             bus_->lastError().message();
    return false;
  }
  return true;
}

bool ScreenReader::findApplication(qint64 pid, int ms, QString* error) {
  QDeadlineTimer limit(ms);
  do {
    const QDBusMessage children = bus_->call(
        call(QStringLiteral("org.a11y.atspi.Registry"),
             QStringLiteral("/org/a11y/atspi/accessible/root"), kAccessible, "GetChildren"),
        QDBus::Block, 5000);
    for (const Reference& application : references_of(children)) {
      const QDBusReply<uint> owner = bus_->interface()->servicePid(application.service);
      if (owner.isValid() && owner.value() == pid) {
        application_service_ = application.service;
        application_path_ = application.path.path();
        return true;
      }
    }
    // The registry does not always list a program that started after another one ended (it may
    // still be busy with the one that went): the program's own connection to the bus answers
    // for its root object all the same.
    const QDBusReply<QStringList> names = bus_->interface()->registeredServiceNames();
    for (const QString& name : names.isValid() ? names.value() : QStringList()) {
      if (!name.startsWith(QLatin1Char(':'))) continue;
      const QDBusReply<uint> owner = bus_->interface()->servicePid(name);
      if (!owner.isValid() || owner.value() != pid) continue;
      const QString root = QStringLiteral("/org/a11y/atspi/accessible/root");
      const QDBusMessage role = bus_->call(call(name, root, kAccessible, "GetRole"), QDBus::Block, 5000);
      if (role.type() == QDBusMessage::ReplyMessage) {
        application_service_ = name;
        application_path_ = root;
        return true;
      }
    }
    QThread::msleep(200);
  } while (!limit.hasExpired());
  *error = QStringLiteral("the program (pid %1) did not register on the accessibility bus").arg(pid);
  return false;
}

// Breadth first, one level at a time, every call of a round sent before any answer is read: the
// program answers them in a row, and the walk waits once per round instead of once per object.
// Each level takes two rounds: the states first, then the name, role, place and children of
// those that show (what is not showing hides everything under it, and most of a window's
// objects are on pages and popups that do not show).
QList<Shown> ScreenReader::snapshot() const {
  QList<Shown> shown;
  if (!bus_ || application_service_.isEmpty()) return shown;
  const bool hidden_too = !qEnvironmentVariableIsEmpty("ROAD_WALK_HIDDEN");
  QList<Reference> level{{application_service_, QDBusObjectPath(application_path_)}};
  for (int depth = 0; depth < 80 && !level.isEmpty(); ++depth) {
    // The application object itself has no state worth reading.
    const bool root = depth == 0;
    QList<QDBusPendingCall> states;
    states.reserve(level.size());
    for (const Reference& at : level) {
      states.append(bus_->asyncCall(call(at.service, at.path.path(), kAccessible, "GetState")));
    }
    struct Pending {
      Reference at;
      QList<quint32> state;
      QDBusPendingCall name, role, extents, children;
    };
    QList<Pending> pending;
    for (qsizetype i = 0; i < level.size(); ++i) {
      states[i].waitForFinished();
      QList<quint32> words;
      const QDBusMessage state = states[i].reply();
      if (state.type() == QDBusMessage::ReplyMessage && !state.arguments().isEmpty()) {
        state.arguments().first().value<QDBusArgument>() >> words;
      }
      const bool showing = has_state(words, kShowing) && has_state(words, kVisible);
      if (!root && !hidden_too && !showing) continue;
      const Reference& at = level[i];
      const QString path = at.path.path();
      pending.append(
          {at, words,
           bus_->asyncCall(call(at.service, path, "org.freedesktop.DBus.Properties", "Get",
                                {QString::fromLatin1(kAccessible), QStringLiteral("Name")})),
           bus_->asyncCall(call(at.service, path, kAccessible, "GetRole")),
           bus_->asyncCall(call(at.service, path, kComponent, "GetExtents", {0u})),
           bus_->asyncCall(call(at.service, path, kAccessible, "GetChildren"))});
    }
    QList<Reference> next;
    for (Pending& p : pending) {
      Shown item;
      item.service = p.at.service;
      item.path = p.at.path.path();
      p.name.waitForFinished();
      const QDBusMessage name = p.name.reply();
      if (name.type() == QDBusMessage::ReplyMessage && !name.arguments().isEmpty()) {
        item.name = name.arguments().first().value<QDBusVariant>().variant().toString();
      }
      p.role.waitForFinished();
      const QDBusMessage role = p.role.reply();
      if (role.type() == QDBusMessage::ReplyMessage && !role.arguments().isEmpty()) {
        item.role = role.arguments().first().toUInt();
      }
      p.extents.waitForFinished();
      const QDBusMessage extents = p.extents.reply();
      if (extents.type() == QDBusMessage::ReplyMessage && !extents.arguments().isEmpty()) {
        const QDBusArgument argument = extents.arguments().first().value<QDBusArgument>();
        int x = 0, y = 0, w = 0, h = 0;
        argument.beginStructure();
        argument >> x >> y >> w >> h;
        argument.endStructure();
        item.extents = QRect(x, y, w, h);
      }
      item.checked = has_state(p.state, kChecked);
      item.enabled = root || has_state(p.state, kEnabled);
      item.editable = has_state(p.state, kEditable);
      if (!root) shown.append(item);
      p.children.waitForFinished();
      next += references_of(p.children.reply());
    }
    level = next;
  }
  return shown;
}

QString ScreenReader::textOf(const Shown& entry) const {
  if (!bus_) return {};
  const QDBusMessage reply = bus_->call(
      call(entry.service, entry.path, "org.a11y.atspi.Text", "GetText", {0, -1}), QDBus::Block,
      5000);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  return reply.arguments().first().toString();
}

}  // namespace road_walk
