#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <vector>

// One connection to a namespace of the system's management service: queries in its query
// language ("SELECT a,b FROM Class WHERE Prop=value") and methods of its objects.
class ManagementConnection {
 public:
  virtual ~ManagementConnection() = default;

  // The objects a query returns, each as its properties by name (a null property is present
  // with an invalid value). Throws std::runtime_error with the decimal error code when the
  // query is refused.
  virtual std::vector<QVariantMap> query(const QString& wql) = 0;
  // The non-system property names of a class. Throws std::runtime_error with the decimal error
  // code when the class cannot be read.
  virtual QStringList property_names(const QString& class_name) = 0;
  // Calls a method (no input parameters) of the object at `object_path` of class `class_name`;
  // the method's own return value. Throws std::runtime_error naming the failed step and the
  // error code ("Cannot get an object: ", "Cannot get a method: ", "Cannot execute method: ").
  virtual unsigned execute_method(const QString& class_name, const QString& object_path,
                                  const QString& method) = 0;
};

// The system's management service and the few system facilities its repair needs.
class SystemManagement {
 public:
  virtual ~SystemManagement() = default;

  // Connects to a namespace ("ROOT\CIMV2"); throws std::runtime_error with the reason.
  virtual std::unique_ptr<ManagementConnection> connect(const QString& name_space) = 0;

  // The system folder; empty when it cannot be read.
  virtual QString system_directory() = 0;
  // The system's own folder (the one that holds the system folder); empty when unknown.
  virtual QString windows_directory() = 0;

  // A yes/no question in a message box of the system (the program's windows do not exist yet);
  // true for yes. False where no box can be shown.
  virtual bool ask_yes_no(const QString& caption, const QString& text, bool warning) = 0;
  virtual void show_error_box(const QString& caption, const QString& text) = 0;
  // Removes a folder and everything in it; the reason in `error` on failure.
  virtual bool remove_tree(const QString& path, QString* error) = 0;
  // Asks the system to restart for the repair; false with the reason when it refuses.
  virtual bool reboot_for_repair(QString* error) = 0;
};

// The parts of a simple query: "SELECT <columns or *> FROM <class> [WHERE <property>=<value>]".
struct ManagementQuery {
  QStringList columns;  // empty for "*" and for an empty select list
  QString class_name;
  QString where_property;
  QString where_value;  // quotes removed
  // "WHERE property IS NOT NULL": objects that carry a value for the property.
  bool where_not_null = false;
};

// Parses the query; false for anything else (the answer of a malformed query).
bool parse_management_query(const QString& wql, ManagementQuery* query);

// The objects of `objects` that the query selects, with only its columns when it names any.
std::vector<QVariantMap> select_management_objects(const ManagementQuery& query,
                                                   const std::vector<QVariantMap>& objects);
