/*
 * Reads Qt Linguist catalogues into a flat list of messages and compares the list extracted from
 * the sources with that of a translation. Both lists come out of parse_catalogue: read_catalogue
 * hands it a file's bytes, and extract_sources first has lupdate write a scratch catalogue. The
 * parsing helpers share one forward-only reader, and each leaves it at the end of the element it
 * was given, so that the caller's loop goes on with the next sibling. Failures come back as an
 * empty optional with the reason in `error`, which must not be null.
 */
#include "tests/translations/translation_catalogue.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace translation_check {

// Context, source and comment form the key together, so one text with two comments is two
// messages. The first match wins on duplicates. The pointer leads into `messages` and holds only
// while that vector lives unchanged.
const Message* Catalogue::find(const QString& context, const QString& source,
                               const QString& comment) const {
  for (const Message& message : messages) {
    if (message.context == context && message.source == source && message.comment == comment) {
      return &message;
    }
  }
  return nullptr;
}

std::optional<Catalogue> read_catalogue(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  auto catalogue = parse_catalogue(file.readAll(), error);
  // The parser knows only bytes, so the path is put in front of its message here.
  if (!catalogue) *error = path + QStringLiteral(": ") + *error;
  return catalogue;
}

namespace {

// One <translation> element, the reader standing on its start.
void read_translation(QXmlStreamReader& xml, Message& message) {
  const QStringView type = xml.attributes().value(QStringLiteral("type"));
  message.finished = type.isEmpty();
  if (!message.numerus) {
    // An empty translation still adds one empty form. Including child elements takes in nested
    // text, where the default mode would raise an error.
    message.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    return;
  }
  // Text directly inside a numerus translation is not read. Without any numerusform, `forms` stays
  // empty and check_catalogue reports the message as empty.
  while (xml.readNextStartElement()) {
    if (xml.name() == QStringLiteral("numerusform")) {
      message.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else {
      xml.skipCurrentElement();
    }
  }
}

void read_message(QXmlStreamReader& xml, const QString& context, Catalogue& catalogue) {
  Message message;
  message.context = context;
  // Read before the loop: the attributes belong to the current start element, and read_translation
  // depends on the flag.
  message.numerus = xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
  while (xml.readNextStartElement()) {
    if (xml.name() == QStringLiteral("source")) {
      message.source = xml.readElementText();
    } else if (xml.name() == QStringLiteral("comment")) {
      message.comment = xml.readElementText();
    } else if (xml.name() == QStringLiteral("translation")) {
      read_translation(xml, message);
    } else {
      xml.skipCurrentElement();
    }
  }
  catalogue.messages.push_back(std::move(message));
}

void read_context(QXmlStreamReader& xml, Catalogue& catalogue) {
  QString name;
  while (xml.readNextStartElement()) {
    if (xml.name() == QStringLiteral("name")) {
      name = xml.readElementText();
    } else if (xml.name() == QStringLiteral("message")) {
      // The name is copied into the message as it stands now, so the name element has to precede
      // the messages; before it, the context would be empty.
      read_message(xml, name, catalogue);
    } else {
      xml.skipCurrentElement();
    }
  }
}

}  // namespace

std::optional<Catalogue> parse_catalogue(const QByteArray& xmlText, QString* error) {
  QXmlStreamReader xml(xmlText);
  Catalogue catalogue;
  // Empty input ends here too, as there is no start element to read.
  if (!xml.readNextStartElement() || xml.name() != QStringLiteral("TS")) {
    *error = QStringLiteral("not a translation catalogue (no <TS> element)");
    return std::nullopt;
  }
  catalogue.language = xml.attributes().value(QStringLiteral("language")).toString();
  while (xml.readNextStartElement()) {
    if (xml.name() == QStringLiteral("context")) {
      read_context(xml, catalogue);
    } else {
      xml.skipCurrentElement();
    }
  }
  // The loops stop alike at the end of an element and at broken XML. Without this check, a
  // truncated file would pass as a shorter catalogue.
  if (xml.hasError()) {
    *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return std::nullopt;
  }
  return catalogue;
}

std::optional<Catalogue> extract_sources(const QString& lupdate, const QString& sourceRoot,
                                         const QStringList& folders, QString* error) {
  // Removed with its contents on return, so the result has to be in memory by then. `process` is
  // declared later and thus destroyed first, which ends a still running lupdate before its folder
  // goes.
  QTemporaryDir scratch;
  if (!scratch.isValid()) {
    *error = QStringLiteral("no scratch folder: %1").arg(scratch.errorString());
    return std::nullopt;
  }
  const QString extracted = scratch.filePath(QStringLiteral("sources.ts"));
  QProcess process;
  process.setWorkingDirectory(sourceRoot);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(lupdate,
                QStringList{QStringLiteral("-silent"), QStringLiteral("-recursive")}
                    << folders
                    << QStringList{QStringLiteral("-ts"), extracted, QStringLiteral("-locations"),
                                   QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                                   QStringLiteral("-source-language"), QStringLiteral("en_US")});
  // False when the program did not start as well as when two minutes pass; exit status and code
  // count only once it has finished.
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    *error = QStringLiteral("%1 failed: %2 %3")
                 .arg(lupdate, process.errorString(), QString::fromUtf8(process.readAll()));
    return std::nullopt;
  }
  return read_catalogue(extracted, error);
}

QStringList placeholders_of(const QString& text) {
  // The whole match is kept, so "%L1" and "%1" differ. At most two digits belong to a number:
  // "%123" gives "%12".
  static const QRegularExpression placeholder(QStringLiteral(R"(%L?(\d{1,2}|n))"));
  QStringList found;
  for (auto match = placeholder.globalMatch(text); match.hasNext();) {
    found << match.next().captured(0);
  }
  // Sorting lets a translation reorder its placeholders: "%2 - %1" equals "%1 - %2". Repeats are
  // kept, so their number has to agree as well.
  found.sort();
  return found;
}

QStringList tags_of(const QString& text) {
  // Only the name and a slash before it are captured; attributes and a closing slash fall to the
  // rest of the pattern.
  static const QRegularExpression tag(QStringLiteral(R"(<\s*(/?\s*[A-Za-z][A-Za-z0-9]*)[^<>]*>)"));
  QStringList found;
  for (auto match = tag.globalMatch(text); match.hasNext();) {
    found << match.next().captured(1).remove(QLatin1Char(' ')).toLower();
  }
  found.sort();
  return found;
}

QString Problem::describe() const {
  // Indexed by the value of ProblemKind, so the order here must follow the enum, and a new kind
  // needs its text.
  static const char* const kinds[] = {"not in the catalogue", "unfinished", "empty",
                                      "placeholders differ", "markup differs"};
  // One arg call takes all three: a source such as "%1 of %2 servers" holds markers itself, which
  // chained calls would fill in.
  QString text = QStringLiteral("[%1] \"%2\": %3")
                     .arg(context, source, QLatin1String(kinds[static_cast<int>(kind)]));
  if (!detail.isEmpty()) text += QStringLiteral(" (") + detail + QStringLiteral(")");
  return text;
}

// Gives at most one problem for each source message, as the first failing check ends its turn.
// Messages found only in `catalogue` are not looked at.
std::vector<Problem> check_catalogue(const Catalogue& sources, const Catalogue& catalogue) {
  std::vector<Problem> problems;
  for (const Message& wanted : sources.messages) {
    auto report = [&](ProblemKind kind, const QString& detail = QString()) {
      problems.push_back(Problem{kind, wanted.context, wanted.source, detail});
    };
    const Message* found = catalogue.find(wanted.context, wanted.source, wanted.comment);
    if (!found) {
      report(ProblemKind::missing, QStringLiteral("refresh the catalogues: update_translations"));
      continue;
    }
    if (!found->finished) {
      report(ProblemKind::unfinished);
      continue;
    }
    // One empty plural form is enough to fail the whole message.
    if (found->forms.isEmpty() || std::any_of(found->forms.begin(), found->forms.end(),
                                              [](const QString& form) { return form.isEmpty(); })) {
      report(ProblemKind::empty);
      continue;
    }
    const QStringList placeholders = placeholders_of(wanted.source);
    const QStringList tags = tags_of(wanted.source);
    // Each plural form is held against the same source text, so "%n game(s) boosted" demands "%n"
    // in every form.
    for (const QString& form : found->forms) {
      const QStringList translated = placeholders_of(form);
      if (translated != placeholders) {
        report(ProblemKind::placeholders, QStringLiteral("source has {%1}, \"%2\" has {%3}")
                                              .arg(placeholders.join(QLatin1Char(' ')), form,
                                                   translated.join(QLatin1Char(' '))));
        break;
      }
      const QStringList translatedTags = tags_of(form);
      if (translatedTags != tags) {
        report(ProblemKind::markup,
               QStringLiteral("source has {%1}, \"%2\" has {%3}")
                   .arg(tags.join(QLatin1Char(' ')), form, translatedTags.join(QLatin1Char(' '))));
        break;
      }
    }
  }
  return problems;
}

}  // namespace translation_check
