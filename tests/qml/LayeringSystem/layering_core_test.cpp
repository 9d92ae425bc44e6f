// The native layering core: registry, managers and entries, including the operations QML cannot
// reach (registerEntry, unregisterEntry, registerManager, unregisterManager).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <memory>

#include "layer_entry.h"
#include "layer_manager.h"
#include "layer_registry.h"
#include "layers.h"

namespace {

// Global because a Qt message handler is a plain function and can't reach the fixture. Each test
// starts with it empty.
QStringList g_warnings;

// Keeps warnings and swallows the other message types, since nothing is forwarded to the previous
// handler.
void recordMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg) g_warnings.append(message);
}

class LayeringCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_warnings.clear();
    previous_ = qInstallMessageHandler(&recordMessage);
  }
  // The locals of a test body die before this runs, so warnings from their destructors still go to
  // recordMessage, though too late for that test's expectations.
  void TearDown() override { qInstallMessageHandler(previous_); }

  static void processEvents() { QCoreApplication::processEvents(); }

  // An active manager entered in the registry under `layer`.
  static std::unique_ptr<LayerManager> enteredManager(const QString& layer) {
    // Name and activation come first, then one pass of the event loop; callers rely on the manager
    // being in the registry on return.
    auto manager = std::make_unique<LayerManager>();
    manager->setLayerName(layer);
    manager->setActive(true);
    processEvents();
    return manager;
  }

  // The entry comes back unregistered: registration waits for the next event pass, so callers can
  // attach spies first or destroy the entry while it is still pending.
  static std::unique_ptr<LayerEntry> entry(const QString& name, const QString& layer) {
    auto entry = std::make_unique<LayerEntry>();
    entry->setName(name);
    entry->setLayer(layer);
    return entry;
  }

  QtMessageHandler previous_ = nullptr;
};

TEST_F(LayeringCoreTest, LayersConstants) {
  EXPECT_EQ(Layers::instance()->snackbar(), QStringLiteral("snackbar"));
  ASSERT_NE(Layers::instance()->snackbarPriority(), nullptr);
  EXPECT_EQ(Layers::instance()->snackbarPriority()->parent(), Layers::instance());
  EXPECT_EQ(Layers::instance()->snackbarPriority()->normal(), 0);
  // The QML factories hand out the same objects as instance(), even without an engine, so QML and
  // C++ share one state.
  EXPECT_EQ(Layers::create(nullptr, nullptr), Layers::instance());
  EXPECT_EQ(LayerRegistry::create(nullptr, nullptr), LayerRegistry::instance());
}

TEST_F(LayeringCoreTest, RegistryKeepsFirstManagerAndRemovesByName) {
  LayerRegistry* registry = LayerRegistry::instance();
  LayerManager first;
  LayerManager second;
  first.setLayerName(QStringLiteral("core-registry"));
  second.setLayerName(QStringLiteral("core-registry"));

  EXPECT_TRUE(registry->registerManager(&first));
  EXPECT_FALSE(registry->registerManager(&second));
  EXPECT_THAT(g_warnings, ::testing::Contains(QStringLiteral(
                              "LayerRegistry: duplicate layer name \"core-registry\" - ignoring")));
  EXPECT_EQ(registry->manager(QStringLiteral("core-registry")), &first);
  // Lookup is case-sensitive.
  EXPECT_EQ(registry->manager(QStringLiteral("Core-Registry")), nullptr);

  // Removal goes by name, whichever manager asks.
  EXPECT_TRUE(registry->unregisterManager(&second));
  // The call through `second` has already removed the record that belonged to `first`, so there is
  // nothing left under this name and the result is false.
  EXPECT_FALSE(registry->unregisterManager(&first));
  EXPECT_EQ(registry->manager(QStringLiteral("core-registry")), nullptr);
}

TEST_F(LayeringCoreTest, DeadManagerStillHoldsItsName) {
  LayerRegistry* registry = LayerRegistry::instance();
  auto dead = std::make_unique<LayerManager>();
  dead->setLayerName(QStringLiteral("core-dead"));
  ASSERT_TRUE(registry->registerManager(dead.get()));
  // Entered directly, so the manager does not know it is entered and leaves a stale record.
  dead.reset();
  // A lookup gives null for a destroyed manager instead of a dangling pointer, yet the name stays
  // taken: `next` is refused below until the stale record has been removed by name.
  EXPECT_EQ(registry->manager(QStringLiteral("core-dead")), nullptr);

  LayerManager next;
  next.setLayerName(QStringLiteral("core-dead"));
  EXPECT_FALSE(registry->registerManager(&next));
  EXPECT_TRUE(registry->unregisterManager(&next));
  EXPECT_TRUE(registry->registerManager(&next));
  // The registry outlives the test while `next` is on the stack, so its record has to be taken out
  // by hand.
  EXPECT_TRUE(registry->unregisterManager(&next));
}

// Ids start at 1 and rise by one for each accepted entry. A null or repeated entry uses up no
// number: null, a, b, a gives InvalidId, 1, 2, 1, and the next new entry gets 3.
TEST_F(LayeringCoreTest, RegisterEntryHandsOutIdsOnceAndRefusesNullOrDuplicates) {
  LayerManager manager;
  LayerEntry a;
  LayerEntry b;
  a.setName(QStringLiteral("a"));

  EXPECT_EQ(manager.registerEntry(nullptr), LayerEntry::InvalidId);
  EXPECT_EQ(manager.registerEntry(&a), 1);
  EXPECT_EQ(manager.registerEntry(&b), 2);
  EXPECT_EQ(manager.registerEntry(&a), 1);
  // Comparing the whole list also shows that `b`, which has no name, was registered without a
  // warning.
  EXPECT_EQ(g_warnings, QStringList({QStringLiteral("LayerManager::registerEntry: null entry"),
                                     QStringLiteral("LayerManager::registerEntry: entry \"a\" is "
                                                    "already registered with id 1")}));

  g_warnings.clear();
  manager.unregisterEntry(&a);
  manager.unregisterEntry(&b);
  EXPECT_TRUE(g_warnings.isEmpty());
  EXPECT_EQ(manager.entry(QStringLiteral("a")), nullptr);
  manager.unregisterEntry(&a);
  manager.unregisterEntry(nullptr);
  EXPECT_EQ(g_warnings,
            QStringList({QStringLiteral("LayerManager::unregisterEntry: entry \"a\" not found"),
                         QStringLiteral("LayerManager::unregisterEntry: null entry")}));

  // The counter never goes back.
  LayerEntry c;
  // With both entries gone the manager is empty, but 1 and 2 are not handed out again.
  EXPECT_EQ(manager.registerEntry(&c), 3);
}

TEST_F(LayeringCoreTest, EntryRegistersOneTurnLaterAndUnregistersOnDestruction) {
  auto manager = enteredManager(QStringLiteral("core-life"));
  ASSERT_TRUE(manager->registered());

  auto first = entry(QStringLiteral("first"), QStringLiteral("core-life"));
  // The spy is attached after the layer is set and still sees the signal, because registration
  // waits for the event loop.
  QSignalSpy registeredSpy(first.get(), &LayerEntry::registeredChanged);
  EXPECT_FALSE(first->registered());
  processEvents();
  EXPECT_EQ(registeredSpy.count(), 1);
  EXPECT_EQ(first->registeredId(), 1);
  EXPECT_EQ(manager->entry(QStringLiteral("first")), first.get());

  // Destruction unregisters at once: the lookup that follows finds nothing although no events were
  // processed in between.
  first.reset();
  EXPECT_EQ(manager->entry(QStringLiteral("first")), nullptr);
  EXPECT_TRUE(g_warnings.isEmpty());
  // The destroyed entry's record is gone: registering anew does not report a duplicate.
  auto second = entry(QStringLiteral("second"), QStringLiteral("core-life"));
  processEvents();
  // The id is 2, not 1, because a freed id is not reused.
  EXPECT_EQ(second->registeredId(), 2);
  EXPECT_TRUE(g_warnings.isEmpty());
}

// An entry finds its manager by layer name when it acts, not through the manager that registered
// it. So `orphan` keeps id 1 after its manager dies, show() warns while the layer has no manager,
// and it reaches `next` as soon as one is there.
TEST_F(LayeringCoreTest, EntryOutlivingItsManagerKeepsItsIdAndWarnsTheNextManager) {
  auto manager = enteredManager(QStringLiteral("core-gone"));
  auto orphan = entry(QStringLiteral("orphan"), QStringLiteral("core-gone"));
  processEvents();
  ASSERT_EQ(orphan->registeredId(), 1);

  manager.reset();
  EXPECT_EQ(LayerRegistry::instance()->manager(QStringLiteral("core-gone")), nullptr);
  EXPECT_TRUE(orphan->registered());
  EXPECT_EQ(orphan->registeredId(), 1);

  orphan->show();
  EXPECT_THAT(g_warnings, ::testing::Contains(QStringLiteral(
                              "LayerEntry::show: no active manager for layer \"core-gone\"")));

  auto next = enteredManager(QStringLiteral("core-gone"));
  QSignalSpy showSpy(next.get(), &LayerManager::showRequested);
  // `next` never registered this entry but passes its request on all the same. The priority 7
  // arrives as the second argument of the signal.
  orphan->show(7);
  ASSERT_EQ(showSpy.count(), 1);
  EXPECT_EQ(showSpy.at(0).at(1).toInt(), 7);

  // Drops the show() warning so that the exact comparison below sees just what the destructor
  // causes.
  g_warnings.clear();
  // The entry still counts as registered, so on destruction it asks the layer's current manager to
  // remove it, and that manager doesn't know it.
  orphan.reset();
  EXPECT_EQ(
      g_warnings,
      QStringList(QStringLiteral("LayerManager::unregisterEntry: entry \"orphan\" not found")));
}

// The entry dies before the event pass that would register it. Its pending registration must
// neither touch the dead object nor use up an id: `survivor` gets 1, where a late registration of
// `doomed` would have made it 2.
TEST_F(LayeringCoreTest, PendingRegistrationIsDroppedWithItsEntry) {
  auto manager = enteredManager(QStringLiteral("core-dropped"));
  auto doomed = entry(QStringLiteral("doomed"), QStringLiteral("core-dropped"));
  doomed.reset();
  processEvents();
  auto survivor = entry(QStringLiteral("survivor"), QStringLiteral("core-dropped"));
  processEvents();
  EXPECT_EQ(survivor->registeredId(), 1);
  EXPECT_TRUE(g_warnings.isEmpty());
}

// The entry need not be registered with the manager for its state to be set.
TEST_F(LayeringCoreTest, SetEntryStateStoresAnyValueOnChangeOnly) {
  LayerManager manager;
  LayerEntry e;
  QSignalSpy spy(&e, &LayerEntry::stateChanged);
  // A new entry is already Idle, so this changes nothing and emits nothing. The two later changes,
  // to Visible and to 42, make up the count of 2.
  manager.setEntryState(&e, LayerEntry::State::Idle);
  EXPECT_EQ(spy.count(), 0);
  manager.setEntryState(&e, LayerEntry::State::Visible);
  EXPECT_EQ(e.state(), LayerEntry::State::Visible);
  // The value isn't checked against the enumerators; 42 is stored as it is.
  manager.setEntryState(&e, static_cast<LayerEntry::State>(42));
  EXPECT_EQ(static_cast<int>(e.state()), 42);
  EXPECT_EQ(spy.count(), 2);
  // Null is ignored silently here, whereas registerEntry and unregisterEntry warn about it.
  manager.setEntryState(nullptr, LayerEntry::State::Closed);
  EXPECT_TRUE(g_warnings.isEmpty());
}

}  // namespace

int main(int argc, char** argv) {
  // The manager is a Qt Quick item; no window is ever shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform plugin is chosen while this object is built, so the variable must be set before
  // it. The tests need the object too, as their deferred registrations run through its event
  // processing.
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
