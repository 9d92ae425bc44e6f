// The headers that the C++ qmlcachegen writes for every QML and JavaScript file includes: compiled
// once for a QML module's target (vq_qml_cache_build_settings in cmake/VelquorBuildSpeed.cmake)
// instead of once a file, where they took about half of each file's compile time.
#pragma once

#include <QtCore/qdatetime.h>
#include <QtCore/qobject.h>
#include <QtCore/qstring.h>
#include <QtCore/qstringlist.h>
#include <QtCore/qurl.h>
#include <QtCore/qvariant.h>
#include <QtQml/qjsengine.h>
#include <QtQml/qjsprimitivevalue.h>
#include <QtQml/qjsvalue.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/qqmlprivate.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include <qalgorithms.h>
#include <qrandom.h>
