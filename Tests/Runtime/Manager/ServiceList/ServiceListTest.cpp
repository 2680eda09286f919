/*
 * Checks how a service list turns JSON configs into the ordered services to start, and that a game
 * can add a service of its own. The tap manager is the example: its config names the interface it
 * serves and the services it needs, builds the manager from them and returns an initializer that
 * loads the saved count. The tests read the order from Configs(), start part of a list, and look
 * at the errors of broken lists.
 */
#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/ServiceList/ServiceLists.h"
#include "Tests/Support/Runtime/RuntimeTest.h"

using namespace Zorvane;

namespace {

/// A service of a game's own, as the README adds one: it counts taps and keeps the count.
class ITapManager {
public:
    virtual ~ITapManager() = default;
    virtual int Count() const = 0;
    virtual void Add() = 0;
};

class TapManager final : public ITapManager {
public:
    static void Describe(Engine::TypeBuilder<TapManager>& type) { type.Base<ITapManager>(); }

    explicit TapManager(std::shared_ptr<IDataManager> data) : _data(std::move(data)) {}

    Engine::Task<> Initialize() {
        _count = _data->Load("tap_manager_data", 0);
        co_return;
    }

    int Count() const override { return _count; }
    // Stores the raised count at once, so it outlives a restart without a separate save step.
    void Add() override { _data->Set("tap_manager_data", ++_count); }

private:
    std::shared_ptr<IDataManager> _data;
    int _count = 0;
};

class ScriptableTapManagerConfig final : public ScriptableServiceConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableTapManagerConfig>& type) {
        type.Base<ScriptableServiceConfig>();
    }

    const Engine::Type& Service() const override { return Engine::TypeOf<ITapManager>(); }
    ServiceTypes DependentServices() const override { return TypesOf<IDataManager>(); }

    // The services are taken in the order of DependentServices, so index 0 is the data manager.
    // The lambda shares ownership of the manager, which keeps it alive for as long as Initialize
    // may still be called through it.
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override {
        auto manager = std::make_shared<TapManager>(services.at(0).As<IDataManager>());
        return std::make_unique<Internal::ServiceInitializer>(manager, [manager] { return manager->Initialize(); });
    }
};

class ServiceListTest : public RuntimeTest {
protected:
    // The JSON below gives the config by its type name, so the types must be registered before a
    // test loads a list.
    ServiceListTest() { Engine::Type::Register<TapManager, ScriptableTapManagerConfig>(); }
};

TEST_F(ServiceListTest, TheBuiltInServicesComeFirstAndThenTheFilledSlotsOfThisPlatformsList) {
    const auto list = LoadConfig<ScriptableServiceLocatorConfig>(R"({
        "$type": "ScriptablePlatformServiceLocatorConfig",
        "_defaultConfig": {"$type": "ScriptableServiceLocatorConfigImpl"},
        "_androidConfig": {"$type": "ScriptableServiceLocatorConfigImpl",
                           "_audioManager": "Config/Audio.json", "_logManager": "Config/Log.json",
                           "_dataManager": {"$type": "ScriptableJsonDataManagerConfig"},
                           "_canvasManager": "Config/Canvas.json", "_adsManager": "Config/Ads.json"}})");
    std::vector<std::string_view> services;
    // The slots come out in the list's own order, not in that of the JSON: audio is written first
    // and comes last. Slots left empty add nothing.
    for (const auto& config : list->Configs()) {
        services.push_back(config->Service().Name());
    }
    EXPECT_THAT(services,
                testing::ElementsAre("IFirebaseInitializer", "IAppLovinInitializer", "IIronSourceAdQualityInitializer",
                                     "IPlatformManager", "IAppManager", "IVibrationManager", "IBackgroundManager",
                                     "IAdsManager", "ICanvasManager", "IDataManager", "ILogManager", "IAudioManager"));
}

TEST_F(ServiceListTest, AServiceOfTheGamesOwnComesAfterTheSlotsAndIsFoundByItsInterface) {
    const auto list = LoadConfig<ScriptableServiceLocatorConfig>(R"({"$type": "ScriptableServiceLocatorConfigImpl",
        "_dataManager": {"$type": "ScriptableJsonDataManagerConfig"},
        "_serviceConfigs": [{"$type": "ScriptableTapManagerConfig"}]})");
    // The data manager fills the only slot, so it stands right before the game's own service, and
    // the start below picks it by that place.
    const auto configs = list->Configs();
    ASSERT_EQ(configs.back()->Service().Name(), "ITapManager");

    // Started with just what it depends on, which the rest of the list would bring.
    const auto start = [&] { StartServices({configs.end()[-2], configs.back()}); };
    start();
    Service<ITapManager>().Add();
    Service<ITapManager>().Add();
    Restart();
    // Builds a new TapManager whose count begins at 0, so the 2 below can only come from the saved
    // data.
    start();
    EXPECT_EQ(Service<ITapManager>().Count(), 2);
}

TEST_F(ServiceListTest, ABrokenListSaysWhatIsWrong) {
    // The third case leaves the canvas slot empty, yet a canvas service among the game's own still
    // counts as a duplicate.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"$type": "ScriptablePlatformServiceLocatorConfig"})", "no service list for this platform"},
        {R"({"$type": "ScriptableServiceLocatorConfigImpl", "_dataManager": "Config/Canvas.json"})",
         "cannot stand for"},
        {R"({"$type": "ScriptableServiceLocatorConfigImpl", "_serviceConfigs": ["Config/Canvas.json"]})",
         "Duplicated type Zorvane.ICanvasManager"},
    };
    for (const auto& [json, message] : cases) {
        // Loading and listing share one lambda, so the error may come from either step.
        EXPECT_THAT([&] { LoadConfig<ScriptableServiceLocatorConfig>(json)->Configs(); }, ThrowsWith(message));
    }
}

}  // namespace
