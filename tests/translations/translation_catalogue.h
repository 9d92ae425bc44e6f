#pragma once

// Qt Linguist catalogues (.ts files) as the checks of the translations read them: the messages
// of one catalogue, the texts the sources mark for translation (extracted with lupdate, as the
// catalogues are refreshed), and what keeps a catalogue from serving every text.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace translation_check {

struct Message {
  QString context;
  QString source;
  QString comment;
  bool numerus = false;
  // type="unfinished" (or "vanished"/"obsolete": a text the sources no longer had).
  bool finished = false;
  // The translation; for a numerus message each plural form.
  QStringList forms;
};

struct Catalogue {
  QString language;
  std::vector<Message> messages;

  const Message* find(const QString& context, const QString& source, const QString& comment) const;
};

// The catalogue in `path`; nothing, with `error` set, when it cannot be read or parsed.
std::optional<Catalogue> read_catalogue(const QString& path, QString* error);
std::optional<Catalogue> parse_catalogue(const QByteArray& xml, QString* error);

// The texts that `folders` (below `sourceRoot`) mark for translation, extracted by `lupdate` into
// a scratch catalogue with the flags the catalogues are refreshed with.
std::optional<Catalogue> extract_sources(const QString& lupdate, const QString& sourceRoot,
                                         const QStringList& folders, QString* error);

enum class ProblemKind { missing, unfinished, empty, placeholders, markup };

struct Problem {
  ProblemKind kind;
  QString context;
  QString source;
  QString detail;

  QString describe() const;
};

// What keeps `catalogue` from translating every text of `sources`: a text it lacks, an
// unfinished or empty translation, placeholders (%1, %n ...) or markup (<b>, <br> ...) other than
// the source's.
std::vector<Problem> check_catalogue(const Catalogue& sources, const Catalogue& catalogue);

// The placeholders of a text, sorted ("%1", "%2", "%n", "%L1" ...), and its tags, sorted, in
// lower case and without "/>" ("b", "/b", "br").
QStringList placeholders_of(const QString& text);
QStringList tags_of(const QString& text);

}  // namespace translation_check
