/*
 * Empties the caches used for drawing cars before asking the platform to take back free memory,
 * and drops unused rasters separately.
 */
#include "racing/race/housekeeping.h"

#include "cars/body/part.h"
#include "cars/paint/fitting.h"
#include "cars/paint/workspace.h"
#include "platform/memory.h"
#include "stage/render/raster_cache.h"

namespace racing {

void freeWorkingMemory() {
    cars::Surface::forgetReliefs();
    cars::forgetSharedArt();
    cars::Workspace::freeSpares();
    platform::returnFreeMemory();
}

void freeUnseenRasters() {
    stage::RasterCache::shared().dropUnused();
}

}  // namespace racing
