/*
 * Reads the settings resource into a record and indexes its ad units by name. The lookups search
 * these maps, not the lists, so a change to a list is seen only after LoadDict has run again.
 */
#include "sdk/RovaSettings.h"

#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace Rova::Core {

std::shared_ptr<RovaSettings> RovaSettings::LoadSettings() {
    auto text = engine::Resources::TryLoadText("RovaSettings");
    if (!text) return nullptr;
    auto settings = std::make_shared<RovaSettings>();
    // A record that fails to read is dropped whole, so callers do not get half-filled settings.
    if (!engine::JsonUtil::FromText(*text, *settings, "RovaSettings")) return nullptr;
    // Fields covers the lists but not the maps, so without this call the lookups would find
    // nothing.
    settings->LoadDict();
    return settings;
}

void RovaSettings::LoadDict() {
    // Cleared first, or names since removed from the lists would survive a rebuild.
    dictAndroidMaxUnitIds.clear();
    dictIOSMaxUnitIds.clear();
    dictAndroidAdmobUnitIds.clear();
    dictIOSAdmobUnitIds.clear();
    for (const auto& u : androidMAXUnitIds) dictAndroidMaxUnitIds[u.adName] = u;
    for (const auto& u : iosMAXUnitIds) dictIOSMaxUnitIds[u.adName] = u;
    for (const auto& u : androidAdmobUnitIds) dictAndroidAdmobUnitIds[u.adName] = u;
    for (const auto& u : iosAdmobUnitIds) dictIOSAdmobUnitIds[u.adName] = u;
}

std::optional<RovaSettings::MAXAdUnit> RovaSettings::GetMAXAdUnit(const std::string& name) const {
    auto it = dictAndroidMaxUnitIds.find(name);
    if (it == dictAndroidMaxUnitIds.end()) {
        engine::Log::Error("Not found MaxAdUnit with name: '" + name + "'");
        return std::nullopt;
    }
    // The caller gets a copy; changing it leaves the settings as they are.
    return it->second;
}

std::optional<RovaSettings::AdmobAdUnit> RovaSettings::GetAdmobAdUnit(const std::string& name) const {
    auto it = dictAndroidAdmobUnitIds.find(name);
    if (it == dictAndroidAdmobUnitIds.end()) {
        engine::Log::Error("Not found AdmobAdUnit with name: '" + name + "'");
        return std::nullopt;
    }
    return it->second;
}

}  // namespace Rova::Core
