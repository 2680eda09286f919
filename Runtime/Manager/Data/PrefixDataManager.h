#pragma once

#include <memory>

#include "Runtime/Manager/Data/IDataManager.h"

namespace Zorvane {

/// Puts a fixed prefix before every key.
class PrefixDataManager final : public IDataManager {
public:
    static void Describe(Engine::TypeBuilder<PrefixDataManager>& type) { type.Base<IDataManager>(); }

    PrefixDataManager(std::shared_ptr<IDataManager> dataManager, std::string prefix)
        : _dataManager(std::move(dataManager)), _prefix(std::move(prefix)) {}

    Engine::Task<> Initialize() override { return _dataManager->Initialize(); }
    std::string GetText(std::string_view key) const override { return _dataManager->GetText(Prefixed(key)); }
    void SetText(std::string_view key, std::string text) override {
        _dataManager->SetText(Prefixed(key), std::move(text));
    }
    void ReadText(std::string_view key, const std::function<void(std::string_view)>& read) const override {
        _dataManager->ReadText(Prefixed(key), read);
    }
    void MoveText(std::string_view from, std::string_view to) override {
        _dataManager->MoveText(Prefixed(from), Prefixed(to));
    }

private:
    std::string Prefixed(std::string_view key) const { return _prefix + std::string(key); }

    std::shared_ptr<IDataManager> _dataManager;
    std::string _prefix;
};

}  // namespace Zorvane
