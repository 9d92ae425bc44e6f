#include "client/icons/image_providers.h"

#include <QQmlEngine>

#include "client/ui/async_image_provider_wrapper.h"
#include "client/ui/image_provider_wrapper.h"

void add_image_providers(QQmlEngine& engine, ImageProviders& providers) {
  engine.addImageProvider(QStringLiteral("appicon"), new ImageProviderWrapper(&providers.appIcon));
  engine.addImageProvider(QStringLiteral("processicon"),
                          new ImageProviderWrapper(&providers.processIcon));
  // The only provider registered through the asynchronous wrapper.
  engine.addImageProvider(QStringLiteral("cache"), new AsyncImageProviderWrapper(&providers.cache));
  engine.addImageProvider(QStringLiteral("icon"), new ImageProviderWrapper(&providers.icon));
  engine.addImageProvider(QStringLiteral("coloredsvg"),
                          new ImageProviderWrapper(&providers.coloredSvg));
}
