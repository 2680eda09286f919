#include "Runtime/Manager/ServiceList/ServiceLists.h"
#include "Tests/Support/Runtime/RuntimeTest.h"

using namespace Zorvane;

namespace {

using ServiceListTest = RuntimeTest;

TEST_F(ServiceListTest, TheBuiltInServicesComeFirstAndThenTheFilledSlotsOfThisPlatformsList) {
    const auto list = LoadConfig<ScriptableServiceLocatorConfig>(R"({
        "$type": "ScriptablePlatformServiceLocatorConfig",
        "_defaultConfig": {"$type": "ScriptableServiceLocatorConfigImpl"},
        "_androidConfig": {"$type": "ScriptableServiceLocatorConfigImpl",
                           "_dataManager": {"$type": "ScriptableJsonDataManagerConfig"},
                           "_canvasManager": "Config/Canvas.json"}})");
    std::vector<std::string_view> services;
    for (const auto& config : list->Configs()) {
        services.push_back(config->Service().Name());
    }
    EXPECT_THAT(services,
                testing::ElementsAre("IFirebaseInitializer", "IAppLovinInitializer", "IIronSourceAdQualityInitializer",
                                     "IPlatformManager", "IAppManager", "IVibrationManager", "IBackgroundManager",
                                     "ICanvasManager", "IDataManager"));
}

TEST_F(ServiceListTest, ABrokenListSaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"$type": "ScriptablePlatformServiceLocatorConfig"})", "no service list for this platform"},
        {R"({"$type": "ScriptableServiceLocatorConfigImpl", "_dataManager": "Config/Canvas.json"})",
         "cannot stand for"},
        {R"({"$type": "ScriptableServiceLocatorConfigImpl", "_serviceConfigs": ["Config/Canvas.json"]})",
         "Duplicated type Zorvane.ICanvasManager"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { LoadConfig<ScriptableServiceLocatorConfig>(json)->Configs(); }, ThrowsWith(message));
    }
}

}  // namespace
