/*
 * Covers looking up services by type, filling the marked members of an object, and starting a list
 * of service configurations. The ovens, mills and bakers serve the first two: a type's Describe
 * lists its bases and the members to be injected. The start-up tests instead use an empty type per
 * letter, and a configuration writes its letter when its service is built, so that the order can
 * be compared as a string.
 */
#include "Engine/Scene/Scene.h"
#include "Runtime/Core/TaskUtils.h"
#include "Tests/Support/Runtime/RuntimeTest.h"

using namespace Engine;
using namespace Zorvane;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct IOven {
    virtual ~IOven() = default;
};

struct IMill {
    virtual ~IMill() = default;
};

struct GasOven : IOven {
    static void Describe(TypeBuilder<GasOven>& type) { type.Base<IOven>(); }
};

struct WoodOven : IOven {
    static void Describe(TypeBuilder<WoodOven>& type) { type.Base<IOven>(); }
};

struct Baker : Component {
    static void Describe(TypeBuilder<Baker>& type) {
        type.Base<Component>()
            .Inject(&Baker::oven)
            .Inject(&Baker::mill)
            .Inject(&Baker::spareOven, "spare")
            .InjectPrivate(&Baker::secretOven);
    }

    void OnCreated() override {
        // Injection comes first, so that whoever resolves this baker gets one whose members are
        // already set.
        ServiceLocator::Instance().ResolveInjection(*this);
        ServiceLocator::Instance().Provide(*this);
    }

    Ref<IOven> oven;
    Ref<IMill> mill;
    Ref<IOven> spareOven;
    Ref<IOven> secretOven;
};

// Adds nothing of its own, so a difference from Baker in what is injected comes from the
// inheritance alone.
struct Apprentice : Baker {};

struct Glutton {
    static void Describe(TypeBuilder<Glutton>& type) { type.Inject(&Glutton::oven).Inject(&Glutton::oven, "spare"); }

    Ref<IOven> oven;
};

using ServiceLocatorTest = RuntimeTest;

TEST_F(ServiceLocatorTest, ALaterServiceTakesOnlyTheNamesItShares) {
    ServiceLocator locator;
    const auto gas = std::make_shared<GasOven>();
    const auto wood = std::make_shared<WoodOven>();
    locator.Provide(gas);
    const auto layered = ServiceLocatorExtensions::Extend(locator);
    // Wood takes over the IOven name in the layer only. GasOven still leads to gas there, and the
    // locator below keeps gas under IOven.
    layered->Provide(wood);
    EXPECT_EQ(&layered->Resolve<IOven>(), wood.get());
    EXPECT_EQ(&layered->Resolve<GasOven>(), gas.get());
    EXPECT_EQ(&locator.Resolve<IOven>(), gas.get());

    // The pointer is typed as the interface, but the service is registered under its real type
    // too, so WoodOven resolves.
    locator.Provide(std::shared_ptr<IOven>(wood));
    EXPECT_EQ(&locator.Resolve<IOven>(), wood.get());
    EXPECT_EQ(&locator.Resolve<WoodOven>(), wood.get());
    EXPECT_EQ(&locator.Resolve<GasOven>(), gas.get());
    EXPECT_FALSE(locator.TryResolve<IMill>());
    EXPECT_THAT([&] { locator.Resolve<IMill>(); }, ThrowsWith("Cannot find the requested service: "));
}

TEST_F(ServiceLocatorTest, ASceneComponentIsInjectedAndLeavesTheLocatorWithItsScene) {
    Type::Register<Baker>();
    WriteResource("Scenes/Bakery.json", R"({"children": {"Baker": {"Baker": {}}}})");
    WriteResource("Scenes/Street.json", "{}");
    // The oven must be there before the scene loads, because the baker asks for it in OnCreated.
    ServiceLocator::Instance().Provide(std::make_shared<GasOven>());
    Await(Scene::Load("Bakery"));

    const auto baker = Ref(Service<Baker>()).Lock();
    EXPECT_TRUE(baker->oven && baker->secretOven);
    // No mill was provided, which leaves the member empty without an error; the spare oven waits
    // for the injection by name.
    EXPECT_FALSE(baker->mill || baker->spareOven);
    ServiceLocator::Instance().ResolveInjection(*baker, "spare");
    EXPECT_TRUE(baker->spareOven);

    Apprentice apprentice;
    ServiceLocator::Instance().ResolveInjection(apprentice);
    EXPECT_TRUE(apprentice.oven);
    // A member marked with InjectPrivate is filled for the class that declares it, but not for a
    // derived one.
    EXPECT_FALSE(apprentice.secretOven);

    Await(Scene::Load("Street"));
    EXPECT_FALSE(ServiceLocator::Instance().TryResolve<Baker>());
}

TEST_F(ServiceLocatorTest, AMemberThatIsMarkedTwiceIsAnErrorAndNothingIsInjected) {
    ServiceLocator::Instance().Provide(std::make_shared<GasOven>());
    Glutton glutton;
    EXPECT_THAT([&] { ServiceLocator::Instance().ResolveInjection(glutton); },
                ThrowsWith("Multiple inject attributes"));
    // An oven was available, so the empty member shows that the marks are checked before the first
    // assignment.
    EXPECT_FALSE(glutton.oven);
}

template <char Letter>
struct Letters {};
using A = Letters<'A'>;
using B = Letters<'B'>;
using C = Letters<'C'>;

class StartUpTest : public RuntimeTest {
protected:
    template <char Letter>
    struct LetterConfig : IServiceConfig {
        const Type& Service() const override { return TypeOf<Letters<Letter>>(); }
        ServiceTypes DependentServices() const override { return needs; }
        std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override {
            // The needed services must arrive here already built, or the counts differ.
            EXPECT_EQ(services.size(), needs.size());
            *built += Letter;
            return std::make_unique<Internal::ServiceInitializer>(std::make_shared<Letters<Letter>>(), start);
        }

        ServiceTypes needs;
        std::function<Task<>()> start;
        // Points at the fixture's string, so a configuration must not build anything after its
        // test has ended.
        std::string* built = nullptr;
    };

    template <char Letter>
    std::shared_ptr<IServiceConfig> Make(ServiceTypes needs = {}, std::function<Task<>()> start = {}) {
        const auto config = std::make_shared<LetterConfig<Letter>>();
        config->needs = std::move(needs);
        config->start = std::move(start);
        config->built = &built;
        return config;
    }

    std::string built;
};

TEST_F(StartUpTest, ServicesAreBuiltInPassesAndLoggedAsTheyFinish) {
    StartServices({Make<'C'>(TypesOf<A>()), Make<'A'>({}, [] { return TaskUtils::WaitForSeconds(0.2f); }),
                   Make<'B'>(TypesOf<A>())});
    // A pass builds only what earlier passes can supply. The first skips C, builds A and still
    // puts B off; the second builds C and B in list order.
    EXPECT_EQ(built, "ACB");
    // C and B need A built but not started, so they finish while A is still waiting its 0.2
    // seconds.
    EXPECT_THAT(
        Logged(LogLevel::Info),
        ElementsAre(HasSubstr(TypeOf<C>().FullName()), HasSubstr(TypeOf<B>().FullName()),
                    HasSubstr(TypeOf<A>().FullName()), testing::MatchesRegex("Initialize all services: [0-9]+ms")));
    EXPECT_TRUE(ServiceLocator::Instance().TryResolve<B>());
}

TEST_F(StartUpTest, AnyFailureRegistersNothing) {
    // The first three lists are refused before anything is built. In the fourth A starts well, yet
    // it is not registered, because B's start fails.
    const std::pair<ServiceConfigs, const char*> cases[] = {
        {{Make<'A'>(TypesOf<B>()), Make<'B'>(TypesOf<A>())}, "Cycle detected: "},
        {{Make<'A'>(), Make<'B'>(TypesOf<C>())}, "No configuration provides"},
        {{Make<'A'>(), Make<'A'>()}, "Two configurations"},
        {{Make<'A'>(), Make<'B'>({}, []() -> Task<> { throw std::runtime_error("no start"); })}, "no start"},
    };
    for (const auto& [configs, message] : cases) {
        EXPECT_THAT([&] { StartServices(configs); }, ThrowsWith(message));
        EXPECT_FALSE(ServiceLocator::Instance().TryResolve<A>());
    }
    EXPECT_EQ(built, "AB") << "only the last list gets as far as building";
    EXPECT_THAT([] { Internal::NullServiceInitializer({"one", "two"}).Instance(); },
                ThrowsWith("Missing packages: one,two"));
}

TEST_F(StartUpTest, AFailedStartWaitsForTheOthersAndTheFirstInBuildOrderIsReported) {
    const auto failLater = []() -> Task<> {
        co_await TaskUtils::WaitForSeconds(1);
        throw std::runtime_error("slow");
    };
    const auto failAtOnce = []() -> Task<> { throw std::runtime_error("quick"); };
    // B fails a second before A, but the errors are looked at in build order once both starts have
    // ended, so A's is thrown.
    EXPECT_THAT([&] { StartServices({Make<'A'>({}, failLater), Make<'B'>({}, failAtOnce)}); }, ThrowsWith("slow"));
}

}  // namespace
