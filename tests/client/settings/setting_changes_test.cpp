/*
 * Checks what a setting tells its receivers when it changes, and that stored files and stored text
 * read back as the settings' types. The change tests write through a real storage in a temporary
 * folder and compare the signals with the writes, also across threads, where delivery waits for
 * the receiver's event loop. The rest bypass the settings: they put rows in with plain SQL first
 * and read them through the settings afterwards, because a default that was read earlier may be
 * served from the cache.
 */
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "client/settings/setting.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

// A storage in a folder of its own.
struct OpenStorage {
  // A fatal assertion cannot be used in a constructor, so the result is kept in `opened` and each
  // test asserts it before going on.
  OpenStorage() {
    QString error;
    opened = storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>());
    EXPECT_TRUE(opened) << error.toStdString();
  }

  // Runs SQL on the storage's own connection, past the settings and their cache. The query is
  // declared after the lock, so it is destroyed before the lock is released.
  bool exec(const QString& statement) {
    auto database = storage.database.lock();
    QSqlQuery query(*database);
    return query.exec(statement);
  }

  // Declared ahead of the storage, so that the folder is deleted after the database has closed.
  QTemporaryDir dir;
  DiskStorage storage;
  bool opened = false;
};

// `steps` run on a fresh storage; `signalled` lists the values that changed() must carry, in
// order, and is empty when nothing may be signalled.
struct ChangeCase {
  const char* name;
  std::function<void(OpenStorage&)> steps;
  QVariantList signalled;
};

TEST(SettingChangesTest, ChangedCarriesEachNewValueAndNothingElse) {
  WithoutLog scope;
  auto window = [](OpenStorage& s) -> Setting<int>& { return s.storage.general.window_size; };
  const std::vector<ChangeCase> cases = {
      {"a write of another value", [&](OpenStorage& s) { window(s).set_value(800); }, {800}},
      {"the same value twice",
       [&](OpenStorage& s) {
         window(s).set_value(800);
         window(s).set_value(800);
       },
       {800}},
      {"the default while nothing is stored", [&](OpenStorage& s) { window(s).set_value(-1); }, {}},
      {"erase of a stored value",
       [&](OpenStorage& s) {
         // Erasing signals the value that readers see from now on, which is the default: 800 and
         // then -1.
         window(s).set_value(800);
         window(s).erase();
       },
       {800, -1}},
      {"erase with nothing stored", [&](OpenStorage& s) { window(s).erase(); }, {}},
      {"a write the database refuses",
       [&](OpenStorage& s) {
         // The trigger fires on UPDATE alone, so a first write has to create the row. The second
         // write then fails, and 1024 must not be signalled.
         window(s).set_value(800);
         ASSERT_TRUE(
             s.exec("CREATE TRIGGER refuse BEFORE UPDATE ON general__integer "
                    "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
         EXPECT_FALSE(window(s).set_value(1024));
       },
       {800}},
      {"a text setting without default, then empty text",
       [](OpenStorage& s) {
         // This setting has no default to compare with, so the first write signals its text and
         // the change to empty text signals again.
         s.storage.user.email.set_value(QStringLiteral("a@example.test"));
         s.storage.user.email.set_value(QString());
       },
       {QStringLiteral("a@example.test"), QString()}},
      {"a secret setting's receivers get the value itself",
       [](OpenStorage& s) { s.storage.user.jwt_token.set_value(QStringLiteral("jwt")); },
       {QStringLiteral("jwt")}},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenStorage s;
    ASSERT_TRUE(s.opened);
    QVariantList seen;
    // Each setting of the catalogue is watched, not just the one written, so a signal from a
    // neighbour would make the list differ.
    for (SettingBase* setting : s.storage.catalogue().rows()) {
      QObject::connect(setting, &SettingBase::changed,
                       [&seen](const QVariant& value) { seen << value; });
    }
    c.steps(s);
    EXPECT_EQ(seen, c.signalled);
  }
}

// The receiver belongs to the test's thread, so Qt queues calls that come from the worker. They
// run when the event loop does, which is why `seen` is written by one thread and needs no lock.
TEST(SettingChangesTest, ChangesOnAWorkerThreadReachGuiReceiversQueuedInOrder) {
  WithoutLog scope;
  OpenStorage s;
  ASSERT_TRUE(s.opened);
  Setting<int>& setting = s.storage.state.start_count;
  QObject receiver;
  std::vector<std::pair<QThread*, int>> seen;
  setting.on_changed(&receiver,
                     [&seen](int value) { seen.emplace_back(QThread::currentThread(), value); });

  std::thread worker([&setting] {
    for (int value : {1, 2, 3}) setting.set_value(value);
  });
  // After the join the three changes are made but no event loop has run since, so anything in
  // `seen` would have come from the worker thread.
  worker.join();
  EXPECT_TRUE(seen.empty()) << "no receiver ran on the worker thread";

  ASSERT_TRUE(wait_for([&] { return seen.size() >= 3; }));
  // The wait ends at three calls; draining the loop afterwards would bring out a surplus fourth.
  drain_events();
  const std::vector<std::pair<QThread*, int>> expected = {
      {QThread::currentThread(), 1}, {QThread::currentThread(), 2}, {QThread::currentThread(), 3}};
  EXPECT_EQ(seen, expected);
}

TEST(SettingChangesTest, ReceiverGoneBeforeTheQueuedChangeArrivesIsSkipped) {
  WithoutLog scope;
  OpenStorage s;
  ASSERT_TRUE(s.opened);
  int calls = 0;
  auto receiver = std::make_unique<QObject>();
  s.storage.general.quick_keys.on_changed(receiver.get(), [&calls](bool) { ++calls; });
  // The join leaves the change queued, and the receiver is destroyed before the loop runs. Qt
  // drops calls queued for a destroyed object, so the counter stays 0 although the value was
  // stored.
  std::thread([&s] { s.storage.general.quick_keys.set_value(true); }).join();
  receiver.reset();
  drain_events();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(s.storage.general.quick_keys.value());
}

// One stored text with what it must give when read as an integer and as a boolean. The two can
// disagree: "not a number" is 0 but true, while empty text is 0 and false.
struct TypedCase {
  const char* stored;
  QVariant as_int;
  QVariant as_bool;
};

// Values as other versions or a hand-edited file may have left them.
TEST(SettingChangesTest, StoredTextReadsAsTheSettingsType) {
  WithoutLog scope;
  const std::vector<TypedCase> cases = {
      {"640", 640, true}, {"0", 0, false}, {"1", 1, true},
      {"-1", -1, true},   {"", 0, false},  {"not a number", 0, true},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.stored);
    OpenStorage s;
    ASSERT_TRUE(s.opened);
    ASSERT_TRUE(s.exec(QStringLiteral("INSERT INTO state__text (name, value) VALUES "
                                      "('ignore_ipv4_offline', '%1')")
                           .arg(QString::fromLatin1(c.stored))));
    EXPECT_EQ(QVariant(s.storage.state.ignore_ipv4_offline.value()), c.as_bool);
    EXPECT_EQ(QVariant(setting_value_from<int>(QString::fromLatin1(c.stored))), c.as_int);
  }
}

// The tables of a settings file as the program has always written it.
QStringList tables_of(QSqlDatabase& database) {
  // Name and CREATE statement of each entry, in order of creation. Comparing two such lists shows
  // an added or dropped table as well as a changed column.
  QStringList tables;
  QSqlQuery query(database);
  EXPECT_TRUE(query.exec("SELECT name, sql FROM sqlite_master ORDER BY rowid"));
  while (query.next()) tables << query.value(0).toString() + ": " + query.value(1).toString();
  return tables;
}

TEST(StoredFileTest, FileOfTheCurrentLayoutLoadsWithItsValues) {
  WithoutLog scope;
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath("storage.db");
  QStringList tables_before;
  {
    // The macro must expand to a string literal, because it is joined to the file name at compile
    // time.
    QFile script(QStringLiteral(VQ_SETTINGS_FIXTURES "/storage_layout.sql"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly | QIODevice::Text));
    auto database = QSqlDatabase::addDatabase("QSQLITE", "fixture");
    database.setDatabaseName(path);
    ASSERT_TRUE(database.open());
    // The script is run line by line, so each statement in it must fit on one line. Blank lines
    // and those that begin with "--" are passed over.
    for (const QByteArray& line : script.readAll().split('\n')) {
      if (line.trimmed().isEmpty() || line.startsWith("--")) continue;
      QSqlQuery query(database);
      ASSERT_TRUE(query.exec(QString::fromUtf8(line))) << query.lastError().text().toStdString();
    }
    tables_before = tables_of(database);
    database.close();
  }
  // Qt wants a connection removed only when no database or query object uses it any more; the
  // block above ends for that reason.
  QSqlDatabase::removeDatabase("fixture");

  DiskStorage storage;
  QString error;
  ASSERT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
      << error.toStdString();
  auto& s = storage;
  // Each row holds a label, the value as read and the value expected. The rows marked "not stored"
  // must show the setting's default, and "minimize on close" must show that a stored false wins
  // over a default of true.
  const std::vector<std::tuple<const char*, QVariant, QVariant>> cases = {
      {"user email", s.user.email.value(), QStringLiteral("player@example.test")},
      {"user language", s.user.language.value(), QStringLiteral("de")},
      {"no login token", s.user.jwt_token.value(), QString()},
      {"window size", s.general.window_size.value(), 1440},
      {"minimize on close, false over a true default", s.general.minimize_on_close.value(), false},
      {"activate when start, not stored", s.general.activate_when_start.value(), true},
      {"quick keys", s.general.quick_keys.value(), true},
      {"upper ping protocols", s.routes.upper_ping_protocols.value(), QStringLiteral("tcp,udp")},
      {"optimization accuracy", s.routes.optimization_accuracy.value(), 80},
      {"tunnel kick key", s.tunnel_kick.key_code.value(), 0x06000052},
      {"seen new features", s.fps_boost.seen_new_features.value(), QStringLiteral("[3,4]")},
      {"redirection method", s.packet_redirection.method2.value(), QStringLiteral("winpkf")},
      {"recent apps", s.state.recent_apps.value(), QStringLiteral("[\"12\",\"7\"]")},
      {"start count", s.state.start_count.value(), 41},
      {"64-bit timestamp", s.state.notifications_last_fetch_timestamp.value(),
       qint64{1765000000123}},
      {"integer in a text table", s.state.ignore_ipv4_offline.value(), true},
      {"current plan", s.state.current_plan.value(), QStringLiteral("pro")},
      {"skip diagnostics onboarding", s.state.skip_diagnostics_onboarding.value(), true},
      {"shaper rules", s.traffic_shaper.rules.value(), QStringLiteral("{\"rules\":[]}")},
      {"upload bandwidth", s.traffic_shaper.ul_bandwidth.value(), 20000},
      {"last optimization", s.ram_optimizer.last_optimization_tstamp.value(), qint64{1765000000}},
      {"first host", s.internet_diagnostic.inet_host1.value(), QStringLiteral("Quad9")},
      {"second host, not stored", s.internet_diagnostic.inet_host2.value(),
       QStringLiteral("Cloudflare")},
      {"ping size", s.internet_diagnostic.mtr_ping_size.value(), 128},
      {"favourite server", s.community_servers.favorite.value(), QStringLiteral("eu-1")},
  };
  for (const auto& [name, actual, expected] : cases) EXPECT_EQ(actual, expected) << name;

  ASSERT_TRUE(s.general.window_size.set_value(1600));
  // The connection stays locked to the end of the test, so the checks below use plain queries and
  // no setting.
  auto database = storage.database.lock();
  EXPECT_EQ(tables_of(*database), tables_before) << "no table added, dropped or changed";
  QSqlQuery rows(*database);
  ASSERT_TRUE(rows.exec("SELECT name, value FROM general__integer ORDER BY rowid"));
  QStringList kept;
  while (rows.next()) kept << rows.value(0).toString() + "=" + rows.value(1).toString();
  // The new width replaced the value in its old row, which is still the first. The catalogue has
  // no setting for retired_key, yet its row is kept as it was.
  EXPECT_EQ(kept, QStringList({"window_size=1600", "minimize_on_close=0", "quick_keys=1",
                               "retired_key=5"}));
}

}  // namespace
