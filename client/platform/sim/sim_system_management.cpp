#include "client/platform/sim/sim_system_management.h"

#include <stdexcept>

namespace {

class SimConnection : public ManagementConnection {
 public:
  SimConnection(SimSystemManagement& owner, QString name_space)
      : owner_(owner), namespace_(std::move(name_space)) {}

  std::vector<QVariantMap> query(const QString& wql) override {
    if (owner_.on_query) owner_.on_query(wql);
    ManagementQuery parsed;
    // WBEM_E_INVALID_QUERY (0x80041017) and WBEM_E_INVALID_CLASS (0x80041010).
    if (!parse_management_query(wql, &parsed)) {
      throw std::runtime_error("IWbemServices::ExecQuery() returned error -2147217385");
    }
    const auto classes = owner_.namespaces.value(namespace_);
    if (!classes.contains(parsed.class_name)) {
      throw std::runtime_error("IWbemServices::ExecQuery() returned error -2147217392");
    }
    return select_management_objects(parsed, classes.value(parsed.class_name));
  }

  QStringList property_names(const QString& class_name) override {
    const auto classes = owner_.namespaces.value(namespace_);
    if (!classes.contains(class_name)) {
      throw std::runtime_error("IWbemServices::GetObject() failed with error -2147217392");
    }
    QStringList names;
    for (const QVariantMap& object : classes.value(class_name)) {
      for (auto it = object.begin(); it != object.end(); ++it) {
        if (!names.contains(it.key())) names << it.key();
      }
    }
    return names;
  }

  unsigned execute_method(const QString& class_name, const QString& object_path,
                          const QString& method) override {
    const auto classes = owner_.namespaces.value(namespace_);
    if (!classes.contains(class_name)) throw std::runtime_error("Cannot get an object: 0x80041010");
    if (method != QLatin1String("Enable") && method != QLatin1String("Disable")) {
      throw std::runtime_error("Cannot get a method: 0x80041055");
    }
    owner_.method_calls << class_name + QLatin1Char(' ') + object_path + QLatin1Char(' ') + method;
    // The path names the object by its key: Class.Key="value".
    bool found = false;
    for (const QVariantMap& object : classes.value(class_name)) {
      for (auto it = object.begin(); it != object.end() && !found; ++it) {
        const QString path = class_name + QLatin1Char('.') + it.key() + QStringLiteral("=\"") +
                             it.value()
                                 .toString()
                                 .replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                                 .replace(QLatin1Char('"'), QLatin1String("\\\"")) +
                             QLatin1Char('"');
        found = path == object_path;
      }
    }
    if (!found) throw std::runtime_error("Cannot execute method: 0x80041002");
    return owner_.method_return_value;
  }

 private:
  SimSystemManagement& owner_;
  QString namespace_;
};

}  // namespace

SimSystemManagement::SimSystemManagement() {
  QMap<QString, Objects> cimv2;
  cimv2.insert(QStringLiteral("Win32_NetworkAdapter"),
               Objects{QVariantMap{{"DeviceID", "1"},
                                   {"ProductName", "Simulated Ethernet Adapter"},
                                   {"MACAddress", "02:00:00:00:00:01"},
                                   {"PhysicalAdapter", true}},
                       QVariantMap{{"DeviceID", "2"},
                                   {"ProductName", "Simulated Tunnel Adapter"},
                                   {"MACAddress", QVariant()},
                                   {"PhysicalAdapter", false}}});
  cimv2.insert(QStringLiteral("Win32_Processor"),
               Objects{QVariantMap{{"Name", "Simulated CPU"},
                                   {"NumberOfCores", 4},
                                   {"NumberOfLogicalProcessors", 8},
                                   {"ProcessorId", "BFEBFBFF000906EA"}}});
  namespaces.insert(QStringLiteral("ROOT\\CIMV2"), cimv2);
  set_healthy(true);
}

void SimSystemManagement::set_healthy(bool healthy) {
  Objects rows;
  if (healthy) {
    rows.push_back(
        QVariantMap{{"GroupComponent", "\\\\SIM\\root\\cimv2:Win32_LogicalDisk.DeviceID=\"C:\""},
                    {"PartComponent", "\\\\SIM\\root\\cimv2:Win32_Directory.Name=\"C:\\\\\""}});
  }
  namespaces[QStringLiteral("ROOT\\CIMV2")][QStringLiteral("Win32_LogicalDiskRootDirectory")] =
      rows;
}

std::unique_ptr<ManagementConnection> SimSystemManagement::connect(const QString& name_space) {
  if (!connect_error.isEmpty()) throw std::runtime_error(connect_error.toStdString());
  if (!namespaces.contains(name_space)) {
    throw std::runtime_error("IWbemLocator::ConnectServer() returned error 0x8004100E");
  }
  return std::make_unique<SimConnection>(*this, name_space);
}

bool SimSystemManagement::ask_yes_no(const QString& caption, const QString& text, bool) {
  questions << caption + QStringLiteral(": ") + text;
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

void SimSystemManagement::show_error_box(const QString& caption, const QString& text) {
  error_boxes << caption + QStringLiteral(": ") + text;
}

bool SimSystemManagement::remove_tree(const QString& path, QString* error) {
  removed << path;
  if (removals.empty()) return true;
  const bool ok = removals.front();
  removals.pop_front();
  if (!ok && error) *error = QStringLiteral("The folder is in use");
  return ok;
}

bool SimSystemManagement::reboot_for_repair(QString* error) {
  ++reboots;
  if (!reboot_accepted && error) *error = QStringLiteral("Returned code 0");
  return reboot_accepted;
}
