#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Scene/SceneObject.h"

namespace App {

class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;

    /// The template with that key. A missing key is logged, and answers null.
    virtual Engine::Ref<Engine::SceneObject> Get(std::string_view key) const = 0;
};

}  // namespace App

/// The templates that level code asks for by key: the status bars, and effects that levels share.
class ObjectFactory final : public Engine::Asset, public App::IObjectFactory {
public:
    struct ObjectInfo {
        static void Describe(Engine::TypeBuilder<ObjectInfo>& type);

        int index = 0;  ///< Its place in the list, from 0.
        std::string key;
        Engine::Ref<Engine::SceneObject> objectTemplate;
    };

    static void Describe(Engine::TypeBuilder<ObjectFactory>& type);

    const std::vector<ObjectInfo>& ObjectInfos() const { return _objectInfos; }
    Engine::Ref<Engine::SceneObject> Get(std::string_view key) const override;

    /// Registers it, in place of any other.
    void Provide();

    /// For designers: names every entry after its template.
    void UpdateKey();

private:
    void OnEnabled() override;
    void CheckEntries();

    std::vector<ObjectInfo> _objectInfos;
};
