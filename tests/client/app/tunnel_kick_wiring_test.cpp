// The program's tunnel kick: made with the stored key (the default Ctrl+Shift+Q, stored as one
// combination, binds as it stands) and switch, and changed through the general settings.
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "client/app/client_context.h"
#include "client/app/command_line.h"
#include "client/app/settings_environment.h"
#include "client/app/shaper_wiring.h"
#include "client/platform/make_platform.h"
#include "client/platform/sim/sim_global_hot_keys.h"
#include "client/settings/disk_storage.h"
#include "client/shaper/vezuve_roru.h"
#include "tests/client/support/log_capture.h"

namespace {

TEST(AppTunnelKick, TheStoredDefaultKeyBindsAndTheSettingsChangeIt) {
  ScopedCapturedLog log;
  // Declared before the context, so it is destroyed after it: the storage opened below keeps its
  // files in this folder.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const char* args[1] = {"test"};
  CommandLineInterface options(1, args);
  ClientContext context(options, make_platform(PlatformKind::sim, {}));
  // The cast is unchecked and holds only because the platform was made with PlatformKind::sim.
  auto& keys = static_cast<SimGlobalHotKeys&>(*context.platform().global_hot_keys);

  ProgramTunnelKick kick(context, nullptr);
  kick.create();  // no settings yet: made, nothing bound
  ASSERT_NE(kick.feature(), nullptr);
  EXPECT_FALSE(kick.feature()->is_enabled());

  QString error;
  ASSERT_TRUE(context.open_storage(QDir(folder.path()), error)) << error.toStdString();
  context.storage()->tunnel_kick.is_enabled.set_value(true);
  // The same object is created a second time, now with storage open and the switch on, so the
  // stored key is bound. The switch has to be set before this call.
  kick.create();  // the next login
  ASSERT_EQ(keys.registered.size(), 1u);
  EXPECT_EQ(keys.registered.begin()->second.key, 0x51u);
  EXPECT_EQ(keys.registered.begin()->second.modifiers,
            GlobalHotKeys::kControl | GlobalHotKeys::kShift);

  ProgramSettingsEnvironment settings(context, nullptr);
  settings.set_tunnel_kick_key_sequence('K', 0x08000000);  // Alt+K
  ASSERT_EQ(keys.registered.size(), 1u);
  EXPECT_EQ(keys.registered.begin()->second.key, 0x51u) << "not wired yet";
  settings.setTunnelKick(&kick);
  // The same call as before the wiring, now with an effect. The size stays 1 because Alt+K
  // replaces Ctrl+Shift+Q; a leftover binding would make it 2.
  settings.set_tunnel_kick_key_sequence('K', 0x08000000);
  ASSERT_EQ(keys.registered.size(), 1u);
  EXPECT_EQ(keys.registered.begin()->second.key, static_cast<unsigned>('K'));
  EXPECT_EQ(keys.registered.begin()->second.modifiers, GlobalHotKeys::kAlt);
  // Switching off must release the key with the system, not just ignore its presses, so the
  // simulated table ends empty.
  settings.set_tunnel_kick_enabled(false);
  EXPECT_TRUE(keys.registered.empty());
}

}  // namespace
