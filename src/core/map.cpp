/*
 * Destroying a backdrop disposes its file, using `existing()` so that a load manager already gone
 * is not created again.
 */
#include "core/map.h"

#include "core/load_manager.h"

namespace talvero {

Map::~Map() {
    if (LoadManager* loader = LoadManager::existing()) loader->disposeByUrl(url());
}

}  // namespace talvero
