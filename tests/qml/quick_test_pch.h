// The precompiled header of the Quick Test runners and their support sources: the areas' shared
// header, the Qt classes the runners and their helpers use most (Core, Gui, Widgets, Network, Qml,
// Quick) and the core of Boost.Asio, compiled once and reused by every runner. A runner's own
// source is small, and without it each spent seconds parsing these headers. Not Qt Test's headers:
// they read QT_TESTCASE_BUILDDIR, which differs from folder to folder. Only headers that never
// change with the project's own code belong here.
#pragma once

#include "client/pch.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostAddress>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>
#include <QtQml/qqmlextensionplugin.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
