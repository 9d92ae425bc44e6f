// Host lookups: the simulated resolver answers from its table and never from the system; the
// system's resolver answers an address written as a name without asking anyone.
#include <gtest/gtest.h>

#include <QObject>

#include <memory>
#include <optional>

#include "client/platform/linux/qt_host_resolver.h"
#include "client/platform/sim/sim_host_resolver.h"
#include "tests/client/support/event_loop.h"

namespace {

// Turns the callback interface into a return value: the callback stores the answer and the wait
// ends once it is there. If none comes, the optional stays empty, so callers assert it before
// reading through it.
std::optional<HostResolver::Answer> resolve(HostResolver& resolver, const QString& name) {
  QObject context;
  std::optional<HostResolver::Answer> answer;
  resolver.lookup(name, &context, [&](const HostResolver::Answer& a) { answer = a; });
  // Never during the call.
  EXPECT_FALSE(answer);
  wait_for([&] { return answer.has_value(); });
  return answer;
}

QStringList texts(const QList<QHostAddress>& addresses) {
  QStringList out;
  for (const QHostAddress& address : addresses) out << address.toString();
  return out;
}

}  // namespace

TEST(SimHostResolver, AnswersFromItsTableOnly) {
  SimHostResolver resolver;
  // Stored in mixed case and asked for in lower case below, so the lookup has to ignore case.
  resolver.setAddresses(QStringLiteral("Region.Example.Test"), {QHostAddress("127.0.0.9")});
  resolver.setAddresses(QStringLiteral("empty.example.test"), {});
  const struct {
    const char* name;
    QStringList addresses;
    bool fails;
  } cases[] = {
      {"10.1.2.3", {"10.1.2.3"}, false},
      {"::1", {"::1"}, false},
      {"localhost", {"127.0.0.1", "::1"}, false},
      {"region.example.test", {"127.0.0.9"}, false},
      {"empty.example.test", {}, false},
      {"www.example.com", {}, true},
      {"", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto answer = resolve(resolver, QString::fromLatin1(c.name));
    ASSERT_TRUE(answer);
    EXPECT_EQ(texts(answer->addresses), c.addresses);
    EXPECT_EQ(answer->error, c.fails ? SimHostResolver::unknownHostError() : QString());
  }
  // Every case is recorded once, including the address literals and the empty name. Index 5 is the
  // sixth case, so a case inserted before it shifts the next check.
  EXPECT_EQ(resolver.asked().size(), static_cast<qsizetype>(std::size(cases)));
  EXPECT_EQ(resolver.asked()[5], QStringLiteral("www.example.com"));
}

TEST(SimHostResolver, AbortedOrOrphanedLookupsNeverAnswer) {
  SimHostResolver resolver;
  QObject context;
  int answers = 0;
  const int id = resolver.lookup(QStringLiteral("localhost"), &context,
                                 [&](const HostResolver::Answer&) { ++answers; });
  // No events have run since the lookup, so its answer is still pending and can be withdrawn.
  resolver.abort(id);
  auto gone = std::make_unique<QObject>();
  resolver.lookup(QStringLiteral("localhost"), gone.get(),
                  [&](const HostResolver::Answer&) { ++answers; });
  // The context dies with its lookup pending. The counter outlives it, so a wrong callback would
  // show up as a count.
  gone.reset();
  // An id that belongs to no pending lookup has to be tolerated.
  resolver.abort(12345);
  // Gives an answer that was wrongly kept its chance to arrive; without this the zero would prove
  // nothing.
  drain_events();
  EXPECT_EQ(answers, 0);
}

// Reverse lookups: names from the second table, the same ids and the same abort.
TEST(SimHostResolver, NamesAddressesFromItsTableOnly) {
  SimHostResolver resolver;
  resolver.setName(QHostAddress("192.0.2.1"), QStringLiteral("edge.example.test"));
  QObject context;
  std::optional<HostResolver::NameAnswer> known, unknown;
  const int first = resolver.lookupName(QHostAddress("192.0.2.1"), &context,
                                        [&](const HostResolver::NameAnswer& a) { known = a; });
  const int second = resolver.lookupName(QHostAddress("192.0.2.2"), &context,
                                         [&](const HostResolver::NameAnswer& a) { unknown = a; });
  // Both lookups are pending together, so equal ids would leave abort unable to tell them apart.
  EXPECT_NE(first, second);
  EXPECT_FALSE(known);  // never during the call
  ASSERT_TRUE(wait_for([&] { return known && unknown; }));
  EXPECT_EQ(known->name, QStringLiteral("edge.example.test"));
  EXPECT_EQ(known->error, QString());
  EXPECT_EQ(unknown->error, SimHostResolver::unknownHostError());
  int late = 0;
  resolver.abort(resolver.lookupName(QHostAddress("192.0.2.1"), &context,
                                     [&](const HostResolver::NameAnswer&) { ++late; }));
  drain_events();
  EXPECT_EQ(late, 0);
  // The aborted lookup is recorded too: three questions, though only two were answered.
  EXPECT_EQ(resolver.asked(), QStringList({"192.0.2.1", "192.0.2.2", "192.0.2.1"}));
}

TEST(QtHostResolver, AnAddressWrittenAsANameAnswersItself) {
  QtHostResolver resolver;
  // Going through resolve also requires that this answer, though it needs no query, comes only
  // after lookup has returned.
  const auto answer = resolve(resolver, QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, QString());
  EXPECT_EQ(texts(answer->addresses), QStringList{"127.0.0.1"});
}
