#include <QCoreApplication>

#include "client/app/qml_setup.h"

namespace {

// The program's registrations, as start-up makes them before the engine exists.
void register_for_test() { register_program_qml_types(); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(register_for_test)
