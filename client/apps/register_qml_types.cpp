#include "client/apps/register_qml_types.h"

#include "client/apps/apps_filter_model.h"
#include "client/ui/qml_registration.h"

void register_apps_qml_types() { register_creatable_qml_type<AppsFilterModel>("AppsModel"); }
