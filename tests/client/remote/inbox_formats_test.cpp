// The checks of the inbox replies, the normalised actions and the resolved message detail.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include "client/remote/inbox_formats.h"
#include "tests/client/support/log_capture.h"

namespace {

// A message the list check accepts, which the cases below copy and change in one field. It carries
// a null dismiss_action and no icon key, so the "good" case already shows that both of these pass.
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

// Puts the values where both reply checks look for them, under data.results. The array may hold
// any JSON value, so the inactive check can be given plain numbers and strings.
QByteArray list_of(const QJsonArray& results) {
  return QJsonDocument(QJsonObject{{"data", QJsonObject{{"results", results}}}}).toJson();
}

// gtest builds a new fixture object for each test, so each one has its own recorder and its log
// counts don't mix with those of another test. The members are built in the order they are
// declared, and SetUp runs after both exist.
class InboxFormatsTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::instance()->add_writer(log); }
  WithoutLog without_log;
  std::shared_ptr<RecordingWriter> log = std::make_shared<RecordingWriter>();
};

TEST_F(InboxFormatsTest, TheListCheckTakesTheWholeReplyOrNothing) {
  // Sets or adds one field on a fresh copy, so no case sees the change of another.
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
  // Each failing message differs from the good one in a single field, so a failure points at that
  // field's rule. An icon may be missing, null or text, but not a number. A dismiss_action may be
  // null but must be there. In "string id" a good message comes first, and one bad entry is still
  // enough to refuse the reply.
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
  // Needed beside the next check, which would also hold if nothing had been logged at all (0
  // equals 0).
  EXPECT_GT(log->countContaining(LogLevel::Error, "[Notifications] Invalid list JSON: "), 0u);
  // Every recorded line is this error, so the accepted replies logged nothing and the refused ones
  // nothing else.
  EXPECT_EQ(log->countContaining(LogLevel::Error, "[Notifications] Invalid list JSON: "),
            log->lines.size());
}

TEST_F(InboxFormatsTest, TheInactiveCheckLooksAtTheWrapperOnly) {
  // Numbers and text pass as entries here, though the list check wants whole messages: what counts
  // is that data.results is an array.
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
  // The whole normalised form of "do nothing": the type alone, without the event fields the other
  // types carry.
  const QJsonObject none{{"type", "no_action"}};
  // The type decides where the target goes: tutorial for start_tutorial, page for switch_page,
  // authenticated_path when there is a target but no type. An unknown type turns into open_url.
  // For the url, an empty fallback_url gives way to fallback_target, and the http and javascript
  // addresses leave it empty while the type stays open_url. Fields with no value are still
  // present, as empty text or an empty object.
  const Case cases[] = {
      {"empty", {}, none},
      {"no type, target empty", {{"target", "empty"}}, none},
      {"no type, other target",
       {{"target", "/account"}},
       {{"type", "open_url"},
        {"url", ""},
        {"authenticated_path", "/account"},
        {"event", ""},
        {"event_name", ""},
        {"event_params", QJsonObject{}}}},
      {"open_url with fallback target",
       {{"type", "open_url"},
        {"fallback_url", ""},
        {"fallback_target", "https://velquor.example/a"}},
       {{"type", "open_url"},
        {"url", "https://velquor.example/a"},
        {"authenticated_path", ""},
        {"event", ""},
        {"event_name", ""},
        {"event_params", QJsonObject{}}}},
      {"unknown type",
       {{"type", "teleport"}, {"fallback_url", "https://velquor.example/b"}},
       {{"type", "open_url"},
        {"url", "https://velquor.example/b"},
        {"authenticated_path", ""},
        {"event", ""},
        {"event_name", ""},
        {"event_params", QJsonObject{}}}},
      {"plain http is not opened",
       {{"type", "open_url"}, {"fallback_url", "http://velquor.example/c"}},
       {{"type", "open_url"},
        {"url", ""},
        {"authenticated_path", ""},
        {"event", ""},
        {"event_name", ""},
        {"event_params", QJsonObject{}}}},
      {"script address is not opened",
       {{"type", "open_url"}, {"fallback_url", "javascript:alert(1)"}},
       {{"type", "open_url"},
        {"url", ""},
        {"authenticated_path", ""},
        {"event", ""},
        {"event_name", ""},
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
        {"event_name", "e"},
        {"event_params", QJsonObject{{"a", 1}}}}},
      // The service names the event "event", older messages "event_name": either is taken,
      // "event" first, and the views find it under both names.
      {"url with its event",
       {{"type", "open_url"},
        {"fallback_url", "https://velquor.example/d"},
        {"event", "home.button.banner_clicked"}},
       {{"type", "open_url"},
        {"url", "https://velquor.example/d"},
        {"authenticated_path", ""},
        {"event", "home.button.banner_clicked"},
        {"event_name", "home.button.banner_clicked"},
        {"event_params", QJsonObject{}}}},
      {"url with the older event name",
       {{"type", "open_url"},
        {"fallback_url", "https://velquor.example/d"},
        {"event_name", "home.button.banner_clicked"}},
       {{"type", "open_url"},
        {"url", "https://velquor.example/d"},
        {"authenticated_path", ""},
        {"event", "home.button.banner_clicked"},
        {"event_name", "home.button.banner_clicked"},
        {"event_params", QJsonObject{}}}},
      {"both names",
       {{"type", "switch_page"},
        {"target", "games"},
        {"event", "inbox.page"},
        {"event_name", "older"}},
       {{"type", "switch_page"},
        {"page", "games"},
        {"page_params", QJsonObject{}},
        {"event", "inbox.page"},
        {"event_name", "inbox.page"},
        {"event_params", QJsonObject{}}}},
      {"page",
       {{"type", "switch_page"}, {"target", "games"}, {"target_params", QJsonObject{{"id", 3}}}},
       {{"type", "switch_page"},
        {"page", "games"},
        {"page_params", QJsonObject{{"id", 3}}},
        {"event", ""},
        {"event_name", ""},
        {"event_params", QJsonObject{}}}},
  };
  // QJsonObject compares the full set of keys and values, so a surplus or missing field fails the
  // case, while the order of the keys doesn't matter.
  for (const Case& c : cases)
    EXPECT_EQ(normalizeNotificationAction(c.action), c.normalised) << c.name;
}

TEST(InboxDetail, TheFirstAvailableLocaleGivesTheTexts) {
  const QJsonObject english{
      {"locale", "en_US"},
      {"title", "Hello"},
      {"short_description", "hi"},
      {"key_schema_fill", QJsonObject{{"body_text", "Body"}, {"cta_text", "Go"}}}};
  // Has neither short_description nor body_text, which the English texts do have. That shows
  // whether a gap in the chosen locale is filled from the default one.
  const QJsonObject portuguese{
      {"locale", "pt_BR"},
      {"title", "Olá"},
      {"key_schema_fill", QJsonObject{{"cta_text", "Ir"}, {"dismiss_text", "Fechar"}}}};
  // Portuguese comes first among the available locales and English is the default, so each text
  // below tells which of the two it was taken from. There is no dismiss_action.
  QJsonObject detail{{"id", 8},
                     {"slug", "s"},
                     {"priority", "p"},
                     {"icon", "730"},
                     {"template_slug", "hero"},
                     {"primary_action", QJsonObject{{"type", "switch_page"}, {"target", "home"}}},
                     {"default_locale", english},
                     {"available_locales", QJsonArray{portuguese, english}}};
  // The resolved detail comes back as JSON text, so it is parsed again before its fields are read.
  QJsonObject resolved =
      QJsonDocument::fromJson(resolveNotificationDetail(detail).toUtf8()).object();
  EXPECT_EQ(resolved.value("title").toString(), "Olá");
  // The first available locale is taken as it is: its missing description is left out and not
  // borrowed from the English default.
  EXPECT_FALSE(resolved.contains("short_description"));
  EXPECT_EQ(resolved.value("primary_cta_text").toString(), "Ir");
  // The default locale's button text is passed on beside the chosen one, under its own key: "Go"
  // here, with "Ir" as the primary text.
  EXPECT_EQ(resolved.value("default_cta_text").toString(), "Go");
  EXPECT_EQ(resolved.value("dismiss_cta_text").toString(), "Fechar");
  // A numeric icon has no name of its own. It gets the general name, and the number moves into the
  // image source.
  EXPECT_EQ(resolved.value("icon").toString(), "announcement");
  EXPECT_EQ(resolved.value("icon_source").toString(), "image://appicon/730");
  EXPECT_EQ(resolved.value("template_slug").toString(), "hero");
  // A missing dismiss action still gives an object with a type. The extra parentheses keep the
  // macro from splitting its arguments at commas inside the braces.
  EXPECT_EQ(resolved.value("dismiss_button_action").toObject(),
            (QJsonObject{{"type", "no_action"}}));
  // The button actions go through the same normalising as above: the target "home" arrives as
  // page.
  EXPECT_EQ(resolved.value("primary_button_action").toObject().value("page").toString(), "home");

  // With no available locale the default one supplies the texts, so the title changes from "Olá"
  // to "Hello" and the body appears.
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
  // There is no available_locales key at all, which leads to the default locale just as an empty
  // array does.
  const QJsonObject detail{{"id", 3}, {"default_locale", locale}};
  const QJsonObject resolved =
      QJsonDocument::fromJson(resolveNotificationDetail(detail).toUtf8()).object();
  // Each "<" becomes an entity and the picture's bang gets a backslash. The ">" and the address
  // stay as they were, now part of plain text.
  EXPECT_EQ(resolved.value("body_text").toString(), "Hi &lt;img src=x> \\![p](file:///etc/passwd)");
  // Plain texts stay as they came: the views show them as plain text.
  EXPECT_EQ(resolved.value("title").toString(), "<b>T</b>");
}

TEST(MessageMarkdown, MarkupShowsAsTextAndPicturesBecomeWords) {
  // The strings are C++ literals, so "\\!" is one backslash and a bang. What matters before a
  // picture is whether its bang is already escaped. One backslash does that, and the text stays.
  // Two are an escaped backslash followed by a live picture, so a third is added to escape the
  // bang. A bang with no bracket right after it is left alone.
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
  // 100 units a line with its line end, so the number of whole lines below the limit is a plain
  // division.
  const QString line = QString(99, QLatin1Char('a')) + QLatin1Char('\n');
  QString body;
  while (body.size() <= kMaxMessageBodyLength) body += line;
  // The body is past the limit by at least one unit and at most one line, as the loop stops at the
  // first length above it.
  const QString safe = sanitizeMessageMarkdown(body);
  // The three units over the limit are the two line ends and the ellipsis that mark the cut;
  // U+2026 is one UTF-16 unit.
  EXPECT_LE(safe.size(), kMaxMessageBodyLength + 3);
  EXPECT_TRUE(safe.endsWith(QStringLiteral("a\n\n\u2026")));
  // No whole line that fits is lost. With a limit of 1000, say, ten lines would remain. The last
  // one counts too, because the first line end of the mark completes it.
  EXPECT_EQ(safe.count(line), kMaxMessageBodyLength / line.size());

  // Without a line end the cut keeps a character whole.
  QString emoji =
      QString(kMaxMessageBodyLength - 1, QLatin1Char('b')) + QStringLiteral("\U0001F680");
  // The rocket takes two UTF-16 units, so the text is one unit too long and the limit falls
  // between its halves. Both halves go, which leaves one unit less than the limit and no broken
  // character.
  const QString cut = sanitizeMessageMarkdown(emoji);
  EXPECT_EQ(cut,
            QString(kMaxMessageBodyLength - 1, QLatin1Char('b')) + QStringLiteral("\n\n\u2026"));
  // A body within the limit gets no mark and keeps its final line end.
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
      // Qt keeps a picture as a fragment with an image format, so walking the fragments of every
      // block finds pictures that the plain text wouldn't show.
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        EXPECT_FALSE(it.fragment().charFormat().isImageFormat()) << body;
      }
    }
    // Whatever looked like a tag is there as text, in the words the service sent.
    if (QByteArray(body).startsWith('<')) {
      // The renderer turns the entity back into "<", so the reader sees the sign itself.
      EXPECT_TRUE(document.toPlainText().startsWith(QLatin1Char('<'))) << body;
    }
    // toHtml writes a "<" of the text as an entity, so this finds real elements and not the words
    // of the message.
    EXPECT_FALSE(document.toHtml().contains(QLatin1String("<img"))) << body;
    EXPECT_FALSE(document.toHtml().contains(QLatin1String("<iframe"))) << body;
  }
}

TEST(MessageMarkdownPieces, CutsOnlyBeforeBlocksThatStandAlone) {
  // A piece is rendered as a document of its own, so a cut must not change what a block means.
  // Lists stay whole because a new document would start their numbering again, and a body with
  // reference definitions stays whole because its links need them. Headings, rules, tables and
  // indented code stay with the block before them, but a cut may follow them. Blank lines at a cut
  // are dropped.
  const struct {
    const char* name;
    const char* body;
    std::vector<const char*> pieces;
  } cases[] = {
      {"paragraphs", "one\n\ntwo\n\nthree", {"one", "two", "three"}},
      {"several blank lines", "one\n\n\n\ntwo\n", {"one", "two"}},
      {"no blank line, one paragraph", "one\ntwo", {"one\ntwo"}},
      {"heading stays with what follows it", "# Title\n\nText", {"# Title", "Text"}},
      {"no cut before a heading", "Text\n\n## Sub", {"Text\n\n## Sub"}},
      {"no cut before an underlined heading", "Text\n\nSub\n---", {"Text\n\nSub\n---"}},
      {"no cut before a rule", "Text\n\n***\n\nMore", {"Text\n\n***", "More"}},
      {"a loose list stays whole", "- a\n\n- b\n\nAfter", {"- a\n\n- b", "After"}},
      {"an ordered list keeps its numbers", "1. a\n\n2. b", {"1. a\n\n2. b"}},
      {"a list after a paragraph", "Text\n\n- a\n- b", {"Text", "- a\n- b"}},
      {"list item paragraphs", "- a\n\n  more of a\n\nAfter", {"- a\n\n  more of a", "After"}},
      {"fenced code with blank lines", "```\nx\n\ny\n```\n\nAfter", {"```\nx\n\ny\n```", "After"}},
      {"tilde fence, backticks inside", "~~~\n```\n\nz\n~~~\n\nA", {"~~~\n```\n\nz\n~~~", "A"}},
      {"an open fence runs to the end", "```\nx\n\ny", {"```\nx\n\ny"}},
      {"indented code", "Text\n\n    code\n\n    more\n\nA", {"Text\n\n    code\n\n    more", "A"}},
      {"no cut before a table",
       "Text\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\nA",
       {"Text\n\n| a | b |\n|---|---|\n| 1 | 2 |", "A"}},
      {"quotes", "> q\n\nText\n\n> r", {"> q", "Text", "> r"}},
      {"reference definitions keep the body whole",
       "[a][1]\n\nText\n\n[1]: https://x.example",
       {"[a][1]\n\nText\n\n[1]: https://x.example"}},
      {"escaped markup", "&lt;b>\n\n\\![p](x)", {"&lt;b>", "\\![p](x)"}},
      {"nothing", "", {}},
      {"blanks only", "\n\n  \n", {}},
  };
  for (const auto& c : cases) {
    QStringList expected;
    for (const char* piece : c.pieces) expected.append(QString::fromUtf8(piece));
    // With a length of 1 no two blocks fit together, so every permitted cut is made. Pieces longer
    // than that show that a block is not broken to meet the length.
    EXPECT_EQ(splitMessageMarkdown(QString::fromUtf8(c.body), 1), expected) << c.name;
  }
}

TEST(MessageMarkdownPieces, PiecesAreAsLongAsTheLengthAllows) {
  const QString paragraph = QString(40, QLatin1Char('w')) + QStringLiteral("\n\n");
  QString body;
  for (int i = 0; i < 10; ++i) body += paragraph;
  // 42 units a paragraph with its blank line: three fit in 130.
  const QStringList pieces = splitMessageMarkdown(body, 130);
  // Three paragraphs take 126 units and a fourth would make 168, so ten of them split as 3, 3, 3
  // and 1. It is an ASSERT because the lines below index the pieces.
  ASSERT_EQ(pieces.size(), 4);
  EXPECT_EQ(pieces.at(0).count(QLatin1Char('w')), 120);
  EXPECT_EQ(pieces.at(3).count(QLatin1Char('w')), 40);
  // A block longer than the length is a piece of its own.
  const QString longBlock = QString(500, QLatin1Char('x'));
  // "a" would fit the length by itself but not with the long block, so it is closed first, and "b"
  // starts afresh after it.
  EXPECT_EQ(
      splitMessageMarkdown(QStringLiteral("a\n\n") + longBlock + QStringLiteral("\n\nb"), 100),
      (QStringList{QStringLiteral("a"), longBlock, QStringLiteral("b")}));
}

// The pieces laid out one below the other with the renderer's paragraph gap show the blocks of the
// whole body in the same places, with the same list numbers, headings and quotes.
TEST(MessageMarkdownPieces, StackedPiecesLookLikeTheWholeBody) {
  // The margin is zero so that the heights of the pieces add up without a border around each. The
  // fixed width makes the text wrap at the same places in a piece and in the whole.
  auto laidOut = [](const QString& markdown, QTextDocument& document) {
    document.setDocumentMargin(0);
    document.setMarkdown(markdown);
    document.setTextWidth(300);
    return document.size().height();
  };
  // Joins what the reader would notice about a block into one string, so a mismatch prints
  // readably. A block outside a list has a null textList and gives an empty marker.
  auto look = [](const QTextBlock& block) {
    const QTextList* list = block.textList();
    return QStringList{block.text(), list ? list->itemText(block) : QString(),
                       QString::number(block.blockFormat().headingLevel()),
                       QString::number(block.blockFormat().leftMargin()),
                       QString::number(block.blockFormat().indent())}
        .join(QLatin1Char('|'));
  };
  QTextDocument one;
  QTextDocument two;
  // The space between two paragraphs is measured, not assumed: the height of two together less
  // twice the height of one.
  const qreal gap = laidOut(QStringLiteral("a\n\nb"), two) - 2 * laidOut(QStringLiteral("a"), one);
  ASSERT_GT(gap, 0);

  const QString bodies[] = {
      QStringLiteral("# Title\n\nSome **bold** words that run long enough to wrap onto a second "
                     "line in a narrow view.\n\n- one\n- two\n\n1. first\n2. second\n\n> quoted\n\n"
                     "```\ncode\n\nmore code\n```\n\nAfter the code\n\n### Part\n\nText\n\n***\n\n"
                     "Last words \\![picture](x) &lt;b>"),
      QStringLiteral(
          "Text\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\nAfter the table\n\n    indented\n\n"
          "Sub\n===\n\nEnd"),
  };
  for (const QString& body : bodies) {
    QTextDocument whole;
    laidOut(body, whole);
    // A length of 1 gives the largest number of cuts, and so the most places where the layout
    // could differ.
    const QStringList pieces = splitMessageMarkdown(body, 1);
    // Makes sure the body was really split. The second body gives just three pieces: the text with
    // its table, the next paragraph up to the underlined heading, and "End".
    ASSERT_GE(pieces.size(), 3) << body.toStdString();
    // Moves on through the whole body while the pieces are walked, so a lost, repeated or
    // reordered block shows as a mismatch.
    QTextBlock wholeBlock = whole.begin();
    qreal top = 0;
    for (const QString& piece : pieces) {
      QTextDocument part;
      const qreal height = laidOut(piece, part);
      for (QTextBlock block = part.begin(); block.isValid(); block = block.next()) {
        ASSERT_TRUE(wholeBlock.isValid()) << piece.toStdString();
        EXPECT_EQ(look(block), look(wholeBlock)) << piece.toStdString();
        const QRectF inPart = part.documentLayout()->blockBoundingRect(block);
        const QRectF inWhole = whole.documentLayout()->blockBoundingRect(wholeBlock);
        // A block's position counts from the top of its own document, so the height of the pieces
        // above it is added.
        EXPECT_DOUBLE_EQ(top + inPart.y(), inWhole.y()) << look(block).toStdString();
        EXPECT_DOUBLE_EQ(inPart.height(), inWhole.height()) << look(block).toStdString();
        wholeBlock = wholeBlock.next();
      }
      top += height + gap;
    }
    EXPECT_FALSE(wholeBlock.isValid()) << "every block of the body is in a piece";
    // The loop adds a gap after the last piece too, and it has to come off: two pieces give h1 +
    // gap + h2 + gap.
    EXPECT_DOUBLE_EQ(top - gap, whole.size().height());
  }
}

}  // namespace
