#pragma once

#include <QCoreApplication>

#include "client/app/velquor_app.h"

// The application object the tests of this folder run in (app_test_main.cpp makes it).
inline VelquorApp* test_application() {
  return qobject_cast<VelquorApp*>(QCoreApplication::instance());
}
