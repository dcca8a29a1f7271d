#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"

class GamePlayResource;

// Built-in asset records (skeletons of plants, enemies, bosses, pots, the trash can and the
// heads-up widgets, and the sound clips) that the scene editor's asset lists would otherwise
// provide. Registers every skeleton with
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

    // Skeletons of heads-up widgets and slots, registered by Load under these names.
    static constexpr std::string_view SwitchSkeleton = "hud_switch";       // "on" / "off"
    static constexpr std::string_view SlotEffectSkeleton = "slot_effect";  // buy, cooldown, done...
    static constexpr std::string_view TimelineNodeSkeleton = "timeline_node";
    static constexpr std::string_view BossLabelSkeleton = "boss_label";
    static constexpr std::string_view BossWarningSkeleton = "boss_warning";
    static constexpr std::string_view CloudSkeleton = "chapter_cloud";
    static constexpr std::string_view LabChangeSkeleton = "lab_change";
    static constexpr std::string_view AdsBreakSkeleton = "ads_break";
    static constexpr std::string_view LabUpgradeSkeleton = "lab_upgrade";  // "start"
    static constexpr std::string_view MapItemSkeleton = "map_item";        // "idle", "off", "star"
    static constexpr std::string_view KeyBoxSkeleton = "key_box";          // "idle", "off", "open"
    static constexpr std::string_view MergeEffectSkeleton = "merge_effect";  // "animation"

    // The sound clips the game plays (empty when the resource is missing or broken).
    static std::vector<engine::AudioClip> AudioClips();
    static std::vector<engine::AudioClip> AudioClipsFromText(const std::string& text);
};
