// The file downloader against the testbed: a download that completes or fails exactly once, with
// its file on disk.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "client/http/file_downloader.h"
#include "tests/client/http/http_test_support.h"

namespace {

QByteArray download_pattern(int size) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
  return bytes;
}

class FileDownloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    http_test::reset_testbed();
    connect_spy();
  }
  void connect_spy() {
    QObject::connect(&downloader, &FileDownloader::completed,
                     [this](const QString& error) { results.push_back(error); });
    QObject::connect(&downloader, &FileDownloader::progress_changed,
                     [this](qlonglong, qlonglong total) { totals.push_back(total); });
  }
  static QString url(const QString& target) {
    return http_test::base_url(http_test::testbed().https_ports()[0]) + target;
  }
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  static QByteArray contents(const QString& file) {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
  bool done(size_t count = 1) {
    const bool reached = wait_for([&] { return results.size() >= count; });
    drain_events();
    return reached;
  }

  QTemporaryDir dir;
  http_test::TestHttpContext context;
  FileDownloader downloader{context};
  std::vector<QString> results;
  std::vector<qlonglong> totals;
};

TEST_F(FileDownloaderTest, TheBodyLandsInTheFileAndCompletesOnce) {
  QFile old(path("big.bin"));
  old.open(QIODevice::WriteOnly);
  old.write(QByteArray(3000000, 'x'));
  old.close();
  downloader.download(url("/testbed/blob?size=2000000"), path("big.bin"), 0);
  ASSERT_TRUE(done());
  EXPECT_EQ(results, std::vector<QString>{QString()});
  EXPECT_EQ(contents(path("big.bin")), download_pattern(2000000));
  EXPECT_FALSE(downloader.isActive());
}

TEST_F(FileDownloaderTest, WithoutALengthTheTotalStaysUnknown) {
  downloader.download(url("/testbed/blob?size=300000&mode=close"), path("f"), 0);
  ASSERT_TRUE(done());
  EXPECT_EQ(results, std::vector<QString>{QString()});
  ASSERT_FALSE(totals.empty());
  for (size_t i = 0; i + 1 < totals.size(); ++i) EXPECT_EQ(totals[i], -1);
}

TEST_F(FileDownloaderTest, FailuresAreReportedWithTheirText) {
  struct Case {
    const char* target;
    const char* prefix;
  };
  const Case cases[] = {
      {"/testbed/blob?size=100&status=404", "Network error 203: "},
      {"/testbed/blob?size=100000&cut=1", "Network error "},
  };
  for (const Case& c : cases) {
    results.clear();
    downloader.download(url(c.target), path("f"), 0);
    ASSERT_TRUE(done()) << c.target;
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].startsWith(c.prefix)) << results[0].toStdString();
  }
  // What arrived of the failed answer stays on disk.
  EXPECT_FALSE(contents(path("f")).isEmpty());
}

TEST_F(FileDownloaderTest, RefusedCallsCompleteAtOnceAndTheRunningDownloadGoesOn) {
  downloader.download(url("/testbed/blob?size=1000000"), path("a"), 0);
  downloader.download(url("/testbed/blob?size=10"), path("b"), 0);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(
      results[0],
      QStringLiteral("File \"%1\" cannot be downloaded, active download exists").arg(path("b")));
  ASSERT_TRUE(done(2));
  EXPECT_EQ(results[1], QString());
  EXPECT_EQ(contents(path("a")).size(), 1000000);

  results.clear();
  downloader.download(url("/testbed/blob?size=10"), dir.filePath("missing/folder/f"), 0);
  EXPECT_EQ(
      results,
      std::vector<QString>{
          QStringLiteral("File \"%1\" is not writable").arg(dir.filePath("missing/folder/f"))});
}

TEST_F(FileDownloaderTest, ACompletedHandlerMayStartTheNextDownload) {
  bool chained = false;
  QObject::connect(&downloader, &FileDownloader::completed, [&] {
    if (chained) return;
    chained = true;
    downloader.download(url("/testbed/blob?size=20"), path("second"), 0);
  });
  downloader.download(url("/testbed/blob?size=10"), path("first"), 0);
  ASSERT_TRUE(done(2));
  EXPECT_EQ(results, (std::vector<QString>{QString(), QString()}));
  EXPECT_EQ(contents(path("second")), download_pattern(20));
}

TEST_F(FileDownloaderTest, CancelEndsTheDownloadAsCanceled) {
  http_test::testbed().add_fault(
      R"({"path":"/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6","kind":"delay","ms":5000})");
  downloader.cancel();  // idle: nothing
  EXPECT_TRUE(results.empty());
  downloader.download(url(http_test::kPingPath), path("f"), 0);
  downloader.cancel();
  ASSERT_TRUE(done());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].startsWith("Network error 5: ")) << results[0].toStdString();
}

TEST_F(FileDownloaderTest, ATransferTimeoutEndsAStalledDownload) {
  http_test::testbed().add_fault(
      R"({"path":"/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6","kind":"delay","ms":5000})");
  downloader.download(url(http_test::kPingPath), path("f"), 300);
  ASSERT_TRUE(done());
  EXPECT_TRUE(results[0].startsWith("Network error ")) << results[0].toStdString();
}

TEST_F(FileDownloaderTest, AWriteErrorEndsTheDownloadWithAnError) {
  if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  downloader.download(url("/testbed/blob?size=1000000"), QStringLiteral("/dev/full"), 0);
  ASSERT_TRUE(done());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].startsWith("File \"/dev/full\" cannot be written: "))
      << results[0].toStdString();
}

}  // namespace
