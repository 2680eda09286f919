#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Render/Sprite.h"

namespace Zorvane {

/// The name and the icon to give an exported project. What is left out stays as it was exported.
class IAppSettings {
public:
    virtual ~IAppSettings() = default;

    virtual std::optional<std::string> AppName() const = 0;
    virtual std::optional<Engine::Texture2D> AppIcon() const = 0;
};

class AppSettings final : public IAppSettings {
public:
    static void Describe(Engine::TypeBuilder<AppSettings>& type);

    /// Whether a picture may be chosen as the icon. Only an editor can tell that one is uncompressed, so here just the
    /// choice of none passes.
    static bool UpdateAppIcon(const Engine::Texture2D* value, std::string& message);

    std::optional<std::string> AppName() const override { return _appName; }
    std::optional<Engine::Texture2D> AppIcon() const override;

private:
    std::optional<std::string> _appName;
    std::shared_ptr<Engine::Sprite> _appIcon;
};

/// The same for one locale.
class ILocalizationAppSettings {
public:
    virtual ~ILocalizationAppSettings() = default;

    virtual const std::string& Code() const = 0;
    virtual const IAppSettings& Settings() const = 0;
};

class LocalizationAppSettings final : public ILocalizationAppSettings {
public:
    static constexpr auto SupportedCodes =
        std::to_array<std::string_view>({"de", "en-CA", "en-GB", "en-US", "es-MX", "fil", "fr-CA", "fr-FR", "id", "ja",
                                         "ko", "pt-BR", "ru", "th", "vi"});

    static void Describe(Engine::TypeBuilder<LocalizationAppSettings>& type);

    const std::string& Code() const override { return _code; }
    const IAppSettings& Settings() const override { return _settings; }

private:
    std::string _code;
    AppSettings _settings;
};

}  // namespace Zorvane
