#pragma once

#include "Runtime/Manager/Data/IDataManager.h"

namespace Zorvane {

/// Keeps the records in the engine's settings store.
class JsonDataManager final : public IDataManager {
public:
    static void Describe(Engine::TypeBuilder<JsonDataManager>& type);

    Engine::Task<> Initialize() override { return {}; }
    std::string GetText(std::string_view key) const override;
    void SetText(std::string_view key, std::string text) override;
};

}  // namespace Zorvane
