/*
 * Checks the settings storage against real SQLite files: its tables and catalogue, reads and
 * writes with and without the cache, write groups, sealed tokens, file modes and failures. Most
 * tests share a fixture that opens a storage in a temporary folder; they write through a setting
 * and then look at the row with plain SQL, or change the row and read the setting. Reopening the
 * same folder drops cached values and so shows what reached the file. Tests that spoil the file or
 * its key close the storage first.
 */
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "client/platform/linux/key_file_secret_store.h"
#include "client/platform/linux/posix_file_access.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "client/settings/setting.h"
#include "client/settings/settings_file.h"
#include "client/settings/storage_setting.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/support/unprivileged_user.h"

namespace {

// A file of one byte with exactly `mode`.
void make_file(const QString& path, mode_t mode) {
  const QByteArray native = QFile::encodeName(path);
  // open() reduces the mode by the process's umask, so 0644 could come out narrower. The fchmod()
  // after the write sets exactly `mode`.
  const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
  ASSERT_GE(fd, 0) << path.toStdString();
  ASSERT_EQ(::write(fd, "x", 1), 1);
  ::fchmod(fd, mode);
  ::close(fd);
}

// Gives each test its own folder, a recorder for log lines and an open storage with a key file in
// the same folder.
class SettingsTest : public ::testing::Test, public WithoutLog {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The recorder is added before the storage opens, so errors logged during the opening are
    // captured too.
    log = std::make_shared<RecordingWriter>();
    Log::instance()->add_writer(log);
    open_storage();
  }

  void open_storage() {
    // The old storage is closed before another opens the same file. The folder and its key file
    // stay, so tokens sealed earlier can still be read.
    storage.reset();
    storage = std::make_unique<DiskStorage>();
    QString error;
    ASSERT_TRUE(
        storage->open(QDir(dir.path()), error, std::make_shared<KeyFileSecretStore>(dir.path())))
        << error.toStdString();
  }

  // Runs a statement on the storage's own connection, under its lock.
  QSqlQuery sql(const QString& statement) {
    // The lock ends with the return, not with the result. A caller may therefore run a second
    // statement while it steps through the first, as the table test does, but should read the
    // result on the test's own thread.
    auto database = storage->database.lock();
    QSqlQuery query(*database);
    EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
    return query;
  }

  // Shows what the file holds, past the cache and still sealed for a secret. A missing row gives
  // an invalid value. The names are pasted into the statement, so pass plain identifiers.
  QVariant raw_value(const QString& table, const QString& key) {
    QSqlQuery query = sql(QStringLiteral("SELECT value FROM %1 WHERE name='%2'").arg(table, key));
    return query.next() ? query.value(0) : QVariant();
  }

  int row_count(const QString& table, const QString& key) {
    QSqlQuery query =
        sql(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE name='%2'").arg(table, key));
    // COUNT gives a row even when nothing matches, so an absent key is 0, and -1 means that the
    // query itself gave no result.
    return query.next() ? query.value(0).toInt() : -1;
  }

  // Looks at error lines only and compares just their beginning, so a test can leave out the part
  // of a message that comes from SQLite.
  bool logged(const std::string& prefix) const {
    for (const auto& line : log->lines) {
      if (line.first == LogLevel::Error && line.second.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }

  // Declared first and so destroyed last: the storage closes its database before the folder is
  // deleted.
  QTemporaryDir dir;
  std::shared_ptr<RecordingWriter> log;
  std::unique_ptr<DiskStorage> storage;
};

TEST_F(SettingsTest, FreshDatabaseHasEveryTableInOrderWithItsColumnType) {
  const std::vector<std::pair<QString, QString>> expected = {
      {"user_text", "TEXT"},
      {"user_blob", "BLOB"},
      {"general__integer", "INTEGER"},
      {"routes__text", "TEXT"},
      {"routes__integer", "INTEGER"},
      {"tunnel_kick_integer", "INTEGER"},
      {"fps_boost__integer", "INTEGER"},
      {"fps_boost__text", "TEXT"},
      {"packet_redirection__text", "TEXT"},
      {"state__text", "TEXT"},
      {"skip_diagnostics_onboarding__integer", "INTEGER"},
      {"state__integer", "INTEGER"},
      {"traffic_shaper__integer", "INTEGER"},
      {"traffic_shaper__text", "TEXT"},
      {"ram_optimizer__text", "TEXT"},
      {"ram_optimizer__integer", "INTEGER"},
      {"dns_optimizer__text", "TEXT"},
      {"replication__integer", "INTEGER"},
      {"replication__text", "TEXT"},
      {"sys_monitor__integer", "INTEGER"},
      {"internet_diagnostic__text", "TEXT"},
      {"internet_diagnostic__integer", "INTEGER"},
      {"isp_contract__text", "TEXT"},
      {"community_servers__text", "TEXT"}};
  std::vector<std::pair<QString, QString>> tables;
  // In a fresh file the rowid order of sqlite_master is the order in which the tables were
  // created.
  QSqlQuery query = sql("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid");
  while (query.next()) {
    const QString table = query.value(0).toString();
    // Of the columns that table_info returns, 1 is the name and 2 the declared type.
    QSqlQuery columns = sql(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    QStringList shape;
    QString value_type;
    while (columns.next()) {
      shape << columns.value(1).toString() + " " + columns.value(2).toString();
      if (columns.value(1).toString() == "value") value_type = columns.value(2).toString();
    }
    // The shape is two columns, name and value, in that order. The type is taken from the table
    // itself here, so this line checks the form and the final comparison checks the type.
    EXPECT_EQ(shape, QStringList({"name TEXT", "value " + value_type})) << table.toStdString();
    tables.emplace_back(table, value_type);
  }
  EXPECT_EQ(tables, expected);
}

// The stored files of every installed version name these tables and keys: the catalogue keeps
// them, in the order the tables were first created.
TEST_F(SettingsTest, CatalogueKeepsEveryTableAndKeyInAttachOrder) {
  // The list is compared as a whole, so a new setting has to be entered at the place where it is
  // attached. Rows of one table need not stand together: the sso keys of state__integer follow
  // community_servers__text.favorite, far below that table's first keys.
  const QStringList expected = {
      "user_text.email",
      "user_blob.auth_token_enc2",
      "user_text.jwt_token",
      "user_text.language",
      "general__integer.window_size",
      "general__integer.autostart_default_applied",
      "general__integer.activate_when_start",
      "general__integer.minimize_on_close",
      "general__integer.display_notifications",
      "general__integer.server_unavailable_alerts",
      "general__integer.enable_high_dpi",
      "general__integer.quick_keys",
      "general__integer.new_feature_id",
      "routes__text.upper_ping_protocols",
      "routes__text.lower_ping_protocols",
      "routes__integer.optimization_accuracy",
      "routes__integer.smart_optimization2",
      "routes__integer.realtime_optimization",
      "routes__integer.high_qos",
      "routes__integer.dual_bridge",
      "routes__integer.high_udp_ports",
      "routes__text.ipv6_test_host",
      "routes__integer.ipv6_test_port",
      "tunnel_kick_integer.is_enabled",
      "tunnel_kick_integer.key_code",
      "tunnel_kick_integer.modifiers",
      "fps_boost__integer.prioritize_games",
      "fps_boost__integer.deprioritize_system",
      "fps_boost__integer.user_asked_to_disabled_eee",
      "fps_boost__integer.input_lag_reducer",
      "fps_boost__integer.new_feature_id",
      "fps_boost__integer.unreal_engine_booster",
      "fps_boost__text.unreal_engine_app_configs",
      "fps_boost__text.seen_new_features",
      "fps_boost__integer.gpu_high_performance",
      "fps_boost__text.saved_power_scheme",
      "fps_boost__integer.performance_profile_held",
      "fps_boost__text.file_indexer_undo",
      "fps_boost__text.quick_keys_kept",
      "packet_redirection__text.method2",
      "state__text.recent_apps",
      "state__text.on_boarding",
      "skip_diagnostics_onboarding__integer.skip_diagnostics_onboarding",
      "state__integer.start_count",
      "state__integer.beta_survey_shown",
      "state__text.last_session_data",
      "state__text.first_connection_done_ids",
      "state__integer.last_pre_churn_modal_shown",
      "state__integer.scanner_modal_shown_flag",
      "state__text.read_notification_ids",
      "state__text.notifications_cache",
      "state__integer.notifications_last_fetch_timestamp",
      "state__integer.general_onboarding_state",
      "state__integer.general_onboarding_create_account_clicked",
      "state__text.general_onboarding_survey",
      "state__text.ignore_ipv4_offline",
      "state__text.current_plan",
      "state__text.previous_plan",
      "state__text.remote_banners",
      "state__integer.oceania_migration_done",
      "state__text.recaptcha_site_key",
      "state__text.stats_request_headers",
      "traffic_shaper__integer.is_enabled",
      "traffic_shaper__integer.is_allowed_enable_temporary",
      "traffic_shaper__integer.upstream_limit",
      "traffic_shaper__integer.downstream_limit",
      "traffic_shaper__text.rules",
      "traffic_shaper__text.exceptions",
      "traffic_shaper__integer.limits_tstamp",
      "traffic_shaper__integer.limits_from_speedtest",
      "traffic_shaper__integer.ul_bandwidth",
      "traffic_shaper__integer.dl_bandwidth",
      "traffic_shaper__integer.new_feature_id",
      "ram_optimizer__text.exceptions_json",
      "ram_optimizer__integer.last_optimization_tstamp",
      "ram_optimizer__integer.optimize_routine_type",
      "ram_optimizer__integer.optimize_routine_cycle_h",
      "dns_optimizer__text.sys_primary_dns",
      "dns_optimizer__text.sys_secondary_dns",
      "dns_optimizer__text.adapters_before",
      "replication__integer.is_enabled",
      "replication__text.mac_addrs",
      "sys_monitor__integer.is_enabled",
      "internet_diagnostic__text.aws_endpoint2",
      "internet_diagnostic__text.inet_host1",
      "internet_diagnostic__text.inet_host2",
      "internet_diagnostic__text.inet_proto",
      "internet_diagnostic__text.gw_proto",
      "internet_diagnostic__text.games_ping_v2",
      "internet_diagnostic__text.speedtest_result",
      "internet_diagnostic__integer.ping_interval_ms",
      "internet_diagnostic__integer.tcp_ping_interval_ms",
      "internet_diagnostic__integer.mtr_interval_ms",
      "internet_diagnostic__integer.mtr_ping_size",
      "internet_diagnostic__integer.tcping_port",
      "isp_contract__text.name",
      "community_servers__text.favorite",
      "state__integer.sso_callback_port",
      "state__integer.sso_timeout_seconds",
      "state__text.sso_google_authorization_url",
      "state__text.sso_google_token_url",
      "state__text.sso_google_client_id",
      "state__text.sso_google_client_id_alternate",
      "state__text.sso_google_client_secret",
      "state__text.sso_google_client_secret_alternate",
      "state__text.sso_discord_authorization_url",
      "state__text.sso_discord_token_url",
      "state__text.sso_discord_client_id",
      "state__text.sso_discord_client_id_alternate",
      "state__text.sso_portal_url",
      "state__text.sso_portal_url_staging",
  };
  QStringList rows;
  for (const SettingBase* setting : storage->catalogue().rows()) {
    rows << setting->table() + "." + setting->key();
  }
  EXPECT_EQ(rows, expected);
}

TEST_F(SettingsTest, EverySettingIsAttachedAndReadsItsDefault) {
  for (SettingBase* setting : storage->catalogue().rows()) {
    SCOPED_TRACE(setting->full_name());
    EXPECT_TRUE(setting->is_attached());
    EXPECT_EQ(setting->stored().table(), setting->table());
    EXPECT_EQ(setting->stored().key(), setting->key());
    // The variants are compared, so a setting without a default passes when both sides are
    // invalid. Comparing typed values would not tell "absent" from an empty text or 0.
    EXPECT_EQ(setting->variant_value(), setting->default_value());
  }
}

TEST_F(SettingsTest, OnlyTheLoginTokensAndClientSecretsAreSecretAndEverySecretIsSealed) {
  QStringList secret;
  for (const SettingBase* setting : storage->catalogue().rows()) {
    // Marking a setting as secret and sealing it must go together, in both directions. The list
    // below then fixes which settings those are, so a further secret fails here until it is
    // entered.
    EXPECT_EQ(setting->is_protected(), setting->is_secret()) << setting->full_name();
    if (setting->is_secret()) secret << setting->table() + "." + setting->key();
  }
  EXPECT_EQ(secret, QStringList({"user_blob.auth_token_enc2", "user_text.jwt_token",
                                 "state__text.sso_google_client_secret",
                                 "state__text.sso_google_client_secret_alternate"}));
}

TEST_F(SettingsTest, SelectedDefaults) {
  auto& s = *storage;
  EXPECT_EQ(s.tunnel_kick.key_code.value(), 0x06000051);
  EXPECT_EQ(s.tunnel_kick.modifiers.value(), 0x06000000);
  EXPECT_EQ(s.general.window_size.value(), -1);
  EXPECT_EQ(s.general.activate_when_start.value(), true);
  EXPECT_EQ(s.general.autostart_default_applied.value(), false);
  EXPECT_EQ(s.routes.optimization_accuracy.value(), 100);
  EXPECT_EQ(s.ram_optimizer.optimize_routine_cycle_h.value(), 12);
  EXPECT_EQ(s.internet_diagnostic.inet_host1.value(), "Google");
  EXPECT_EQ(s.internet_diagnostic.inet_host2.value(), "Cloudflare");
  EXPECT_EQ(s.internet_diagnostic.gw_proto.value(), "Icmp");
  EXPECT_EQ(s.internet_diagnostic.mtr_ping_size.value(), 64);
  EXPECT_EQ(s.packet_redirection.method2.value(), "auto");
  EXPECT_EQ(s.state.last_pre_churn_modal_shown.value(), -1);
  // A timestamp such as 1765000000123 does not fit in 32 bits, so the default has to be 64 bits
  // wide as well.
  EXPECT_EQ(s.state.notifications_last_fetch_timestamp.variant_value().typeId(),
            QMetaType::LongLong);
  EXPECT_EQ(s.state.current_plan.variant_value().typeId(), QMetaType::QString);
  // Without a default the variant is invalid while value() still gives the type's empty value:
  // empty text here, 0 for the timestamp below.
  EXPECT_FALSE(s.user.email.variant_value().isValid());
  EXPECT_EQ(s.user.email.value(), QString());
  EXPECT_FALSE(s.ram_optimizer.last_optimization_tstamp.variant_value().isValid());
  EXPECT_EQ(s.ram_optimizer.last_optimization_tstamp.value(), 0);
  EXPECT_EQ(s.user.email.full_name(), "`user_text::email`");
}

TEST_F(SettingsTest, ValuesOfEveryTypeSurviveAReopen) {
  // The length is passed because the first byte is zero and would otherwise end the text at once:
  // three escaped bytes, a space and six letters make 10.
  const QByteArray blob("\x00\x01\xff binary", 10);
  // Cut to 32 bits this would come back as 0x12345678, so a narrowing on the way to the file or
  // back would show.
  const qint64 big = 0x7fffffff12345678LL;
  ASSERT_TRUE(storage->general.enable_high_dpi.set_value(true));
  ASSERT_TRUE(storage->general.window_size.set_value(1440));
  ASSERT_TRUE(storage->state.notifications_last_fetch_timestamp.set_value(big));
  ASSERT_TRUE(storage->user.email.set_value(QStringLiteral("jörg@example.test")));
  // The quotes would break a statement that pasted the value into its text, so this passes only if
  // the value is handed over apart from the SQL.
  ASSERT_TRUE(storage->state.recent_apps.set_value(QStringLiteral("[\"a\", 'b'; DROP TABLE x]")));
  ASSERT_TRUE(storage->user.auth_token_enc2.set_value(blob));
  ASSERT_TRUE(storage->user.jwt_token.set_value(QStringLiteral("eyJ.token")));

  open_storage();
  EXPECT_EQ(storage->general.enable_high_dpi.value(), true);
  EXPECT_EQ(storage->general.window_size.value(), 1440);
  EXPECT_EQ(storage->state.notifications_last_fetch_timestamp.value(), big);
  EXPECT_EQ(storage->user.email.value(), QStringLiteral("jörg@example.test"));
  EXPECT_EQ(storage->state.recent_apps.value(), "[\"a\", 'b'; DROP TABLE x]");
  EXPECT_EQ(storage->user.auth_token_enc2.value(), blob);
  EXPECT_EQ(storage->user.jwt_token.value(), "eyJ.token");
}

TEST_F(SettingsTest, TwoDatabasesOpenInOneProcessKeepTheirOwnConnections) {
  QTemporaryDir other_dir;
  ASSERT_TRUE(other_dir.isValid());
  {
    // The block ends the second storage while the first is open, so the write after it shows that
    // closing one leaves the other's connection usable.
    DiskStorage other;
    QString error;
    ASSERT_TRUE(other.open(QDir(other_dir.path()), error, std::make_shared<SimSecretStore>()))
        << error.toStdString();
    EXPECT_TRUE(storage->general.window_size.set_value(1440)) << "the first one still writes";
    EXPECT_TRUE(other.general.window_size.set_value(800));
  }
  EXPECT_TRUE(storage->general.enable_high_dpi.set_value(true)) << "and after the other closed";
  // Reading both files again shows where the writes went: 1440 in the first and 800 in the second.
  open_storage();
  EXPECT_EQ(storage->general.window_size.value(), 1440);
  EXPECT_EQ(storage->general.enable_high_dpi.value(), true);
  DiskStorage reopened;
  QString error;
  ASSERT_TRUE(reopened.open(QDir(other_dir.path()), error, std::make_shared<SimSecretStore>()));
  EXPECT_EQ(reopened.general.window_size.value(), 800);
}

TEST_F(SettingsTest, SecondWriteUpdatesTheOneRow) {
  auto& setting = storage->general.new_feature_id;
  ASSERT_TRUE(setting.set_value(1));
  ASSERT_TRUE(setting.set_value(2));
  // The second write must change the row and not add another; with two rows, which one a read
  // finds would be left to chance.
  EXPECT_EQ(row_count("general__integer", "new_feature_id"), 1);
  EXPECT_EQ(raw_value("general__integer", "new_feature_id").toInt(), 2);
  // The same key in other tables is another setting.
  EXPECT_EQ(storage->fps_boost.new_feature_id.value(), 0);
  EXPECT_EQ(storage->traffic_shaper.new_feature_id.value(), 0);
}

TEST_F(SettingsTest, EraseBringsBackTheDefault) {
  storage->general.window_size.set_value(800);
  storage->general.window_size.erase();
  EXPECT_EQ(storage->general.window_size.value(), -1);
  // Erasing deletes the row instead of storing the default in it, so a default that changes later
  // would reach users who never chose a value.
  EXPECT_EQ(row_count("general__integer", "window_size"), 0);
  storage->user.email.set_value(QStringLiteral("a@b.test"));
  storage->user.email.erase();
  EXPECT_FALSE(storage->user.email.variant_value().isValid());
}

TEST_F(SettingsTest, CachedDefaultServesReadsUntilAWrite) {
  auto& setting = storage->general.window_size;
  EXPECT_EQ(setting.value(), -1);
  // The row is put in behind the setting's back. The default of -1 is already cached by the read
  // above, so 5 appears only after the cache is switched off.
  sql("INSERT INTO general__integer (name, value) VALUES ('window_size', 5)");
  EXPECT_EQ(setting.value(), -1);
  setting.set_cached(false);
  EXPECT_EQ(setting.value(), 5);
}

TEST_F(SettingsTest, SettingWithoutDefaultIsReadEveryTime) {
  auto& setting = storage->user.language;
  EXPECT_FALSE(setting.variant_value().isValid());
  // With no default and no row the first read had nothing to keep, so the row inserted here is
  // seen at once, unlike in the test above.
  sql("INSERT INTO user_text (name, value) VALUES ('language', 'pt')");
  EXPECT_EQ(setting.value(), "pt");
}

TEST_F(SettingsTest, UncachedWriteLeavesReadsToTheDatabase) {
  auto& setting = storage->user.email;
  // With the cache off, the written value must not be remembered either, or the read below would
  // give "first" instead of what the file holds now.
  setting.set_cached(false);
  setting.set_value(QStringLiteral("first@example.test"));
  sql("UPDATE user_text SET value='second@example.test' WHERE name='email'");
  EXPECT_EQ(setting.value(), "second@example.test");
}

// The parameter says whether the setting caches its value, since a failed write must not show in
// either mode.
class FailedWriteTest : public SettingsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FailedWriteTest, KeepsShowingTheSavedValue) {
  auto& setting = storage->general.window_size;
  setting.set_cached(GetParam());
  // This write creates the row. The trigger below refuses UPDATE and not INSERT, so without an
  // existing row the next write would succeed.
  ASSERT_TRUE(setting.set_value(800));
  sql("CREATE TRIGGER refuse BEFORE UPDATE ON general__integer "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  EXPECT_FALSE(setting.set_value(1024));
  EXPECT_TRUE(logged("Cannot write `general__integer::window_size`: disk full"));
  // With the cache on, this fails if 1024 was remembered before the database accepted it; the raw
  // value then checks the file itself.
  EXPECT_EQ(setting.value(), 800);
  EXPECT_EQ(raw_value("general__integer", "window_size").toInt(), 800);
}

INSTANTIATE_TEST_SUITE_P(CacheOnAndOff, FailedWriteTest, ::testing::Bool());

TEST_F(SettingsTest, ReadOnlyDatabaseRefusesWritesAndKeepsWhatWasSaved) {
  ASSERT_TRUE(storage->user.email.set_value(QStringLiteral("saved@example.test")));
  sql("PRAGMA query_only = ON");
  EXPECT_FALSE(storage->user.email.set_value(QStringLiteral("lost@example.test")));
  EXPECT_TRUE(logged("Cannot write `user_text::email`: "));
  // An erase that the database refuses must not drop the value from view: it is logged, and the
  // read below still gives the saved address.
  storage->user.email.erase();
  EXPECT_TRUE(logged("Cannot erase `user_text::email`: "));
  EXPECT_EQ(storage->user.email.value(), "saved@example.test");
}

TEST_F(SettingsTest, CorruptDatabaseFailsToOpenAndIsLeftAsItWas) {
  // Closed first, so that no open connection uses the file that is about to be overwritten.
  storage.reset();
  const QString path = QDir(dir.path()).filePath("storage.db");
  // 4096 bytes of 'x' do not start with SQLite's header text, so SQLite rejects the file as no
  // database.
  const QByteArray garbage(4096, 'x');
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(garbage);
  }
  DiskStorage damaged;
  QString error;
  EXPECT_FALSE(
      damaged.open(QDir(dir.path()), error, std::make_shared<KeyFileSecretStore>(dir.path())));
  EXPECT_TRUE(error.startsWith("Cannot open `" + path + "`: file is not a database"))
      << error.toStdString();
  // A failed opening must leave the settings unattached. The comparison below shows that the
  // damaged file was neither repaired nor replaced, so it can still be examined.
  EXPECT_FALSE(damaged.user.email.is_attached());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), garbage);
}

// The header's file change counter (offset 24, big-endian): the transactions that changed the
// file. -1 without a file, 0 for one that no transaction has written yet.
int file_change_counter(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  // 28 bytes are the header up to the end of the four-byte counter at 24. A shorter file, such as
  // an empty one, counts as 0.
  const QByteArray header = file.read(28);
  if (header.size() < 28) return 0;
  // Bytes 00 00 00 02 give 2. The casts matter because char may be signed: a byte of 0xff would
  // otherwise widen to -1 and fill the higher bits.
  return (static_cast<uchar>(header[24]) << 24) | (static_cast<uchar>(header[25]) << 16) |
         (static_cast<uchar>(header[26]) << 8) | static_cast<uchar>(header[27]);
}

TEST_F(SettingsTest, AFirstStartCreatesEveryTableInOneTransaction) {
  // A first start makes one transaction, a later start none.
  storage.reset();
  QTemporaryDir fresh;
  const QString path = QDir(fresh.path()).filePath("storage.db");
  const auto change_counter = [&] { return file_change_counter(path); };
  // The storage of the first pass is destroyed before the second one opens the same folder. The
  // counter must read 1 both times, so opening an existing file writes nothing.
  for (int start = 0; start < 2; ++start) {
    DiskStorage opened;
    QString error;
    ASSERT_TRUE(
        opened.open(QDir(fresh.path()), error, std::make_shared<KeyFileSecretStore>(fresh.path())))
        << error.toStdString();
    EXPECT_TRUE(opened.general.window_size.is_attached());
    EXPECT_EQ(change_counter(), 1) << "start " << start;
  }
}

// The writes of a group, the tables of a first start among them when it was begun before the
// storage opened, reach the file in one transaction when the outermost group ends; later writes
// commit each on their own again.
TEST_F(SettingsTest, AWriteGroupCommitsItsWritesOnceAtItsEnd) {
  storage.reset();
  QTemporaryDir fresh;
  const QString path = QDir(fresh.path()).filePath("storage.db");
  const auto change_counter = [&] { return file_change_counter(path); };
  const auto secrets = std::make_shared<KeyFileSecretStore>(fresh.path());
  // Held by pointer so that the test can destroy the storage midway and look at the file after it
  // has closed.
  auto owned = std::make_unique<DiskStorage>();
  DiskStorage& grouped = *owned;
  // Begun before open(), so the creation of the tables belongs to the group. The second begin
  // nests inside it, and two ends are needed before anything is committed.
  grouped.begin_write_group();
  QString error;
  ASSERT_TRUE(grouped.open(QDir(fresh.path()), error, secrets)) << error.toStdString();
  grouped.begin_write_group();
  EXPECT_TRUE(grouped.general.window_size.set_value(1));
  EXPECT_TRUE(grouped.general.autostart_default_applied.set_value(true));
  EXPECT_TRUE(grouped.end_write_group());
  // 0 and not -1: the file exists by now, but no transaction has written its header.
  EXPECT_EQ(change_counter(), 0) << "an inner group's end commits nothing";
  EXPECT_EQ(grouped.general.window_size.value(), 1) << "the storage reads its own writes";
  EXPECT_TRUE(grouped.end_write_group());
  EXPECT_EQ(change_counter(), 1);
  // Outside a group this write commits by itself and takes the counter from 1 to 2.
  EXPECT_TRUE(grouped.general.window_size.set_value(0));
  EXPECT_EQ(change_counter(), 2);
  EXPECT_TRUE(grouped.end_write_group()) << "an end without a group changes nothing";
  EXPECT_EQ(change_counter(), 2);

  // A group still open when the storage closes is saved.
  grouped.begin_write_group();
  EXPECT_TRUE(grouped.general.window_size.set_value(1));
  EXPECT_EQ(change_counter(), 2);
  // Closing commits the group that was left open, which takes the counter from 2 to 3. The
  // reopened storage must then read 1, not the 0 saved before it.
  owned.reset();
  EXPECT_EQ(change_counter(), 3);
  DiskStorage reopened;
  ASSERT_TRUE(reopened.open(QDir(fresh.path()), error, secrets)) << error.toStdString();
  EXPECT_EQ(reopened.general.window_size.value(), 1);
  EXPECT_TRUE(reopened.general.autostart_default_applied.value());
}

TEST(SettingsFileTest, LinksAndOtherFilesAreRefusedAndTheFileIsMadePrivate) {
  QTemporaryDir dir;
  PosixFileAccess files;
  const QString elsewhere = dir.filePath("elsewhere.db");
  struct Case {
    const char* name;
    std::function<void(const QString&)> make;
    // The text is looked for inside the message, because the beginning names the path and is
    // checked separately.
    const char* refusal;  // part of the error; empty: the file is ready
    // Whether the call must report that it narrowed the mode. That is so for an existing file open
    // to others, but not for a new file or one that is already 0600.
    bool tightened;
  };
  const std::vector<Case> cases = {
      {"missing: made for this user", [](const QString&) {}, "", false},
      {"the user's alone already", [](const QString& p) { make_file(p, 0600); }, "", false},
      {"readable by others", [](const QString& p) { make_file(p, 0644); }, "", true},
      {"a link to a file",
       [&](const QString& p) {
         // The target is readable by others on purpose: if the link were followed and the mode
         // narrowed, the check at the end would find 0600 instead of 0644.
         make_file(elsewhere, 0644);
         QFile::link(elsewhere, p);
       },
       "symbolic link", false},
      {"a dangling link", [&](const QString& p) { QFile::link(dir.filePath("nowhere.db"), p); },
       "symbolic link", false},
      {"a folder", [](const QString& p) { QDir().mkpath(p); }, "not a regular file", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has a path of its own, storage-1.db, storage-2.db and so on, so what one case made
    // cannot affect the next.
    const QString path = dir.filePath(QStringLiteral("storage-%1.db").arg(++n));
    c.make(path);
    QString error;
    bool tightened = false;
    const bool ready = prepare_settings_file(path, files, error, &tightened);
    // An empty text begins with its terminating zero, which is false and leads to the branch for a
    // file that is ready.
    if (*c.refusal) {
      EXPECT_FALSE(ready);
      EXPECT_TRUE(error.startsWith("Cannot open `" + path + "`: ")) << error.toStdString();
      EXPECT_TRUE(error.contains(QLatin1String(c.refusal))) << error.toStdString();
    } else {
      ASSERT_TRUE(ready) << error.toStdString();
      struct stat info {};
      // lstat() does not follow links, so the checks below are about the entry at this path and
      // not about a target.
      ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
      EXPECT_TRUE(S_ISREG(info.st_mode));
      EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
    EXPECT_EQ(tightened, c.tightened);
  }
  // Nothing was made or changed where the links lead.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("nowhere.db")));
  struct stat target {};
  ASSERT_EQ(::stat(QFile::encodeName(elsewhere).constData(), &target), 0);
  EXPECT_EQ(target.st_mode & 0777, 0644u);
}

TEST_F(SettingsTest, UnusableFolderFailsToOpen) {
  storage.reset();
  // A plain file stands where the path needs a folder, so "sub" cannot be created below it. This
  // fails for root as well, which a folder without write permission would not.
  QFile blocker(QDir(dir.path()).filePath("plain-file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  DiskStorage other;
  QString error;
  EXPECT_FALSE(other.open(QDir(dir.path() + "/plain-file/sub"), error,
                          std::make_shared<KeyFileSecretStore>(dir.path() + "/plain-file/sub")));
  EXPECT_TRUE(error.startsWith("Cannot open `" + dir.path() + "/plain-file/sub/storage.db`: "))
      << error.toStdString();
}

TEST_F(SettingsTest, ExistingTablesKeepTheirColumnTypes) {
  storage.reset();
  QTemporaryDir other;
  {
    // The table is made beforehand with a TEXT value column, where a fresh file would have
    // INTEGER. The block closes the connection and drops its objects before the name is removed.
    auto db = QSqlDatabase::addDatabase("QSQLITE", "prepare");
    db.setDatabaseName(QDir(other.path()).filePath("storage.db"));
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec("CREATE TABLE general__integer (name TEXT, value TEXT)"));
    ASSERT_TRUE(query.exec("INSERT INTO general__integer VALUES ('window_size', '640')"));
    db.close();
  }
  QSqlDatabase::removeDatabase("prepare");
  DiskStorage reopened;
  QString error;
  ASSERT_TRUE(
      reopened.open(QDir(other.path()), error, std::make_shared<KeyFileSecretStore>(other.path())))
      << error.toStdString();
  const QVariant value = reopened.general.window_size.variant_value();
  // Opening left the old table as it was: the raw value is the text "640", and the typed read
  // turns it into the number 640.
  EXPECT_EQ(value.typeId(), QMetaType::QString);
  EXPECT_EQ(reopened.general.window_size.value(), 640);
}

TEST_F(SettingsTest, IntegerSettingInATextTableReadsBackAsText) {
  ASSERT_TRUE(storage->state.ignore_ipv4_offline.set_value(true));
  // The reopening drops the cached true, so the read below comes from the file. The column is
  // TEXT, and SQLite stores a number put there as text.
  open_storage();
  const QVariant value = storage->state.ignore_ipv4_offline.variant_value();
  EXPECT_EQ(value.typeId(), QMetaType::QString);
  EXPECT_TRUE(storage->state.ignore_ipv4_offline.value());
}

TEST(StorageSettingTest, UnattachedSettingRefusesEveryOperation) {
  StorageSetting setting(QVariant(3));
  // Reading, writing and erasing are tried in turn. ADD_FAILURE does not leave the test, so one
  // operation that fails to throw does not hide the result of the others.
  for (const auto& operation : std::vector<std::function<void()>>{
           [&] { setting.value(); }, [&] { setting.set_value(1); }, [&] { setting.erase(); }}) {
    try {
      operation();
      ADD_FAILURE() << "expected an error";
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), "The setting has not been attached to a storage");
    }
  }
}

TEST_F(SettingsTest, UnknownValueTypeIsALogicError) {
  StorageSetting setting;
  try {
    // The cast makes a value that attach() does not know. It has to throw and also leave the
    // setting unattached, so that no half-attached setting can be used.
    setting.attach(storage.get(), "general__integer", "x", static_cast<SqliteDataType>(3));
    FAIL() << "expected an error";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Unknown SQLite data type");
  }
  EXPECT_FALSE(setting.is_attached());
}

TEST_F(SettingsTest, TokensAreNeverStoredInClear) {
  const QByteArray token("login-secret-0123456789");
  ASSERT_TRUE(storage->user.auth_token_enc2.set_value(token));
  ASSERT_TRUE(storage->user.jwt_token.set_value(QStringLiteral("jwt-secret-abcdef")));
  const QByteArray stored_blob = raw_value("user_blob", "auth_token_enc2").toByteArray();
  const QString stored_jwt = raw_value("user_text", "jwt_token").toString();
  EXPECT_FALSE(stored_blob.contains("login-secret"));
  EXPECT_FALSE(stored_jwt.contains("jwt-secret"));
  // The sealed token is kept as base64 text in a text column. Decoding it first matters: a token
  // that was merely encoded would pass the check above and fail here.
  EXPECT_FALSE(QByteArray::fromBase64(stored_jwt.toLatin1()).contains("jwt-secret"));

  // The key lies beside the database, so its mode matters as much as the sealing: readable and
  // writable by its owner alone, and 32 bytes long.
  struct stat info {};
  ASSERT_EQ(::stat(QDir(dir.path()).filePath("secret.key").toLocal8Bit().constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, 32);
}

TEST_F(SettingsTest, TamperedOrMovedTokenReadsAsAbsent) {
  ASSERT_TRUE(storage->user.jwt_token.set_value(QStringLiteral("jwt-secret")));
  // The token is decoded from base64 and written as a hex literal, so the blob setting gets the
  // very bytes sealed for the text setting. It must refuse them because they were sealed under
  // another setting's name.
  const QString sealed = raw_value("user_text", "jwt_token").toString();
  // A token sealed for one setting does not open as another.
  sql(QStringLiteral("INSERT INTO user_blob (name, value) VALUES ('auth_token_enc2', X'%1')")
          .arg(QString::fromLatin1(QByteArray::fromBase64(sealed.toLatin1()).toHex())));
  storage->user.auth_token_enc2.set_cached(false);
  EXPECT_FALSE(storage->user.auth_token_enc2.variant_value().isValid());
  EXPECT_TRUE(logged("Cannot unprotect `user_blob::auth_token_enc2`"));

  QByteArray flipped = QByteArray::fromBase64(sealed.toLatin1());
  // One bit of the last byte is changed, which is enough for the token to be rejected as a whole
  // instead of giving altered text.
  flipped[flipped.size() - 1] = static_cast<char>(flipped[flipped.size() - 1] ^ 1);
  sql(QStringLiteral("UPDATE user_text SET value='%1' WHERE name='jwt_token'")
          .arg(QString::fromLatin1(flipped.toBase64())));
  // The write at the start may have left the token in the cache; without this line the read could
  // succeed without looking at the altered row.
  storage->user.jwt_token.set_cached(false);
  EXPECT_FALSE(storage->user.jwt_token.variant_value().isValid());
}

TEST_F(SettingsTest, TokensNeedTheSameInstallationKey) {
  ASSERT_TRUE(storage->user.jwt_token.set_value(QStringLiteral("jwt-secret")));
  storage.reset();
  // The next opening gets a new key, while the row still holds a token sealed with the old one. It
  // reads as absent, as if nobody had logged in, and the storage opens normally.
  ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath("secret.key")));
  open_storage();
  EXPECT_FALSE(storage->user.jwt_token.variant_value().isValid());
}

TEST(SecretStoreTest, KeyFileReadableByOthersIsRefusedAndNothingIsStored) {
  QTemporaryDir dir;
  // Constructing the store creates the key file, which the chmod below then opens to others. The
  // second store finds it that way and must refuse to use it.
  ASSERT_TRUE(KeyFileSecretStore(dir.path()).error().isEmpty());
  const QString key_path = QDir(dir.path()).filePath("secret.key");
  ASSERT_EQ(::chmod(key_path.toLocal8Bit().constData(), 0644), 0);
  auto store = std::make_shared<KeyFileSecretStore>(dir.path());
  EXPECT_TRUE(store->error().contains("open to other users")) << store->error().toStdString();
  EXPECT_FALSE(store->seal("x", "ctx").has_value());

  DiskStorage storage;
  QString error;
  // An unusable key does not stop the storage from opening; it makes writes of secrets fail, so
  // the token is neither stored in clear nor remembered.
  ASSERT_TRUE(storage.open(QDir(dir.path()), error, store));
  EXPECT_FALSE(storage.user.jwt_token.set_value(QStringLiteral("jwt-secret")));
  storage.user.jwt_token.set_cached(false);
  EXPECT_FALSE(storage.user.jwt_token.variant_value().isValid());
}

TEST_F(SettingsTest, StoredLanguageGoesThroughTheLookUp) {
  // Without a stored language the look-up is given an empty code and picks the fallback itself; a
  // stored code is passed to it as it is.
  auto lookup = [](const QString& code) { return code.isEmpty() ? QString("en_US") : code; };
  EXPECT_EQ(stored_language(*storage, lookup), "en_US");
  storage->user.language.set_value(QStringLiteral("ru"));
  EXPECT_EQ(stored_language(*storage, lookup), "ru");
}

}  // namespace

namespace {

TEST_F(SettingsTest, SettingsAreUsableFromSeveralThreadsAtOnce) {
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  // One setting for each thread, in four different tables of one database. No other thread writes
  // the same setting, so each can expect to read back exactly what it has just written.
  Setting<int>* settings[] = {&storage->general.window_size, &storage->state.start_count,
                              &storage->traffic_shaper.new_feature_id,
                              &storage->internet_diagnostic.tcping_port};
  for (Setting<int>* setting : settings) {
    threads.emplace_back([setting, &failures] {
      for (int i = 1; i <= 50; ++i) {
        if (!setting->set_value(i) || setting->value() != i) ++failures;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
  for (Setting<int>* setting : settings) {
    // With the cache off the last read comes from the database, so 50 shows that the final write
    // of each thread reached it and not just memory.
    setting->set_cached(false);
    EXPECT_EQ(setting->value(), 50);
  }
}

}  // namespace

namespace {

TEST(ProtectedSettingTest, SealedForItsOwnSettingAndRefusedWithoutProtection) {
  WithoutLog scope;
  QTemporaryDir dir;
  auto secrets = std::make_shared<SimSecretStore>();
  DiskStorage storage;
  QString error;
  ASSERT_TRUE(storage.open(QDir(dir.path()), error, secrets)) << error.toStdString();
  ASSERT_TRUE(storage.user.jwt_token.set_value(QStringLiteral("abc")));
  {
    // The lock is held for this block only, and the settings are used again after it. A sealed
    // token opens with its own setting's full name and not with another's.
    auto database = storage.database.lock();
    QSqlQuery query(*database);
    ASSERT_TRUE(query.exec("SELECT value FROM user_text WHERE name='jwt_token'"));
    ASSERT_TRUE(query.next());
    const QByteArray sealed = QByteArray::fromBase64(query.value(0).toString().toLatin1());
    EXPECT_FALSE(sealed.contains("abc"));
    EXPECT_EQ(secrets->open(sealed, "`user_text::jwt_token`"), QByteArray("abc"))
        << "sealed for its own setting";
    EXPECT_FALSE(secrets->open(sealed, "`user_blob::auth_token_enc2`"));
  }
  EXPECT_TRUE(storage.user.jwt_token.is_protected());
  EXPECT_TRUE(storage.user.auth_token_enc2.is_protected());
  EXPECT_FALSE(storage.user.email.is_protected());

  // When sealing is refused the write has to fail. Falling back to clear text would put "plain"
  // into the file, and the read below shows that "abc" is still there.
  secrets->refuse = true;
  EXPECT_FALSE(storage.user.jwt_token.set_value(QStringLiteral("plain")));
  secrets->refuse = false;
  EXPECT_EQ(storage.user.jwt_token.value(), "abc");
}

}  // namespace

namespace {

// Root may write anything, so the settings are saved and reopened by a user that modes bind (a
// child under "nobody" when the tests run as root, as in CI).
TEST(ReadOnlyFileTest, WritesFailClearlyAndSavedValuesStay) {
  WithoutLog scope;
  // Under /tmp itself, so that the other user can reach it.
  QTemporaryDir dir(QStringLiteral("/tmp/velquor-settings-XXXXXX"));
  ASSERT_TRUE(dir.isValid());
  const velquor_test::Account user = velquor_test::unprivileged_account();
  if (::geteuid() == 0) {
    // The folder was created by root, so it is handed to the other account, which has to create
    // the database and the key file in it.
    ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), user.uid, user.gid), 0);
  }
  const QString path = QDir(dir.path()).filePath("storage.db");
  // The steps may run in a child process, where a failed expectation would not reach this test, so
  // they report one number. Keep the values in step with the text at the end, which explains them
  // by number.
  enum Outcome {
    kGood = 0,
    kFirstOpenFailed,
    kFirstSaveFailed,
    kChmodFailed,
    kWriteWasTaken,
    kSavedValueLost,
    kRefusedWithoutAReason,
  };
  const int outcome = velquor_test::run_unprivileged([&] {
    {
      // The block closes the first storage before the mode is changed, so the second one opens the
      // file afresh under the new mode.
      DiskStorage storage;
      QString error;
      if (!storage.open(QDir(dir.path()), error,
                        std::make_shared<KeyFileSecretStore>(dir.path()))) {
        return kFirstOpenFailed;
      }
      if (!storage.user.email.set_value(QStringLiteral("saved@example.test"))) {
        return kFirstSaveFailed;
      }
    }
    if (::chmod(QFile::encodeName(path).constData(), 0444) != 0) return kChmodFailed;
    DiskStorage storage;
    QString error;
    // Two results are accepted for a file of mode 0444: the opening fails and gives a reason, or
    // it succeeds, refuses the write and still shows the saved address.
    if (!storage.open(QDir(dir.path()), error, std::make_shared<KeyFileSecretStore>(dir.path()))) {
      return error.isEmpty() ? kRefusedWithoutAReason : kGood;
    }
    if (storage.user.email.set_value(QStringLiteral("lost@example.test"))) return kWriteWasTaken;
    if (storage.user.email.value() != QStringLiteral("saved@example.test")) {
      return kSavedValueLost;
    }
    return kGood;
  });
  EXPECT_EQ(outcome, kGood) << "1 first open failed, 2 first save failed, 3 chmod failed, "
                               "4 a write to the read-only file was taken, 5 the saved value was "
                               "lost, 6 refused without a reason, 126 could not drop root";
}

}  // namespace
