// The checks of the inbox replies, the normalised actions and the resolved message detail.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBlock>
#include <QTextDocument>

#include "client/remote/inbox_formats.h"
#include "tests/client/support/log_capture.h"

namespace {

QJsonObject good_message() {
  return {{"id", 1},
          {"slug", "s"},
          {"priority", "high"},
          {"send_type_channel", "INBOX"},
          {"send_type_slug", "inbox"},
          {"primary_action", QJsonObject{}},
          {"dismiss_action", QJsonValue::Null},
          {"default_locale", QJsonObject{}},
          {"available_locales", QJsonArray{}}};
}

QByteArray list_of(const QJsonArray& results) {
  return QJsonDocument(QJsonObject{{"data", QJsonObject{{"results", results}}}}).toJson();
}

class InboxFormatsTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::instance()->add_writer(log); }
  WithoutLog without_log;
  std::shared_ptr<RecordingWriter> log = std::make_shared<RecordingWriter>();
};

TEST_F(InboxFormatsTest, TheListCheckTakesTheWholeReplyOrNothing) {
  auto with = [](const char* key, QJsonValue value) {
    QJsonObject m = good_message();
    m[key] = value;
    return m;
  };
  auto without = [](const char* key) {
    QJsonObject m = good_message();
    m.remove(key);
    return m;
  };
  struct Case {
    const char* name;
    QByteArray body;
    bool passes;
  };
  const Case cases[] = {
      {"empty results", list_of({}), true},
      {"good", list_of({good_message()}), true},
      {"icon null", list_of({with("icon", QJsonValue::Null)}), true},
      {"icon text", list_of({with("icon", "update")}), true},
      {"no icon", list_of({without("icon")}), true},
      {"icon number", list_of({with("icon", 4)}), false},
      {"no dismiss action", list_of({without("dismiss_action")}), false},
      {"string id", list_of({good_message(), with("id", "1")}), false},
      {"no locales", list_of({without("available_locales")}), false},
      {"results object",
       QJsonDocument(QJsonObject{{"data", QJsonObject{{"results", QJsonObject{}}}}}).toJson(),
       false},
      {"not JSON", "<html>", false},
      {"empty body", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(validateInboxListReply(c.body), c.passes) << c.name;
  EXPECT_GT(log->countContaining(LogLevel::Error, "[Notifications] Invalid list JSON: "), 0u);
  EXPECT_EQ(log->countContaining(LogLevel::Error, "[Notifications] Invalid list JSON: "),
            log->lines.size());
}

TEST_F(InboxFormatsTest, TheInactiveCheckLooksAtTheWrapperOnly) {
  EXPECT_TRUE(validateInactiveReply(list_of({1, "x", 3})));
  EXPECT_FALSE(validateInactiveReply(QJsonDocument(QJsonObject{{"data", 1}}).toJson()));
  EXPECT_GT(
      log->countContaining(LogLevel::Error, "[Notifications] Invalid inactive messages JSON: "),
      0u);
}

TEST(InboxActions, EveryActionBecomesOneOfFourTypes) {
  struct Case {
    const char* name;
    QJsonObject action;
    QJsonObject normalised;
  };
  const QJsonObject none{{"type", "no_action"}};
  const Case cases[] = {
      {"empty", {}, none},
      {"no type, target empty", {{"target", "empty"}}, none},
      {"no type, other target",
       {{"target", "/account"}},
       {{"type", "open_url"},
        {"url", ""},
        {"authenticated_path", "/account"},
        {"event", ""},
        {"event_params", QJsonObject{}}}},
      {"open_url with fallback target",
       {{"type", "open_url"},
        {"fallback_url", ""},
        {"fallback_target", "https://velquor.example/a"}},
       {{"type", "open_url"},
        {"url", "https://velquor.example/a"},
        {"authenticated_path", ""},
        {"event", ""},
        {"event_params", QJsonObject{}}}},
      {"unknown type",
       {{"type", "teleport"}, {"fallback_url", "https://velquor.example/b"}},
       {{"type", "open_url"},
        {"url", "https://velquor.example/b"},
        {"authenticated_path", ""},
        {"event", ""},
        {"event_params", QJsonObject{}}}},
      {"plain http is not opened",
       {{"type", "open_url"}, {"fallback_url", "http://velquor.example/c"}},
       {{"type", "open_url"},
        {"url", ""},
        {"authenticated_path", ""},
        {"event", ""},
        {"event_params", QJsonObject{}}}},
      {"script address is not opened",
       {{"type", "open_url"}, {"fallback_url", "javascript:alert(1)"}},
       {{"type", "open_url"},
        {"url", ""},
        {"authenticated_path", ""},
        {"event", ""},
        {"event_params", QJsonObject{}}}},
      {"no_action with more", {{"type", "no_action"}, {"target", "x"}, {"event_name", "e"}}, none},
      {"tutorial",
       {{"type", "start_tutorial"},
        {"target", "intro"},
        {"event_name", "e"},
        {"event_params", QJsonObject{{"a", 1}}}},
       {{"type", "start_tutorial"},
        {"tutorial", "intro"},
        {"event", "e"},
        {"event_params", QJsonObject{{"a", 1}}}}},
      // The service names the event "event_name"; the views read it as "event".
      {"url with its event",
       {{"type", "open_url"},
        {"fallback_url", "https://velquor.example/d"},
        {"event_name", "home.button.banner_clicked"},
        {"event", "ignored"}},
       {{"type", "open_url"},
        {"url", "https://velquor.example/d"},
        {"authenticated_path", ""},
        {"event", "home.button.banner_clicked"},
        {"event_params", QJsonObject{}}}},
      {"page",
       {{"type", "switch_page"}, {"target", "games"}, {"target_params", QJsonObject{{"id", 3}}}},
       {{"type", "switch_page"},
        {"page", "games"},
        {"page_params", QJsonObject{{"id", 3}}},
        {"event", ""},
        {"event_params", QJsonObject{}}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(normalizeNotificationAction(c.action), c.normalised) << c.name;
}

TEST(InboxDetail, TheFirstAvailableLocaleGivesTheTexts) {
  const QJsonObject english{
      {"locale", "en_US"},
      {"title", "Hello"},
      {"short_description", "hi"},
      {"key_schema_fill", QJsonObject{{"body_text", "Body"}, {"cta_text", "Go"}}}};
  const QJsonObject portuguese{
      {"locale", "pt_BR"},
      {"title", "Olá"},
      {"key_schema_fill", QJsonObject{{"cta_text", "Ir"}, {"dismiss_text", "Fechar"}}}};
  QJsonObject detail{{"id", 8},
                     {"slug", "s"},
                     {"priority", "p"},
                     {"icon", "730"},
                     {"template_slug", "hero"},
                     {"primary_action", QJsonObject{{"type", "switch_page"}, {"target", "home"}}},
                     {"default_locale", english},
                     {"available_locales", QJsonArray{portuguese, english}}};
  QJsonObject resolved =
      QJsonDocument::fromJson(resolveNotificationDetail(detail).toUtf8()).object();
  EXPECT_EQ(resolved.value("title").toString(), "Olá");
  EXPECT_FALSE(resolved.contains("short_description"));
  EXPECT_EQ(resolved.value("primary_cta_text").toString(), "Ir");
  EXPECT_EQ(resolved.value("default_cta_text").toString(), "Go");
  EXPECT_EQ(resolved.value("dismiss_cta_text").toString(), "Fechar");
  EXPECT_EQ(resolved.value("icon").toString(), "announcement");
  EXPECT_EQ(resolved.value("icon_source").toString(), "image://appicon/730");
  EXPECT_EQ(resolved.value("template_slug").toString(), "hero");
  EXPECT_EQ(resolved.value("dismiss_button_action").toObject(),
            (QJsonObject{{"type", "no_action"}}));
  EXPECT_EQ(resolved.value("primary_button_action").toObject().value("page").toString(), "home");

  detail["available_locales"] = QJsonArray{};
  resolved = QJsonDocument::fromJson(resolveNotificationDetail(detail).toUtf8()).object();
  EXPECT_EQ(resolved.value("title").toString(), "Hello");
  EXPECT_EQ(resolved.value("body_text").toString(), "Body");
  EXPECT_EQ(resolved.value("id").toInt(), 8);
}

TEST(InboxDetail, TheBodyComesInItsSafeForm) {
  const QJsonObject locale{
      {"title", "<b>T</b>"},
      {"key_schema_fill", QJsonObject{{"body_text", "Hi <img src=x> ![p](file:///etc/passwd)"}}}};
  const QJsonObject detail{{"id", 3}, {"default_locale", locale}};
  const QJsonObject resolved =
      QJsonDocument::fromJson(resolveNotificationDetail(detail).toUtf8()).object();
  EXPECT_EQ(resolved.value("body_text").toString(), "Hi &lt;img src=x> \\![p](file:///etc/passwd)");
  // Plain texts stay as they came: the views show them as plain text.
  EXPECT_EQ(resolved.value("title").toString(), "<b>T</b>");
}

TEST(MessageMarkdown, MarkupShowsAsTextAndPicturesBecomeWords) {
  const struct {
    const char* name;
    const char* body;
    const char* safe;
  } cases[] = {
      {"plain", "**Bold** and _italic_\n- item", "**Bold** and _italic_\n- item"},
      {"tag", "<script>alert(1)</script>", "&lt;script>alert(1)&lt;/script>"},
      {"comment", "a <!-- hidden --> b", "a &lt;!-- hidden --> b"},
      {"autolink", "<javascript:alert(1)>", "&lt;javascript:alert(1)>"},
      {"picture", "![logo](https://cdn.example/a.png)", "\\![logo](https://cdn.example/a.png)"},
      {"reference picture", "![logo][1]\n\n[1]: data:image/png;base64,AAAA",
       "\\![logo][1]\n\n[1]: data:image/png;base64,AAAA"},
      {"escaped bang stays", "\\![not a picture](x)", "\\![not a picture](x)"},
      {"escaped backslash before a picture", "\\\\![p](x)", "\\\\\\![p](x)"},
      {"link stays", "[site](javascript:alert(1))", "[site](javascript:alert(1))"},
      {"bang alone", "Wow! [x](y)", "Wow! [x](y)"},
      {"code fence too", "```\n<b>\n```", "```\n&lt;b>\n```"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sanitizeMessageMarkdown(QString::fromUtf8(c.body)), QString::fromUtf8(c.safe))
        << c.name;
  }
}

TEST(MessageMarkdown, ALongBodyIsCutAtALineEnd) {
  const QString line = QString(99, QLatin1Char('a')) + QLatin1Char('\n');
  QString body;
  while (body.size() <= kMaxMessageBodyLength) body += line;
  const QString safe = sanitizeMessageMarkdown(body);
  EXPECT_LE(safe.size(), kMaxMessageBodyLength + 3);
  EXPECT_TRUE(safe.endsWith(QStringLiteral("a\n\n\u2026")));
  EXPECT_EQ(safe.count(line), kMaxMessageBodyLength / line.size());

  // Without a line end the cut keeps a character whole.
  QString emoji =
      QString(kMaxMessageBodyLength - 1, QLatin1Char('b')) + QStringLiteral("\U0001F680");
  const QString cut = sanitizeMessageMarkdown(emoji);
  EXPECT_EQ(cut,
            QString(kMaxMessageBodyLength - 1, QLatin1Char('b')) + QStringLiteral("\n\n\u2026"));
  EXPECT_EQ(sanitizeMessageMarkdown(line), line);
}

// What the views' Markdown renderer makes of the safe form: no picture and no markup element.
TEST(MessageMarkdown, TheRendererShowsNoPictureAndNoMarkup) {
  const char* hostile[] = {
      "<img src=\"file:///etc/passwd\">",
      "<p style=\"color:red\">styled</p>",
      "![a](https://cdn.example/a.png) ![b](data:image/png;base64,AAAA) ![c][r]\n\n[r]: file:///x",
      "* <iframe src=https://x.example></iframe>\n> <svg onload=x>",
      "\\\\![d](qrc:/x.png)",
  };
  for (const char* body : hostile) {
    QTextDocument document;
    document.setMarkdown(sanitizeMessageMarkdown(QString::fromUtf8(body)));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        EXPECT_FALSE(it.fragment().charFormat().isImageFormat()) << body;
      }
    }
    // Whatever looked like a tag is there as text, in the words the service sent.
    if (QByteArray(body).startsWith('<')) {
      EXPECT_TRUE(document.toPlainText().startsWith(QLatin1Char('<'))) << body;
    }
    EXPECT_FALSE(document.toHtml().contains(QLatin1String("<img"))) << body;
    EXPECT_FALSE(document.toHtml().contains(QLatin1String("<iframe"))) << body;
  }
}

}  // namespace
