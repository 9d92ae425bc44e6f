// The composition root of the fixture: it makes the cache, the panel's parts and the timer.
#include "client/cache/cache.h"

void compose() {
  auto* cache = new Cache([] { return false; });
  Panel::Parts parts;
  Timer timer;
}
