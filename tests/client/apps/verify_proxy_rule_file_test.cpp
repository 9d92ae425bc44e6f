#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "client/apps/verify_proxy_rule_file.h"

namespace {

class VerifyProxyRuleFile : public testing::Test {
 protected:
  std::string write(const QByteArray& content) {
    const QString path = dir.filePath(QStringLiteral("rules.txt"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    return path.toStdString();
  }

  QTemporaryDir dir;
};

TEST_F(VerifyProxyRuleFile, Reports) {
  struct Case {
    const char* text;
    const char* report;
  };
  const Case cases[] = {
      {"", "Success"},
      {"proxify tcp { file: game.exe; remote_dc: 5; ip_group: 9; }", "Success"},
      {"default { tcp_bridges: 1; } default { tcp_bridges: 2; }",
       "Error:\r\nAllow only one default rule\r\n"},
      {"default { semi_auto_fs: true; tcp_bridges: 1; } default { semi_auto_fs: false; }",
       "Error:\r\nAllow only one default rule\r\nMultiple definitions of value: semi automatic "
       "FS\r\n"},
      {"default {} default { tcp_bridges: 1; }", "Success"},
      {"proxify { foo: 1; } bar { }",
       "Error:\r\nRule was not parsed or parsed incompletely: Unknown key: foo\r\n"
       "Rule was not parsed or parsed incompletely: Unknown rule: bar\r\n"},
      {"pass {}\n[cdn]",
       "Error:\r\nRule was not parsed or parsed incompletely: Attribute without a rule\r\n"},
      {"pass {}\nproxify { file: a.exe }",
       "Error:\r\nRule was not parsed or parsed incompletely: Rule `proxify` at line 2, column 1 "
       "is not closed at the end of the text and was left out\r\n"},
      {"logconnection { }",
       "Error:\r\nRule logconnection must have duration (line 1, column 1)\r\n"},
      {"pass {\n  remote_port: 20-10;\n}", "Success"},
      {"pass {\n  remote_port: 70000;\n}",
       "Error:\r\nCannot convert port to 16-bit unsigned (line 2, column 16)\r\n"},
      {"proxify { file: $x; }", "Error:\r\nVariable `$x` is undefined (line 1, column 17)\r\n"},
      {"\xff\xfe garbage", "Error:\r\nThe file is not UTF-8 text (line 1)\r\n"},
      // A rule that parses, with a name that is no UTF-8: the name would be read wrong.
      {"pass {}\nproxify { file: caf\xe9.exe; }",
       "Error:\r\nThe file is not UTF-8 text (line 2)\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(verify_proxy_rule_file(write(c.text)), c.report) << c.text;
}

TEST_F(VerifyProxyRuleFile, UnreadableFiles) {
  EXPECT_EQ(verify_proxy_rule_file(dir.filePath("missing.txt").toStdString()),
            "Exception opening/reading file");
  EXPECT_EQ(verify_proxy_rule_file(dir.path().toStdString()), "Exception opening/reading file");
  EXPECT_EQ(verify_proxy_rule_file(""), "Exception opening/reading file");
  // A device would be read forever: only regular files are read.
  EXPECT_EQ(verify_proxy_rule_file("/dev/zero"), "Exception opening/reading file");
}

}  // namespace
