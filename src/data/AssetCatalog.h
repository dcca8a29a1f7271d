#pragma once
#include <string>
#include <string_view>

class GamePlayResource;

// Built-in asset records (skeletons of plants, enemies, bosses, pots and the trash can) that the
// scene editor's asset lists would otherwise provide. Registers every skeleton with
// engine::SkeletonDataRegistry and fills the holder's plantList, enermyList, bossList and
// SkeDataAssetsPot. Call before the holder wakes (it builds its lookups from these lists then).
// Kept apart from Json/, which holds only configuration keys.
class AssetCatalog {
public:
    static constexpr std::string_view ResourceName = "Catalog/asset_catalog";
    static constexpr std::string_view TrashSkeleton = "trash_can";

    // Reads the built-in resource. A missing or broken resource logs one error and leaves the
    // lists as they were; false then.
    static bool Load(GamePlayResource& res);
    // Same from a text (used by Load; for tests).
    static bool LoadText(const std::string& text, GamePlayResource& res);
};
