// The role numbers of the apps and community-server lists as QML reads them on the two filter
// types that pages create: every name of each list's enumeration, read from QML, has its number.
#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

#include "client/routing/community_servers_model.h"
#include "client/shell/apps_model.h"
#include "client/shell/register_qml_types.h"

namespace {

struct TypeCase {
  const char* module;  // the per-type module, named like its type
  QMetaEnum roles;
};

// A QML object whose properties read every role name on the type, and the type's sort role as
// a page sets it to the first name.
QByteArray reading_component(const TypeCase& type) {
  QByteArray qml = QByteArray("import QtQml\nimport ") + type.module + " 1.0\nQtObject {\n";
  for (int i = 0; i < type.roles.keyCount(); ++i) {
    qml += QByteArray("    property var r_") + type.roles.key(i) + ": " + type.module + "." +
           type.roles.key(i) + "\n";
  }
  qml += QByteArray("    property QtObject view: ") + type.module + " { sortRole: " + type.module +
         "." + type.roles.key(type.roles.keyCount() - 1) + " }\n}\n";
  return qml;
}

TEST(FilterModelRoles, EveryRoleNameReadsItsNumberOnTheFilterType) {
  register_shell_qml_types();
  const TypeCase cases[] = {
      {"AppsModel", QMetaEnum::fromType<AppsModel::ModelRoles>()},
      {"CommunityServersModel", QMetaEnum::fromType<CommunityServersModel::ModelRoles>()},
  };
  for (const TypeCase& type : cases) {
    SCOPED_TRACE(type.module);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(reading_component(type), QUrl("qrc:/shell_test/Roles.qml"));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    for (int i = 0; i < type.roles.keyCount(); ++i) {
      SCOPED_TRACE(type.roles.key(i));
      const QVariant value = object->property(QByteArray("r_") + type.roles.key(i));
      ASSERT_TRUE(value.isValid());
      EXPECT_EQ(value.toInt(), type.roles.value(i));
    }
    auto* view = qvariant_cast<QObject*>(object->property("view"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->property("sortRole").toInt(), type.roles.value(type.roles.keyCount() - 1));
  }
}

}  // namespace
