#include "client/netenv/game_page_network_interfaces_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <vector>

#include "client/netenv/network_environment.h"
#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"

namespace {

class MultiInternetOn : public NetworkEnvironment {
 public:
  bool isMultiInternetEnabled() const override { return on; }
  bool on = true;
};

std::shared_ptr<NetworkInterface> iface(int index, const char* name, bool enabled, bool online) {
  auto record = std::make_shared<NetworkInterface>();
  record->index = index;
  record->name = QString::fromLatin1(name);
  record->setMiEnabled(enabled);
  record->addresses.push_back({QHostAddress(QStringLiteral("10.0.0.%1").arg(index)), online});
  return record;
}

QStringList names(const GamePageNetworkInterfacesModel& model) {
  QStringList out;
  for (int row = 0; row < model.rowCount(); ++row) {
    out.append(model.data(model.index(row), GamePageNetworkInterfacesModel::kConnectionNameRole)
                   .toString());
  }
  return out;
}

TEST(GamePageNetworkInterfacesModel, AllThenTheEnabledOnlineInterfacesInMultiInternetOrder) {
  MultiInternetOn environment;
  NetworkInterfacesModel source(nullptr, &environment);
  // The source's own list is 5, 2, 3, 4; its multi-internet list is in index order (no metrics).
  source.setInterfaces({iface(5, "Wi-Fi", true, true), iface(2, "Ethernet", true, true),
                        iface(3, "Enabled offline", true, false),
                        iface(4, "Online not enabled", false, true)});
  GamePageNetworkInterfacesModel model(&source);
  EXPECT_EQ(names(model), (QStringList{"All", "Ethernet", "Wi-Fi"}));
  EXPECT_EQ(model.roleNames(),
            (QHash<int, QByteArray>{{GamePageNetworkInterfacesModel::kConnectionNameRole,
                                     QByteArrayLiteral("connectionName")}}));
  EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
  EXPECT_FALSE(model.data(model.index(3), GamePageNetworkInterfacesModel::kConnectionNameRole)
                   .isValid());

  ASSERT_NE(model.entryAt(0), nullptr);
  EXPECT_TRUE(std::holds_alternative<GamePageNetworkInterfacesModel::All>(*model.entryAt(0)));
  ASSERT_NE(model.entryAt(1), nullptr);
  EXPECT_EQ(std::get<std::weak_ptr<NetworkInterface>>(*model.entryAt(1)).lock()->index, 2);
  EXPECT_EQ(model.entryAt(-1), nullptr);
  EXPECT_EQ(model.entryAt(model.rowCount()), nullptr);
}

TEST(GamePageNetworkInterfacesModel, RefreshesWholeWhenTheMultiInternetListChanges) {
  MultiInternetOn environment;
  NetworkInterfacesModel source(nullptr, &environment);
  auto late = iface(3, "Late", true, false);
  auto wifi = iface(5, "Wi-Fi", true, true);
  source.setInterfaces({late, wifi});
  GamePageNetworkInterfacesModel model(&source);
  EXPECT_EQ(names(model), (QStringList{"All", "Wi-Fi"}));

  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  late->addresses.front().online = true;  // comes online: listed from the next refresh
  source.refreshModels();
  EXPECT_EQ(resets.size(), 1);
  EXPECT_EQ(names(model), (QStringList{"All", "Late", "Wi-Fi"}));

  // A row whose interface the source dropped stays until the next refresh, without a name.
  wifi.reset();
  source.setInterfaces({late});
  EXPECT_EQ(names(model), (QStringList{"All", "Late"}));

  environment.on = false;
  source.setInterfaces({late});
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_EQ(names(model), QStringList{"All"});
}

TEST(GamePageNetworkInterfacesModel, WithoutMultiInternetOnlyAll) {
  MultiInternetOn environment;
  environment.on = false;
  NetworkInterfacesModel source(nullptr, &environment);
  source.setInterfaces({iface(2, "Ethernet", true, true)});
  GamePageNetworkInterfacesModel model(&source);
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_EQ(names(model), QStringList{"All"});
}

}  // namespace
