// The precompiled header of the program's tests: the areas' shared header, GoogleTest, the Qt
// classes the tests use most (not Qt Test's: their headers read QT_TESTCASE_BUILDDIR, which
// differs from folder to folder) and the core of Boost.Asio, compiled once and reused by every test
// executable of the program. Only headers that never change with the project's own code belong
// here.
#pragma once

#include "client/pch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <set>
#include <stdexcept>
#include <thread>
#include <variant>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
