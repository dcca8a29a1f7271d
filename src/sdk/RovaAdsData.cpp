/*
 * Asks the disk on each call, so a creative deleted after its download counts as missing.
 */
#include "sdk/RovaAdsData.h"

#include "engine/FileUtil.h"

namespace Rova::Models {

bool RovaAdsData::IsAdsAvaiable() const { return !filePath.empty() && engine::FileUtil::Exists(filePath); }

}  // namespace Rova::Models
