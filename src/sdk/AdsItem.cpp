#include "sdk/AdsItem.h"

#include "engine/FileUtil.h"
#include "sdk/AdsFolder.h"

namespace Rova::Models {

bool AdsItem::IsAdsAvaiable() const {
    auto file = Ads::AdsFolder::FileName(name);
    return file && engine::FileUtil::Exists(Ads::AdsFolder::Path() + "/" + *file);
}

}  // namespace Rova::Models
