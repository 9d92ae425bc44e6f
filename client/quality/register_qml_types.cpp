#include "client/quality/register_qml_types.h"

#include "client/quality/connection_details.h"
#include "client/ui/qml_registration.h"

void register_quality_qml_types() {
  register_creatable_qml_type<ConnectionDetails>("ConnectionDetailsModel");
}
