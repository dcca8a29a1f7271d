/*
 * Logs a warning naming the output file on start and writes nothing.
 */
#include "foundation/SkeletonToPNG.h"

#include "engine/Log.h"

namespace Tallwick::Tools {

void SkeletonToPNG::Start() {
    engine::Log::Warning("SkeletonToPNG: no renderer in this build; " + outputFileName + " was not written");
}

}  // namespace Tallwick::Tools
