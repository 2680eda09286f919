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
    void ReadText(std::string_view key, const std::function<void(std::string_view)>& read) const override;
    void MoveText(std::string_view from, std::string_view to) override;
};

}  // namespace Zorvane
