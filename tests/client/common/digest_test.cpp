#include <gtest/gtest.h>

#include <QByteArray>

#include <string>

#include "client/common/digest.h"
#include "tests/client/support/log_capture.h"

namespace {

std::string hex(int algorithm, const std::string& data) {
  return digest(algorithm, data).toHex().toStdString();
}

TEST(Digest, StandardVectors) {
  struct Case {
    int algorithm;
    std::string data;
    const char* digest;
  };
  const Case cases[] = {
      {Md5, "", "d41d8cd98f00b204e9800998ecf8427e"},
      {Md5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
      {Sha256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {Sha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {Sha256, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {Md5, std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
  };
  for (const Case& c : cases) EXPECT_EQ(hex(c.algorithm, c.data), c.digest) << c.data;
  EXPECT_EQ(digest(Sha256, QByteArray("abc")).size(), 32);
}

TEST(Digest, UnsupportedAlgorithmGivesNothing) {
  ScopedCapturedLog log;
  EXPECT_TRUE(digest(2, std::string("x")).isEmpty());
  EXPECT_TRUE(digest(-1, QByteArray("x")).isEmpty());
  EXPECT_EQ(log.writer->count(LogLevel::Error, "Unsupported algorithm"), 2u);
}

}  // namespace
