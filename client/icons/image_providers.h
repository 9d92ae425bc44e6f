#pragma once

#include "client/icons/app_icon_image_provider.h"
#include "client/icons/cached_image_provider.h"
#include "client/icons/colored_svg_image_provider.h"
#include "client/icons/icon_image_provider.h"
#include "client/icons/process_icon_image_provider.h"

class QQmlEngine;

// The image providers the program owns; the engine only gets wrappers. Members are created in
// declaration order and destroyed in reverse, which is the order the program needs.
struct ImageProviders {
  AppIconImageProvider appIcon;
  ProcessIconImageProvider processIcon;
  CachedImageProvider cache;
  IconImageProvider icon;
  ColoredSvgImageProvider coloredSvg;
};

// Adds "appicon", "processicon", "cache", "icon" and "coloredsvg" to the engine, each through a
// wrapper the engine owns; the providers must outlive the engine.
void add_image_providers(QQmlEngine& engine, ImageProviders& providers);
