/*
 * Tests how JSON templates become scene objects: included files, overridden fields, references
 * between objects, and the messages for faulty input. The small types here describe their fields
 * and actions to the type system, and the fixture registers them and writes the template files
 * before a test spawns anything. The last test covers which sprites are noted as templates are
 * asked for.
 */
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Handler.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;

namespace {

// Cross has a value other than its position, so reading it by name has to give 7 and not 1.
enum class Mood { Calm, Cross = 7 };

struct Tuning : Asset {
    static void Describe(TypeBuilder<Tuning>& type) { type.Base<Asset>().Field("speed", &Tuning::speed); }

    float speed = 1;
};

struct Pet : Component {
    struct Toy {
        static void Describe(TypeBuilder<Toy>& type) { type.Field("object", &Toy::object); }

        Ref<SceneObject> object;
    };

    // The quoted names are the keys a template may use. Grow is listed as an action, which lets a
    // handler written as text refer to it.
    static void Describe(TypeBuilder<Pet>& type) {
        type.Base<Component>()
            .Field("age", &Pet::age)
            .Field("mood", &Pet::mood)
            .Field("color", &Pet::color)
            .Field("mate", &Pet::mate)
            .Field("toys", &Pet::toys)
            .Field("tuning", &Pet::tuning)
            .Field("onPoked", &Pet::onPoked)
            .Action("Grow", &Pet::Grow);
    }

    void Grow() { ++age; }

    int age = 1;
    Mood mood = Mood::Calm;
    Color color;
    Ref<Pet> mate;
    std::vector<Toy> toys;
    std::shared_ptr<Tuning> tuning;
    Handler onPoked;
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        Type::Register<Pet, Tuning>();
        WriteResource("Pets/Fast.json", R"({"$type": "Tuning", "speed": 3})");
        // "./Fast.json" is sought beside this file, "Ball" is found by name two levels down, and
        // "/:Grow" means the action on the root of this template, even where it is included deeper
        // in another.
        WriteResource("Pets/Cat.json", R"({
            "Pet": {"age": 2, "mood": "Cross", "tuning": "./Fast.json", "toys": [{"object": "Ball"}], "onPoked": "/:Grow"},
            "children": {"Basket": {"children": {"Ball": {}}}}})");
        WriteResource("Loop.json", R"({"children": {"Again": {"include": "Loop.json"}}})");
    }
};

TEST_F(TemplateTest, IncludesAreOverriddenAndEachCopyRefersToItsOwnObjects) {
    // Tom changes fields of the included Pet, while "Pet#2" gives Kit a second Pet beside its own.
    // Kit's mate names a file, so it refers to the template and not to an object in the scene.
    const SceneObject& source = Spawn(R"({"children": {
        "Tom": {"include": "Pets/Cat.json", "Pet": {"age": 5, "mate": "../Kit:Pet#2", "color": "#ff000080"}},
        "Kit": {"include": "Pets/Cat.json", "Pet#2": {"mate": "Pets/Cat.json"}}}})");
    // Copying the spawned objects once more shows whether references are moved along: they must
    // lead into the copy and not back to the source.
    SceneObject& copy = Instantiate(source);
    Pet& tom = copy.Find("Tom")->RequireComponent<Pet>();

    EXPECT_EQ(tom.age, 5);
    EXPECT_EQ(tom.mood, Mood::Cross);
    EXPECT_EQ(tom.color, (Color{1, 0, 0, 128 / 255.0f}));
    // Assets are shared and not copied, so this compares pointers. The path may leave out its
    // extension.
    EXPECT_EQ(tom.tuning, Resources::Load<Tuning>("Pets/Fast"));
    EXPECT_EQ(tom.tuning->speed, 3);
    EXPECT_EQ(tom.toys.at(0).object.Get(), copy.Find("Tom/Basket/Ball"));
    EXPECT_EQ(tom.mate.Get(), copy.Find("Kit")->GetComponents<Pet>().at(1));

    // The handler reaches the Pet of this very copy, whose age goes from 5 to 6.
    tom.onPoked();
    EXPECT_EQ(tom.age, 6);

    // Tom's mate is Kit's second Pet, whose own mate is the template. The new object therefore has
    // the template's age of 2 and not Tom's.
    const Pet& kitten = Instantiate(*tom.mate->mate, &copy);
    EXPECT_EQ(kitten.age, 2);
    EXPECT_TRUE(kitten.IsActiveAndEnabled());
}

TEST_F(TemplateTest, AFaultNamesTheFileAndThePlace) {
    // 3000000000 is a whole number but exceeds the 2147483647 that a 32-bit int can hold. The loop
    // is reported at the place of the include within Loop.json. The last text is no valid JSON, so
    // there is a line to name but no path.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": {"A": {"Dog": {}}}})", "at /children/A/Dog: unknown component type"},
        {R"({"Pet": {"legs": 4}})", "at /Pet/legs: Pet has no such field"},
        {R"({"Pet": {"age": 1.5}})", "at /Pet/age: expected a whole number"},
        {R"({"Pet": {"age": 3000000000}})", "at /Pet/age: expected a whole number"},
        {R"({"Pet": {"mood": "Glad"}})", "at /Pet/mood: \"Glad\" is none of Calm, Cross"},
        {R"({"Pet": {"toys": [{"object": "Bone"}]}})", "at /Pet/toys/0/object: there is no object \"Bone\""},
        {R"({"Pet": {"mate": "A"}, "children": {"A": {}}})", "at /Pet/mate: there is no "},
        {R"({"Pet": {"tuning": "Slow.json"}})", "at /Pet/tuning: There is no resource Slow.json"},
        {R"({"Pet": {"tuning": "../../etc/passwd"}})", "at /Pet/tuning: There is no resource"},
        {R"({"Pet": {"onPoked": ".:Fly"}})", "at /Pet/onPoked: no component"},
        {R"({"include": "Loop.json"})", "at /children/Again/include: Loop.json includes itself"},
        {R"({"postion": [1, 2]})", "at /postion: an object has"},
        {"{\n\"position\": [1,", "line 2"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { Spawn(json); }, testing::AllOf(ThrowsWith(".json"), ThrowsWith(message))) << json;
    }
}

}  // namespace

TEST_F(TemplateTest, WhatIsAskedForBringsWhatItsTemplatesAskedForWhenFirstRead) {
    for (const char* name : {"egg.svg", "hen.svg", "fox.svg"}) {
        WriteResource(name, R"(<svg width="8" height="8"><rect width="8" height="8"/></svg>)");
    }
    WriteResource("Pets/Egg.json", R"({"Pet": {}, "SpriteRenderer": {"sprite": "../egg.svg"}})");
    WriteResource("Pets/Hen.json", R"({"Pet": {"mate": "./Egg.json"}, "SpriteRenderer": {"sprite": "../hen.svg"}})");
    WriteResource("Pets/Fox.json", R"({"SpriteRenderer": {"sprite": "../fox.svg"}})");
    const auto noted = [] {
        std::vector<std::string> paths;
        for (const auto& sprite : Resources::NotedFiles<Sprite>()) {
            paths.push_back(sprite->Path());
        }
        return paths;
    };
    // Both templates are read before noting starts, so their sprites do not count yet.
    Resources::LoadTemplate("Pets/Hen");
    Resources::LoadTemplate("Pets/Fox");
    Resources::StartNoting();
    EXPECT_THAT(noted(), testing::IsEmpty());
    Resources::LoadTemplate("Pets/Hen");  // Read long before.
    // Asking again counts although the template was read earlier. Hen brings Egg's sprite along
    // through its mate, while Fox is absent because it was not asked for after noting began.
    EXPECT_THAT(noted(), testing::UnorderedElementsAre("egg.svg", "hen.svg"));
}
