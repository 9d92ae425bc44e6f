// The whole road a new user walks, in the real program as `make run` starts it, used only through
// its window: what the window shows is read over the accessibility bus, and the pointer and the
// keyboard of the display do the rest. Each step saves a picture into the page tour
// (build/test-artifacts/pages/<page>/walk-<state>.png) and checks what the page says.
//
//   test_road_walk                      the walk (under dbus-run-session: ctest runs it so)
//   test_road_walk --explore STEP...    starts the program and plays STEPs, printing what the
//                                       window shows after each: click:TEXT, type:TEXT, key:NAME,
//                                       wait:TEXT, pic:PAGE/STATE, dump
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#include "tests/client/ui/road_walk/road.h"

namespace road_walk {
namespace {

// The demo account of tools/testbed/data/demo.json.
QString demo_value(const char* key) {
  QFile file(QStringLiteral(VQ_SOURCE_DIR "/tools/testbed/data/demo.json"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QRegularExpression pattern(QStringLiteral("\"%1\": *\"([^\"]*)\"").arg(QLatin1String(key)));
  const auto match = pattern.match(QString::fromUtf8(file.readAll()));
  return match.hasMatch() ? match.captured(1) : QString();
}

// AT-SPI roles of the objects the walk looks for.
constexpr quint32 kCheckBox = 7;
constexpr quint32 kLabel = 29;
constexpr quint32 kPasswordText = 40;
constexpr quint32 kEntry = 61;

Match text(const QString& words) { return Match{words, false, 0, {}}; }
Match exactly(const QString& words) { return Match{words, true, 0, {}}; }
Match role(quint32 which) { return Match{QString(), false, which, {}}; }

// The first shown object that matches, once it has stopped moving (a page slides in when it
// opens).
std::optional<Shown> settled(Road& road, const Match& match, int ms = 15000) {
  std::optional<Shown> last = road.waitFor(match, ms);
  for (int i = 0; i < 50 && last; ++i) {
    QThread::msleep(150);
    const std::optional<Shown> now = road.waitFor(match, 0);
    if (now && now->extents == last->extents) return now;
    last = now;
  }
  return last;
}

// Replaces what an entry holds with `words`, as a user does: a click into it, the old text
// erased, a key for each of its characters, the new typed.
void fill(Road& road, const Shown& entry, const QString& words) {
  road.click(entry);
  QStringList steps{QStringLiteral("key"), QStringLiteral("End")};
  for (qsizetype i = road.reader().textOf(entry).size(); i > 0; --i)
    steps << QStringLiteral("key") << QStringLiteral("BackSpace");
  road.hands(steps);
  road.type(words);
}

// Clicks the first shown object that matches once it has stopped moving: a button of a page that
// is still sliding in is listed where it will stand, and a click at that point before it gets
// there lands beside it.
bool click_settled(Road& road, const Match& match) {
  const std::optional<Shown> shown = settled(road, match);
  if (shown) road.click(*shown);
  return shown.has_value();
}

// The onboarding's three pages, with one answer chosen on the last, up to the login form.
void walk_onboarding(Road& road) {
  ASSERT_TRUE(road.waitFor(exactly(QStringLiteral("OPTIMIZED")))) << road.describe().toStdString();
  EXPECT_TRUE(road.waitFor(exactly(QStringLiteral("GAMEPLAY")), 5000));
  road.picture(QStringLiteral("onboarding"), QStringLiteral("1-first"));
  ASSERT_TRUE(click_settled(road, exactly(QStringLiteral("Next"))));
  ASSERT_TRUE(road.waitFor(exactly(QStringLiteral("NEXT LEVEL!"))))
      << road.describe().toStdString();
  road.picture(QStringLiteral("onboarding"), QStringLiteral("2-second"));
  ASSERT_TRUE(click_settled(road, exactly(QStringLiteral("Next"))));
  ASSERT_TRUE(road.waitFor(text(QStringLiteral("WHY DID YOU PICK US"))));
  ASSERT_TRUE(click_settled(road, text(QStringLiteral("High ping, slow response"))));
  road.picture(QStringLiteral("onboarding"), QStringLiteral("3-survey-answered"));
  ASSERT_TRUE(click_settled(road, exactly(QStringLiteral("Login"))));
  ASSERT_TRUE(road.waitFor(exactly(QStringLiteral("Forgot password?"))))
      << road.describe().toStdString();
}

// A wrong password first: the form says so and stays; then the right one reaches the home page.
void walk_login(Road& road) {
  const auto email = road.waitFor(role(kEntry));
  const auto password = road.waitFor(role(kPasswordText));
  ASSERT_TRUE(email && password) << road.describe().toStdString();
  fill(road, *email, demo_value("email"));
  fill(road, *password, QStringLiteral("not-the-password"));
  road.picture(QStringLiteral("login"), QStringLiteral("1-filled"));
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Login"))));
  const auto failed = road.waitFor(text(QStringLiteral("Email or password does not match.")));
  ASSERT_TRUE(failed) << road.describe().toStdString();
  EXPECT_TRUE(failed->name.contains(QStringLiteral("Login failed.")));
  road.picture(QStringLiteral("login"), QStringLiteral("2-wrong-password"));
  // A refused login starts no session: nothing goes on to load the apps.
  EXPECT_FALSE(road.logText().contains(QStringLiteral("App status: loading_apps")))
      << "a refused login went on into a session";

  const auto again = road.waitFor(role(kPasswordText));
  ASSERT_TRUE(again);
  fill(road, *again, demo_value("password"));
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Login"))));
  ASSERT_TRUE(road.waitGone(exactly(QStringLiteral("Forgot password?")), 30000))
      << road.describe().toStdString();
}

// The side bar's entries, by their icons' code points.
Match sidebar(char16_t glyph) {
  return Match{QString(QChar(glyph)), true, 0, QRect(0, 60, 80, 700)};
}
constexpr char16_t kLibrary = 0xe196;
constexpr char16_t kAnalyzer = 0xf8da;
constexpr char16_t kBoost = 0xe0fe;
constexpr char16_t kShaper = 0xf883;
constexpr char16_t kSettings = 0xf013;
constexpr char16_t kProfile = 0xf007;
// The inbox bell of the top bar.
constexpr char16_t kBell = 0xe62c;

// How many network-map passes the program's log has seen start and end.
std::pair<qsizetype, qsizetype> network_map_passes(const Road& road) {
  const QString log = road.logText();
  return {log.count(QLatin1String("NetworkMap started")),
          log.count(QLatin1String("NetworkMap completed"))};
}

// While a network-map pass runs the window lies under its cover ("Analyzing routes"), which takes
// every click; the program runs one whenever an interface or its public address changes and when
// a game's routes are asked for. A user waits for the cover to go, and so does the walk.
void wait_uncovered(Road& road) {
  QDeadlineTimer limit(60000);
  for (auto passes = network_map_passes(road); passes.first > passes.second && !limit.hasExpired();
       passes = network_map_passes(road)) {
    QThread::msleep(100);
  }
  road.waitGone(exactly(QStringLiteral("Analyzing routes")), 60000);
}

// After a login the routes are measured once, under the loading screen: the interface discovery
// that ends a moment later (the public address found) measured nothing new.
void expect_one_pass_after_login(Road& road) {
  QDeadlineTimer limit(30000);
  while (!road.logText().contains(QLatin1String("[NetworkInterfaces] Discovery finished")) &&
         !limit.hasExpired()) {
    QThread::msleep(100);
  }
  // A pass that the discovery's end would start comes within milliseconds.
  QThread::msleep(1500);
  wait_uncovered(road);
  EXPECT_EQ(road.logText().count(QLatin1String("[NetworkInterfaces] Network map completed")), 1)
      << "the routes were measured again right after the login; the program's log ends:\n"
      << road.logText().right(4000).toStdString();
}

// Opens a side-bar page and waits for its title. A pass that starts right at the click can put
// its cover up before the click comes through: when one ran, the entry is clicked again once the
// cover is gone.
void open_page(Road& road, char16_t glyph, const QString& title) {
  const Match heading{title, true, kLabel, QRect(100, 100, 400, 60)};
  for (int attempt = 0; attempt < 3; ++attempt) {
    const qsizetype started = network_map_passes(road).first;
    wait_uncovered(road);
    ASSERT_TRUE(road.clickOn(sidebar(glyph))) << road.describe().toStdString();
    if (road.waitFor(heading)) return;
    if (network_map_passes(road).first == started) break;
    std::fprintf(stderr,
                 "road walk: a network-map pass ran at the click on \"%s\"; clicking again\n",
                 qPrintable(title));
  }
  FAIL() << "the page \"" << title.toStdString() << "\" did not open:\n"
         << road.describe().toStdString() << "the program's log ends:\n"
         << road.logText().right(4000).toStdString();
}

// No text of the window names a Windows facility the program does not have here.
void expect_no_windows_words(Road& road, const char* page) {
  for (const Shown& shown : road.shown()) {
    EXPECT_FALSE(shown.name.contains(QStringLiteral("Windows")))
        << page << " shows \"" << shown.name.toStdString() << "\"";
  }
}

void walk_home(Road& road) {
  // A new user is welcomed with the quick setup; exploring alone closes it.
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Explore on my own")), 30000))
      << road.describe().toStdString();
  ASSERT_TRUE(road.waitGone(exactly(QStringLiteral("Explore on my own"))));
  EXPECT_TRUE(road.waitFor(exactly(QStringLiteral("Last session data"))));
  EXPECT_TRUE(road.waitFor(exactly(QStringLiteral("No connections yet")), 5000));
  EXPECT_FALSE(road.waitFor(text(QStringLiteral("No internet connection detected")), 0))
      << "the home page says the machine is offline";
  road.picture(QStringLiteral("home"), QStringLiteral("1-first-visit"));
}

void walk_library_and_game(Road& road) {
  open_page(road, kLibrary, QStringLiteral("Library"));
  ASSERT_TRUE(road.waitFor(exactly(QStringLiteral("Demo Arena"))));
  road.picture(QStringLiteral("library"), QStringLiteral("1-all"));
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Demo Arena"))));
  ASSERT_TRUE(road.waitFor(exactly(QStringLiteral("Choose a region or server"))))
      << road.describe().toStdString();
  EXPECT_TRUE(road.waitFor(exactly(QStringLiteral("No game route yet")), 5000));
  road.picture(QStringLiteral("game"), QStringLiteral("1-demo-arena"));
  // A route chosen: the demo catalogue's region Europe. The regions are measured as the list
  // opens: Europe's row shows its ping before any click, and one click chooses it and goes back
  // to the game page.
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Choose a region or server"))));
  ASSERT_TRUE(road.waitFor(exactly(QStringLiteral("Select a route for Demo Arena"))))
      << road.describe().toStdString();
  const QRegularExpression milliseconds(QStringLiteral("^\\d+ ms$"));
  std::optional<Shown> europe;
  bool pinged = false;
  for (int i = 0; i < 300 && !pinged; ++i) {
    // The rows sort themselves by ping as the pings come in: Europe's row is looked up anew.
    europe = road.waitFor(exactly(QStringLiteral("Europe")), 0);
    if (europe) {
      const QRect row(europe->extents.left(), europe->extents.top() - 4, 700,
                      europe->extents.height() + 8);
      for (const Shown& shown : road.shown()) {
        pinged =
            pinged || (row.contains(shown.centre()) && milliseconds.match(shown.name).hasMatch());
      }
    }
    if (!pinged) QThread::msleep(100);
  }
  road.picture(QStringLiteral("game"), QStringLiteral("2-regions"));
  ASSERT_TRUE(pinged && europe) << "the region shows no ping:\n" << road.describe().toStdString();
  europe = settled(road, exactly(QStringLiteral("Europe")));
  ASSERT_TRUE(europe);
  road.click(*europe);
  // The page then draws the route of the region, and stays there when optimized again.
  ASSERT_TRUE(road.waitFor(exactly(QStringLiteral("Game route diagram")), 30000))
      << "no route after choosing one:\n"
      << road.describe().toStdString();
  EXPECT_TRUE(road.waitGone(exactly(QStringLiteral("No game route yet")), 0));
  EXPECT_TRUE(
      road.waitFor(Match{QStringLiteral("Europe"), true, kLabel, QRect(100, 260, 400, 60)}, 5000))
      << "the route button does not name the chosen region";
  road.picture(QStringLiteral("game"), QStringLiteral("3-route-chosen"));
  // Optimizing again asks first, then finds the demo catalogue's routes anew.
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Re-optimize"))));
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Yes, re-optimize"))))
      << road.describe().toStdString();
  const auto optimized =
      road.waitFor(exactly(QStringLiteral("Successfully optimized routes.")), 30000);
  road.picture(QStringLiteral("game"), QStringLiteral("4-optimized"));
  EXPECT_TRUE(optimized) << road.describe().toStdString();
  EXPECT_TRUE(road.waitFor(exactly(QStringLiteral("Game route diagram")), 0))
      << "the route went away when optimized again:\n"
      << road.describe().toStdString();
  // Applied, the routes take the game's flow: the connections page lists it.
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Apply routes"))));
}

// The live flow of the routed game, then its details with the ping chart filling.
void walk_connections(Road& road) {
  ASSERT_TRUE(
      road.waitFor(Match{QStringLiteral("Connections"), true, kLabel, QRect(100, 100, 400, 60)}))
      << "applying the routes did not open the connections:\n"
      << road.describe().toStdString();
  const auto flow = settled(road, exactly(QStringLiteral("Frankfurt 1")), 30000);
  road.picture(QStringLiteral("connections"), QStringLiteral("1-live-flow"));
  ASSERT_TRUE(flow) << "the routed game's flow is not among the connections:\n"
                    << road.describe().toStdString();
  // The game's UDP flow (its TCP one may be listed beside it), and its details button, the eye
  // glyph in the same row.
  const auto udp =
      road.waitFor(Match{QStringLiteral("UDP"), true, kLabel, QRect(700, 340, 200, 470)});
  ASSERT_TRUE(udp) << "the flow does not say its protocol:\n" << road.describe().toStdString();
  ASSERT_TRUE(
      road.clickOn(Match{QString(QChar(0xf06e)), true, kLabel,
                         QRect(1200, udp->extents.top() - 10, 240, udp->extents.height() + 20)}))
      << road.describe().toStdString();
  ASSERT_TRUE(road.waitFor(exactly(QStringLiteral("Demo Arena connection details"))))
      << road.describe().toStdString();
  EXPECT_TRUE(road.waitFor(exactly(QStringLiteral("Ping chart"))));
  EXPECT_TRUE(road.waitFor(exactly(QStringLiteral("11.77.0.1 (DE Frankfurt)"))));
  // The flow keeps sending: the bytes sent grow while the page is open.
  const auto sent_label = road.waitFor(exactly(QStringLiteral("Bytes sent")));
  ASSERT_TRUE(sent_label);
  const QRect sent_row(sent_label->extents.left(), sent_label->extents.top() - 4, 400,
                       sent_label->extents.height() + 8);
  const auto sent_value = [&]() -> QString {
    for (const Shown& shown : road.shown()) {
      if (sent_row.contains(shown.centre()) && shown.name.contains(QStringLiteral("KB")))
        return shown.name;
    }
    return {};
  };
  // The figure beside the label can be laid out a moment after the label itself.
  QString first = sent_value();
  for (int i = 0; i < 150 && first.isEmpty(); ++i) {
    QThread::msleep(100);
    first = sent_value();
  }
  QString later = first;
  for (int i = 0; i < 100 && later == first; ++i) {
    QThread::msleep(100);
    later = sent_value();
  }
  road.picture(QStringLiteral("connection_details"), QStringLiteral("1-chart-filling"));
  EXPECT_FALSE(first.isEmpty()) << road.describe().toStdString();
  EXPECT_NE(later, first) << "the details stand still at \"" << first.toStdString() << "\"";
}

// The bandwidth drawer's test, started: it measures both ways and says so. False when it does
// not finish or a figure stays unknown.
bool measure_bandwidth(Road& road) {
  if (!road.waitFor(exactly(QStringLiteral("Test completed")), 120000)) return false;
  const QRegularExpression speed(QStringLiteral("^\\d+(\\.\\d+)? [MG]bps$"));
  int figures = 0;
  for (const Shown& shown : road.shown()) figures += speed.match(shown.name).hasMatch() ? 1 : 0;
  return figures == 2;
}

// The notice a network tool's run ends with lies over what is below it for a while: the user
// waits for it to go.
void wait_tool_notices_gone(Road& road) {
  for (const QString& notice :
       {QStringLiteral("Test completed!"), QStringLiteral("Something went wrong!")}) {
    EXPECT_TRUE(road.waitGone(exactly(notice))) << road.describe().toStdString();
  }
}

// One of the tools against loopback: the address typed, the test started, its run followed to its
// end. Ping and TCPing end by themselves with "Test completed!"; an MTR runs until the user stops
// it, once it lists its hop. No run may end with "Something went wrong!".
void run_tool(Road& road, const QString& tool) {
  constexpr quint32 kComboBox = 11;
  const Match completed = exactly(QStringLiteral("Test completed!"));
  const Match failed = exactly(QStringLiteral("Something went wrong!"));
  const QRect startButton(1200, 230, 200, 70);
  // The notice of the tool before lies over the fields.
  wait_tool_notices_gone(road);
  ASSERT_TRUE(road.clickOn(Match{tool, true, kLabel, QRect(330, 240, 300, 50)}));
  const auto address = road.waitFor(Match{QString(), false, kEntry, QRect(900, 230, 400, 70)});
  ASSERT_TRUE(address) << road.describe().toStdString();
  fill(road, *address, QStringLiteral("127.0.0.1"));
  QString expected = QStringLiteral("Host 127.0.0.1 is reachable");
  if (tool == QLatin1String("TCPing")) {
    // By itself TCPing tries the ports 80, 443 and 853, where nothing listens on loopback, and
    // rightly calls the address unreachable. The user names the port the service listens on
    // there (the testbed's web port, as 443 is the real service's) in the tool's settings.
    const QString port = road.testbedWebPort();
    ASSERT_FALSE(port.isEmpty()) << "the testbed names no web port";
    expected = QStringLiteral("Port %1 is open!").arg(port);
    ASSERT_TRUE(
        road.clickOn(Match{QString(QChar(0xf013)), true, kLabel, QRect(1200, 230, 80, 70)}));
    ASSERT_TRUE(road.clickOn(Match{QStringLiteral("Auto detect"), true, kComboBox, {}}))
        << road.describe().toStdString();
    ASSERT_TRUE(road.clickOn(Match{QStringLiteral("Custom"), true, kLabel, {}}))
        << road.describe().toStdString();
    const auto row = settled(road, exactly(QStringLiteral("Custom port")));
    ASSERT_TRUE(row) << road.describe().toStdString();
    const auto field =
        road.waitFor(Match{QString(), false, kEntry,
                           QRect(row->extents.left() + 150, row->extents.top() - 30, 450, 80)});
    ASSERT_TRUE(field) << road.describe().toStdString();
    fill(road, *field, port);
    ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Done"))));
    ASSERT_TRUE(road.waitGone(exactly(QStringLiteral("Done")))) << road.describe().toStdString();
  }
  ASSERT_TRUE(road.clickOn(Match{QStringLiteral("Start"), true, kLabel, startButton}));
  if (tool == QLatin1String("MTR")) {
    const auto hop = road.waitFor(Match{QStringLiteral("127.0.0.1"), true, kLabel, {}}, 30000);
    EXPECT_TRUE(hop) << "MTR lists no hop at 127.0.0.1:\n" << road.describe().toStdString();
    ASSERT_TRUE(road.clickOn(Match{QStringLiteral("Stop"), true, kLabel, startButton}));
    ASSERT_TRUE(road.waitFor(Match{QStringLiteral("Start"), true, kLabel, startButton}));
  } else {
    // The run's notice comes with its end.
    QDeadlineTimer limit(30000);
    while (!limit.hasExpired() && !road.waitFor(completed, 0) && !road.waitFor(failed, 0)) {
      QThread::msleep(100);
    }
    EXPECT_TRUE(road.waitFor(exactly(expected), 5000))
        << tool.toStdString() << " does not say \"" << expected.toStdString() << "\":\n"
        << road.describe().toStdString();
    EXPECT_TRUE(road.waitFor(completed, 0)) << tool.toStdString() << " did not complete:\n"
                                            << road.describe().toStdString();
  }
  road.picture(QStringLiteral("network_analyzer"), QStringLiteral("tools-") + tool.toLower());
  EXPECT_FALSE(road.waitFor(failed, 1000))
      << tool.toStdString() << "'s run ended with \"Something went wrong!\":\n"
      << road.describe().toStdString() << road.logText().right(4000).toStdString();
  EXPECT_FALSE(road.waitFor(text(QStringLiteral("unreachable")), 0))
      << tool.toStdString() << " calls loopback unreachable";
}

// The machine's interface of the default route, as /proc lists it; empty without one.
QString default_route_interface() {
  QFile routes(QStringLiteral("/proc/net/route"));
  if (!routes.open(QIODevice::ReadOnly)) return {};
  routes.readLine();
  while (!routes.atEnd()) {
    const QStringList fields = QString::fromLatin1(routes.readLine()).simplified().split(' ');
    if (fields.size() > 1 && fields[1] == QLatin1String("00000000")) return fields[0];
  }
  return {};
}

void walk_network_analyzer(Road& road) {
  open_page(road, kAnalyzer, QStringLiteral("Network Analyzer"));
  EXPECT_TRUE(road.waitFor(exactly(QStringLiteral("Click to turn on Real-time Monitoring"))));
  road.picture(QStringLiteral("network_analyzer"), QStringLiteral("1-monitoring"));
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Ping for games"))));
  road.picture(QStringLiteral("network_analyzer"), QStringLiteral("2-ping-for-games"));
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Tools"))));
  ASSERT_TRUE(road.waitFor(exactly(QStringLiteral("Choose your test"))));
  EXPECT_TRUE(road.waitFor(exactly(QStringLiteral("No MTR test run yet")), 5000));
  road.picture(QStringLiteral("network_analyzer"), QStringLiteral("3-tools"));
  run_tool(road, QStringLiteral("Ping"));
  // The interface bar names the interface the machine reaches the internet through.
  if (const QString device = default_route_interface(); !device.isEmpty()) {
    EXPECT_TRUE(road.waitFor(exactly(device), 5000))
        << "the tools do not name " << device.toStdString() << ":\n"
        << road.describe().toStdString();
  }
  run_tool(road, QStringLiteral("TCPing"));
  run_tool(road, QStringLiteral("MTR"));
  // The scanner runs against what the program already knows and comes to its end.
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Scanner")))) << road.describe().toStdString();
  // The button in the tab's header (the empty state's link says the same).
  ASSERT_TRUE(
      road.clickOn(Match{QStringLiteral("Run scanner"), true, kLabel, QRect(1000, 240, 440, 50)}))
      << road.describe().toStdString();
  ASSERT_TRUE(road.waitFor(exactly(QStringLiteral("Get ready to test your connection"))))
      << road.describe().toStdString();
  // The notice a tool's run ended with can still lie over the drawer's buttons.
  wait_tool_notices_gone(road);
  road.picture(QStringLiteral("network_analyzer"), QStringLiteral("4-scan-ready"));
  // The scan measures the bandwidth against the testbed's speed server, over a line of
  // 200 Mbit/s: as fast as loopback goes it would move tens of gigabytes in its 30 s.
  ASSERT_TRUE(road.testbed(QStringLiteral("speed/rate"), R"({"mbps":200})"));
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Ok, start test"))));
  ASSERT_TRUE(measure_bandwidth(road)) << road.describe().toStdString();
  road.picture(QStringLiteral("network_analyzer"), QStringLiteral("5-bandwidth"));
  // The finished scan offers its result for sharing over the tab, which now holds it.
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("View results"))));
  const auto share = road.waitFor(text(QStringLiteral("SHOW IT OFF")), 60000);
  road.picture(QStringLiteral("network_analyzer"), QStringLiteral("6-scan-share"));
  ASSERT_TRUE(share) << "the scan did not complete:\n" << road.describe().toStdString();
  // Its close glyph sits over the card's top right corner.
  ASSERT_TRUE(
      road.clickOn(Match{QString(QChar(0xf00d)), true, 0,
                         QRect(share->extents.left(), share->extents.top() - 120, 600, 120)}))
      << road.describe().toStdString();
  EXPECT_TRUE(road.waitGone(text(QStringLiteral("SHOW IT OFF"))));
  EXPECT_TRUE(road.waitFor(exactly(QStringLiteral("Last result"))))
      << road.describe().toStdString();
  EXPECT_TRUE(road.waitGone(exactly(QStringLiteral("No scanner run yet")), 0))
      << "the finished scan left the tab empty:\n"
      << road.describe().toStdString();
  road.picture(QStringLiteral("network_analyzer"), QStringLiteral("7-scan-results"));
}

void walk_boost(Road& road) {
  open_page(road, kBoost, QStringLiteral("PC boost"));
  EXPECT_TRUE(road.waitFor(exactly(QStringLiteral("System performance enhancements"))));
  road.picture(QStringLiteral("performance_boost"), QStringLiteral("1-tweaks"));
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("RAM cleaner"))));
  EXPECT_TRUE(road.waitGone(exactly(QStringLiteral("System performance enhancements"))));
  // The memory figures are read from the host.
  EXPECT_TRUE(road.waitFor(Match{QStringLiteral(" GB total"), false, kLabel, {}}))
      << road.describe().toStdString();
  road.picture(QStringLiteral("performance_boost"), QStringLiteral("2-ram"));
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("DNS Optimizer"))));
  road.picture(QStringLiteral("performance_boost"), QStringLiteral("3-dns"));
  expect_no_windows_words(road, "the DNS optimizer");
}

// The power button above the off state's title turns the shaper on. The scan has measured the
// bandwidth already, so it starts at once with limits from that measurement, and the routed game
// is among its running processes.
void walk_shaper(Road& road) {
  open_page(road, kShaper, QStringLiteral("Traffic shaper"));
  const auto title = settled(road, exactly(QStringLiteral("Click to turn on Traffic Shaper")));
  ASSERT_TRUE(title);
  road.picture(QStringLiteral("shaper"), QStringLiteral("1-off"));
  ASSERT_TRUE(
      road.clickOn(Match{QString(), false, kLabel,
                         QRect(title->centre().x() - 40, title->extents.top() - 100, 80, 95)}));
  EXPECT_TRUE(road.waitGone(exactly(QStringLiteral("Click to turn on Traffic Shaper"))))
      << road.describe().toStdString();
  EXPECT_FALSE(road.waitFor(exactly(QStringLiteral("Ok, start test")), 0))
      << "the shaper measures again what the scan measured";
  EXPECT_TRUE(road.waitFor(exactly(QStringLiteral("Turn off"))));
  EXPECT_TRUE(road.waitFor(exactly(QStringLiteral("Running processes"))));
  EXPECT_TRUE(
      road.waitFor(Match{QStringLiteral("Demo Arena"), true, kLabel, QRect(100, 450, 1340, 360)}))
      << "the routed game is not among the shaped processes:\n"
      << road.describe().toStdString();
  // The routed game is among the apps Velquor optimizes, not the other apps.
  EXPECT_TRUE(road.waitFor(exactly(QStringLiteral("Optimized")), 5000))
      << road.describe().toStdString();
  EXPECT_FALSE(road.waitFor(exactly(QStringLiteral("Other apps")), 0))
      << road.describe().toStdString();
  road.picture(QStringLiteral("shaper"), QStringLiteral("2-on"));
}

// The first switch under "Application behavior".
std::optional<Shown> behaviour_switch(Road& road) {
  const auto heading = settled(road, exactly(QStringLiteral("Application behavior")));
  if (!heading) return std::nullopt;
  return road.waitFor(Match{QString(), false, kCheckBox,
                            QRect(heading->extents.left(), heading->extents.bottom(), 200, 90)});
}

// The inbox holds the data set's two messages, in the order the service sent them, both unread;
// its own close button closes it.
void walk_inbox(Road& road) {
  ASSERT_TRUE(road.clickOn(Match{QString(QChar(kBell)), true, 0, QRect(900, 0, 200, 60)}))
      << road.describe().toStdString();
  ASSERT_TRUE(road.waitFor(exactly(QStringLiteral("Inbox")))) << road.describe().toStdString();
  const auto welcome = road.waitFor(exactly(QStringLiteral("Welcome to the testbed")));
  const auto cup = road.waitFor(exactly(QStringLiteral("Demo Arena Community Cup")));
  road.picture(QStringLiteral("inbox"), QStringLiteral("1-messages"));
  ASSERT_TRUE(cup && welcome) << road.describe().toStdString();
  EXPECT_LT(welcome->extents.top(), cup->extents.top()) << "the inbox reorders the messages";
  for (const Shown* message : {&*welcome, &*cup}) {
    EXPECT_TRUE(
        road.waitFor(Match{QStringLiteral("Unread"), true, kLabel,
                           QRect(message->extents.right(), message->extents.top() - 10, 600, 40)},
                     0))
        << message->name.toStdString() << " is not marked unread";
  }
  const auto mark_all = road.waitFor(exactly(QStringLiteral("Mark all as read")), 0);
  ASSERT_TRUE(mark_all);
  ASSERT_TRUE(road.clickOn(
      Match{QString(), false, kLabel, QRect(mark_all->extents.right() + 1, 0, 200, 60)}));
  EXPECT_TRUE(road.waitGone(exactly(QStringLiteral("Welcome to the testbed"))))
      << "the inbox does not close:\n"
      << road.describe().toStdString();
}

// The profile names the account; logging out from it returns to the login form.
void walk_profile_and_logout(Road& road) {
  open_page(road, kProfile, QStringLiteral("Profile"));
  EXPECT_TRUE(road.waitFor(text(demo_value("email")))) << road.describe().toStdString();
  road.picture(QStringLiteral("profile"), QStringLiteral("1-account"));
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Log Out"))));
  ASSERT_TRUE(road.waitFor(text(QStringLiteral("Are you sure you want to log out?"))))
      << road.describe().toStdString();
  road.picture(QStringLiteral("profile"), QStringLiteral("2-log-out"));
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Confirm"))));
  EXPECT_TRUE(road.waitFor(exactly(QStringLiteral("Forgot password?")), 60000))
      << "logging out did not return to the login form:\n"
      << road.describe().toStdString();
  road.picture(QStringLiteral("login"), QStringLiteral("3-after-log-out"));
}

// The form filled with the demo account and sent: the home page comes.
void log_in(Road& road) {
  const auto email = road.waitFor(role(kEntry));
  const auto password = road.waitFor(role(kPasswordText));
  ASSERT_TRUE(email && password) << road.describe().toStdString();
  fill(road, *email, demo_value("email"));
  fill(road, *password, demo_value("password"));
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Login"))));
  ASSERT_TRUE(road.waitFor(sidebar(kSettings), 60000)) << "the login did not reach the home page:\n"
                                                       << road.describe().toStdString();
}

int explore(const QStringList& steps) {
  Road road;
  QString error;
  if (!road.start(QString(), &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  QThread::msleep(3000);
  for (const QString& step : steps) {
    const QString verb = step.section(QLatin1Char(':'), 0, 0);
    const QString what = step.section(QLatin1Char(':'), 1);
    std::printf("== %s\n", qPrintable(step));
    if (verb == QLatin1String("glyph")) {
      // A side-bar entry by its icon's code point (hex).
      const QString glyph(QChar(what.toUShort(nullptr, 16)));
      if (!road.clickOn(Match{glyph, true, 0, QRect(0, 60, 80, 700)}, 10000))
        std::printf("   not shown\n");
    } else if (verb == QLatin1String("click")) {
      if (!road.clickOn(what, 10000)) std::printf("   not shown\n");
    } else if (verb == QLatin1String("at")) {
      road.click(QPoint(what.section(',', 0, 0).toInt(), what.section(',', 1, 1).toInt()));
    } else if (verb == QLatin1String("type")) {
      road.type(what);
    } else if (verb == QLatin1String("key")) {
      road.key(what);
    } else if (verb == QLatin1String("wait")) {
      if (!road.waitFor(what, 20000)) std::printf("   not shown\n");
    } else if (verb == QLatin1String("sleep")) {
      QThread::msleep(what.toInt());
    } else if (verb == QLatin1String("pic")) {
      road.picture(what.section('/', 0, 0), what.section('/', 1));
    } else if (verb == QLatin1String("login")) {
      walk_onboarding(road);
      walk_login(road);
    } else if (verb == QLatin1String("dump")) {
      std::printf("%s", qPrintable(road.describe()));
    }
    std::fflush(stdout);
  }
  road.stop();
  return 0;
}

TEST(RoadWalk, ANewUserWalksTheWholeRoad) {
  Road road;
  QString error;
  ASSERT_TRUE(road.start(QStringLiteral("OPTIMIZED"), &error)) << error.toStdString();
  walk_onboarding(road);
  ASSERT_FALSE(HasFatalFailure());
  walk_login(road);
  ASSERT_FALSE(HasFatalFailure());
  expect_one_pass_after_login(road);
  // A step that cannot go on leaves the window where the next one cannot start.
  for (void (*step)(Road&) : {walk_home, walk_library_and_game, walk_connections,
                              walk_network_analyzer, walk_boost, walk_shaper}) {
    step(road);
    ASSERT_FALSE(HasFatalFailure());
  }

  // General settings: a switch changed stays changed after a restart.
  open_page(road, kSettings, QStringLiteral("General Settings"));
  expect_no_windows_words(road, "the general settings");
  const auto before = behaviour_switch(road);
  ASSERT_TRUE(before) << road.describe().toStdString();
  road.click(*before);
  const auto after = behaviour_switch(road);
  ASSERT_TRUE(after);
  EXPECT_NE(after->checked, before->checked);
  road.picture(QStringLiteral("settings"), QStringLiteral("1-changed"));
  road.stop();
  ASSERT_TRUE(road.start(QString(), &error)) << error.toStdString();
  // Kept logged in, the program logs in again by itself and opens on its pages.
  ASSERT_TRUE(road.waitFor(sidebar(kSettings), 60000)) << "the kept login did not log in again:\n"
                                                       << road.describe().toStdString();
  EXPECT_FALSE(road.waitFor(exactly(QStringLiteral("Forgot password?")), 0));
  expect_one_pass_after_login(road);
  open_page(road, kSettings, QStringLiteral("General Settings"));
  const auto restarted = behaviour_switch(road);
  ASSERT_TRUE(restarted) << road.describe().toStdString();
  EXPECT_EQ(restarted->checked, after->checked) << "the change was lost across the restart";
  road.picture(QStringLiteral("settings"), QStringLiteral("2-after-restart"));

  walk_inbox(road);
  ASSERT_FALSE(HasFatalFailure());
  walk_profile_and_logout(road);
  road.stop();
}

// A new user who leaves the onboarding through "Create account" (no browser here: the program
// says that no browser was found and gives the page's address, and the login form lies behind),
// tries the sign-in with Google (which says the same, with the testbed's sign-in page), logs in on
// the form kept
// logged in and closes the program. A user who has logged in has done with the onboarding: the
// next start goes on to the home page with the kept login, and shows no onboarding page.
TEST(RoadWalk, ALoginAfterCreateAccountEndsTheOnboarding) {
  Road road;
  QString error;
  ASSERT_TRUE(road.start(QStringLiteral("OPTIMIZED"), &error)) << error.toStdString();
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Next"))));
  ASSERT_TRUE(road.waitFor(exactly(QStringLiteral("NEXT LEVEL!"))));
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Next"))));
  ASSERT_TRUE(road.waitFor(text(QStringLiteral("WHY DID YOU PICK US"))));
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Create account"))));
  const auto failed = road.waitFor(text(QStringLiteral("No web browser was found")));
  ASSERT_TRUE(failed) << road.describe().toStdString();
  EXPECT_TRUE(road.waitFor(text(QStringLiteral("Open this address in a browser by hand:")), 0));
  EXPECT_TRUE(road.waitFor(text(QStringLiteral("/register?utm_source=")), 0))
      << "the address to open by hand:\n"
      << road.describe().toStdString();
  road.picture(QStringLiteral("onboarding"), QStringLiteral("4-create-account-no-browser"));
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("OK"))));
  ASSERT_TRUE(road.waitGone(text(QStringLiteral("No web browser was found"))));
  ASSERT_TRUE(road.waitFor(exactly(QStringLiteral("Forgot password?"))))
      << road.describe().toStdString();

  // The sign-in with Google, likewise: its waiting dialog says that no browser opened and gives
  // the sign-in page's address, the testbed's own; Cancel ends it.
  const auto google = road.waitFor(exactly(QStringLiteral("Google")));
  ASSERT_TRUE(google) << road.describe().toStdString();
  // The round button stands above its name.
  road.click(QPoint(google->centre().x(), google->extents.top() - 20));
  ASSERT_TRUE(road.waitFor(text(QStringLiteral("Connecting your Google account"))))
      << road.describe().toStdString();
  EXPECT_TRUE(road.waitFor(text(QStringLiteral("No web browser was found")), 5000))
      << road.describe().toStdString();
  EXPECT_TRUE(road.waitFor(text(QStringLiteral("https://localhost:") + road.testbedWebPort() +
                                QStringLiteral("/oauth2/authorize?")),
                           0))
      << "the sign-in page to open by hand:\n"
      << road.describe().toStdString();
  road.picture(QStringLiteral("login"), QStringLiteral("4-google-no-browser"));
  ASSERT_TRUE(road.clickOn(exactly(QStringLiteral("Cancel"))));
  ASSERT_TRUE(road.waitGone(text(QStringLiteral("Connecting your Google account"))));
  log_in(road);
  ASSERT_FALSE(HasFatalFailure());
  road.stop();

  ASSERT_TRUE(road.start(QString(), &error)) << error.toStdString();
  const auto home = road.waitFor(sidebar(kSettings), 60000);
  road.picture(QStringLiteral("onboarding"), QStringLiteral("5-next-start-logged-in"));
  EXPECT_TRUE(home) << "the kept login did not reach the home page:\n"
                    << road.describe().toStdString();
  EXPECT_FALSE(road.waitFor(exactly(QStringLiteral("OPTIMIZED")), 0))
      << "the onboarding showed again";
  EXPECT_FALSE(road.waitFor(exactly(QStringLiteral("Forgot password?")), 0));
  road.stop();
}

}  // namespace
}  // namespace road_walk

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() > 1 && arguments[1] == QLatin1String("--explore")) {
    return road_walk::explore(arguments.mid(2));
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
