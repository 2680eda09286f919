/*
 * Holds the optional name and icon chosen for an export, registered by field name, and draws the
 * icon as a texture on request.
 */
#include "Editor/Project/AppSettings.h"

#include "Engine/Content/Codec.h"

using namespace Engine;

namespace Zorvane {

void AppSettings::Describe(TypeBuilder<AppSettings>& type) {
    type.Base<IAppSettings>().Field("_appName", &AppSettings::_appName).Field("_appIcon", &AppSettings::_appIcon);
}

bool AppSettings::UpdateAppIcon(const Texture2D* value, std::string& message) {
    message = value ? "Texture compression must be None" : "";
    return value == nullptr;
}

// Each call draws the sprite anew; without one the result is empty, which means the exported icon
// stays.
std::optional<Texture2D> AppSettings::AppIcon() const {
    return _appIcon ? std::optional(_appIcon->Rasterize(_appIcon->SizeAt(1))) : std::nullopt;
}

void LocalizationAppSettings::Describe(TypeBuilder<LocalizationAppSettings>& type) {
    type.Base<ILocalizationAppSettings>()
        .Field("_code", &LocalizationAppSettings::_code)
        .Field("_settings", &LocalizationAppSettings::_settings);
}

}  // namespace Zorvane
